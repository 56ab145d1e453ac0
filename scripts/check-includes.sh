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

# Every include under the folder as FILE:LINE:#include "PATH", however it is spaced: the preprocessor takes blanks
# around its "#".
includes() {
    grep -rnE '^[[:blank:]]*#[[:blank:]]*include' "$1" |
        sed -E 's/^([^:]*:[0-9]+:)[[:blank:]]*#[[:blank:]]*include[[:blank:]]*/\1#include /' || true
}

# An include must name its file: one by a macro would pass every check below.
while IFS=: read -r file line text; do
    fail "$file:$line: $text names no file"
done < <(includes src | grep -vE '^[^:]*:[0-9]+:#include ["<]' || true)

# Each include of a layer is of the layer itself or of one that its row names.
includes src | grep -E ':#include "[A-Za-z]+/' | awk -v layers="$layers" -v folders="$(ls src)" '
    BEGIN {
        for (i = split(layers, rows, "\n"); i > 0; i--)
            for (j = split(rows[i], row, " "); j > 0; j--)
                allowed[row[1], row[j]] = 1
        for (i = split(folders, names, "\n"); i > 0; i--)
            folder[names[i]] = 1
    }
    {
        split($0, path, "/")
        match($0, /#include "[A-Za-z]+\//)
        included = substr($0, RSTART + 10, RLENGTH - 11)
        if ((included in folder) && !((path[2], included) in allowed)) {
            split($0, at, ":")
            printf "%s:%s: %s includes %s, which its row in docs/architecture.md does not name\n",
                   at[1], at[2], path[2], included
            bad = 1
        }
    }
    END { exit bad }' >&2 || failed=1

# An include by a relative path finds its file beside the including one, past the include folders that keep a layer
# to its row: it must stay in its own layer. One in angle brackets climbs out of an include folder, which none may.
while IFS=: read -r file line text; do
    path=$(sed -E 's/^#include ["<]([^">]*)[">].*/\1/' <<<"$text")
    target=$(realpath -ms --relative-to=. "$(dirname "$file")/$path")
    layer=$(cut -d/ -f2 <<<"$file")
    [[ "$text" != *"<"* && "$target" == "src/$layer/"* ]] ||
        fail "$file:$line: includes $path, a path that leaves $layer"
    # Where nothing beside the file has that name, the include folders find it, whose links lead into src: the
    # path must stay in the layer that it names first.
    named=${path%%/*}
    if [[ "$named" != . && "$named" != .. && -d "src/$named" ]]; then
        [[ "$(realpath -ms --relative-to=. "src/$path")" == "src/$named/"* ]] ||
            fail "$file:$line: includes $path, a path that leaves $named"
    fi
done < <(includes src | grep -E ':#include ["<][^">]*\.\.' || true)

cd src
folder_pairs() {
    includes . | grep -E ':#include "[A-Za-z]+/' | sed -E 's|^\./(.*)/[^/]*:[0-9]+:#include "(.*)/[^/]*".*|\1 \2|'
}
folder_pairs | tsort >/dev/null || failed=1
folder_pairs | sed -E 's|([^ /]+/[^ /]+)/[^ ]*|\1|g' | tsort >/dev/null || failed=1

exit "$failed"
