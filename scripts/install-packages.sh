#!/usr/bin/env bash
# Installs whatever is missing of packages.txt and of the packages named as arguments.
set -euo pipefail

list="$(dirname "$0")/packages.txt"
if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of $list yourself." >&2
    exit 0
fi

missing=()
for package in $(grep -v '^#' "$list") "$@"; do
    [[ "$(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null)" =~ (^| )installed ]] ||
        missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
