#!/usr/bin/env bash
# Fails if folders of src include one another in a cycle: each by itself, or taken with its subfolders.
set -euo pipefail
cd "$(dirname "$0")/../src"

folder_pairs() {
    grep -rE '^#include "[A-Za-z]+/' . | sed -E 's|^\./(.*)/[^/]*:#include "(.*)/[^/]*".*|\1 \2|'
}

folder_pairs | tsort >/dev/null
folder_pairs | sed -E 's|([^ /]+/[^ /]+)/[^ ]*|\1|g' | tsort >/dev/null

# The record shapes sit below both the game and the server, so they include neither, nor what the game is built on.
if grep -rnE '^#include "(Engine|Platform|Rules|Game|Server)/' Records; then
    echo "Records includes a folder above it" >&2
    exit 1
fi
