#!/usr/bin/env bash
# Fails if folders of src include one another in a cycle: each by itself, or taken with its subfolders.
set -euo pipefail
cd "$(dirname "$0")/../src"

folder_pairs() {
    grep -rE '^#include "[A-Za-z]+/' . | sed -E 's|^\./(.*)/[^/]*:#include "(.*)/[^/]*".*|\1 \2|'
}

folder_pairs | tsort >/dev/null
folder_pairs | sed -E 's|([^ /]+/[^ /]+)/[^ ]*|\1|g' | tsort >/dev/null
