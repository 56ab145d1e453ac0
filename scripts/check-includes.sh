#!/usr/bin/env bash
# Fails if the folders of src include one another in a cycle. A folder's subfolders count as part of it.
set -euo pipefail
cd "$(dirname "$0")/../src"
grep -rE '^#include "[A-Za-z]+/' . |
    sed -E 's|^\./(.*)/[^/]*:#include "(.*)/[^/]*".*|\1 \2|; s|([^ /]+/[^ /]+)/[^ ]*|\1|g' |
    sort -u | tsort >/dev/null
