#!/usr/bin/env bash
# Runs scripts/check-includes.sh on a copy of src and of the table of layers: it must pass as they are, and fail,
# naming the fault, once each fault below is put in.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT

failures=0
# expect PASS|FAIL "what the output must hold" "the fault, run in the copy"
expect() {
    local wanted="$1" message="$2" fault="$3" output status=0
    rm -rf "${copy:?}"/*
    mkdir -p "$copy/scripts" "$copy/docs"
    cp "$root/scripts/check-includes.sh" "$copy/scripts/"
    cp "$root/docs/architecture.md" "$copy/docs/"
    cp -r "$root/src" "$copy/src"
    (cd "$copy" && eval "$fault")
    output="$("$copy/scripts/check-includes.sh" 2>&1)" || status=$?
    if { [ "$wanted" = PASS ] && [ "$status" -ne 0 ]; } || { [ "$wanted" = FAIL ] && [ "$status" -eq 0 ]; } ||
        [[ "$output" != *"$message"* ]]; then
        printf 'With %s: expected %s with "%s", got status %d and:\n%s\n' "$fault" "$wanted" "$message" \
            "$status" "$output" >&2
        failures=$((failures + 1))
    fi
}

expect PASS "" ":"
expect FAIL "src/Rules/Dice.h" "echo '#include \"Engine/Random.h\"' >>src/Rules/Dice.h"
expect FAIL "src/Rules/Match.cpp" "echo '#include \"Platform/SaveStore.h\"' >>src/Rules/Match.cpp"
expect FAIL "src/Server/Server.h" "echo '#include \"Rules/Match.h\"' >>src/Server/Server.h"
expect FAIL "src/Engine/Geometry.h" "echo '#include \"Platform/Window.h\"' >>src/Engine/Geometry.h"
expect FAIL "src/Records/Ids.h" "echo '#include \"Game/Main.h\"' >>src/Records/Ids.h"
expect FAIL "src/Rules/Dice.h:" "echo '#include \"../Game/GameRecords/RecordJson.h\"' >>src/Rules/Dice.h"
expect FAIL "src/Rules/Match.h:" "echo '  #  include \"../Game/Main.h\"' >>src/Rules/Match.h"
expect FAIL "src/Rules/Match.cpp:" "printf '#\\tinclude \"../Platform/SaveStore.h\"\\n' >>src/Rules/Match.cpp"
expect FAIL "src/Rules/Dice.h" "echo '  #  include \"Engine/Random.h\"' >>src/Rules/Dice.h"
expect FAIL "src/Rules/Match.h:" "printf '#define OTHER \"../Game/Main.h\"\\n#include OTHER\\n' >>src/Rules/Match.h"
expect FAIL "src/Rules/Board.h:" "echo '#include \"Rules/../Game/Main.h\"' >>src/Rules/Board.h"
expect PASS "" "echo '#include \"Game/UI/../Main.h\"' >>src/Game/Main.cpp"
expect FAIL "leaves Game" "echo '#include <../Platform/SaveStore.h>' >>src/Game/Main.h"
expect PASS "" "echo '#include \"../Main.h\"' >>src/Game/BackendConnect/PushSender.cpp"
expect FAIL "but not System" "sed -i '/^| \`Game\`/s/\`System\`, //' docs/architecture.md"
expect FAIL "loop" "sed -i '/^| \`Engine\`/s/| *\$/| \`Game\` |/' docs/architecture.md"
expect FAIL "src/Extra/ has no row" "mkdir src/Extra"
expect FAIL "no table of layers" "sed -i '/^| \`/d' docs/architecture.md"
exit "$failures"
