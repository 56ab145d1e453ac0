#!/usr/bin/env bash
# Fails unless the includes of src keep to the table of layers in docs/architecture.md, which the build reads as
# well, and unless no folders of src include one another in a cycle: each by itself, or taken with its subfolders.
set -euo pipefail
cd "$(dirname "$0")/.."

# One line for each row of the table: a layer, then the layers that it may include.
layers=$(sed -nE 's/^\| `([A-Za-z]+)` \|.*\|([^|]*)\|$/\1 \2/p' docs/architecture.md | tr -d '`,')
failed=0
fail() {
    echo "$1" >&2
    failed=1
}
uses() { awk -v layer="$1" '$1 == layer { $1 = ""; print }' <<<"$layers"; }
has_row() { awk -v layer="$1" '$1 == layer { found = 1 } END { exit !found }' <<<"$layers"; }

[ -n "$layers" ] || fail "docs/architecture.md has no table of layers"
for folder in src/*/; do
    has_row "$(basename "$folder")" || fail "$folder has no row in the table of layers"
done
while read -r layer used; do
    [ -d "src/$layer" ] || fail "the table of layers names $layer, which src does not hold"
    # A layer sees the headers of those that it includes, and so all that they include.
    for each in $used; do
        for below in $(uses "$each"); do
            grep -qw "$below" <<<"$used" || fail "$layer may include $each, but not $below, which $each may include"
        done
    done
done <<<"$layers"
while read -r layer used; do
    for each in $used; do echo "$layer $each"; done
done <<<"$layers" | tsort >/dev/null || failed=1

# Each include of a layer is of the layer itself or of one that its row names.
while read -r layer used; do
    while IFS=: read -r file line included; do
        [ -d "src/$included" ] || continue
        grep -qw "$included" <<<"$layer $used" ||
            fail "$file:$line: $layer includes $included, which its row in docs/architecture.md does not name"
    done < <(grep -rnE '^#include "[A-Za-z]+/' "src/$layer" | sed -E 's|^(.*):([0-9]+):#include "([A-Za-z]+)/.*|\1:\2:\3|')
done <<<"$layers"

cd src
folder_pairs() {
    grep -rE '^#include "[A-Za-z]+/' . | sed -E 's|^\./(.*)/[^/]*:#include "(.*)/[^/]*".*|\1 \2|'
}
folder_pairs | tsort >/dev/null || failed=1
folder_pairs | sed -E 's|([^ /]+/[^ /]+)/[^ ]*|\1|g' | tsort >/dev/null || failed=1

exit "$failed"
