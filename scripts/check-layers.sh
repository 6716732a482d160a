#!/usr/bin/env bash
# Checks the includes of src/ against the folder list in the README: each folder includes only those below it, but for
# the three calls upward named there; game code includes no third-party header; and each library is included in its
# own place only. Prints FILE:LINE and the rule for each include that breaks one, and fails if there is any.
set -euo pipefail
cd "$(dirname "$0")/../src"

# From the top down, as in the README.
layers=(app content menus level core ads levels tables services platform engine)
# Game code sees nothing of these, though they lie below it.
hidden_from_game=(platform)
game='^(core|tables|levels|level|menus|ads)/'

# The calls upward that are meant: a source file, and the headers above it that it may include.
upward=(
    'core/GameGlobalWindows\.cpp menus/windows/[^/]+\.h'
    'level/.+\.cpp menus/panels/GameMenu\.h'
    'core/FPSDisplay\.cpp level/player/Player\.h'
)

# Each library's headers, and the only files or folders that may include them.
libraries=(
    'fmt/ engine/Format\.h'
    'glm/ engine/math/'
    'SDL(_image)?\.h platform/'
    'GLES3/ engine/render/gl/'
    'AL/ engine/audio/'
    '(btBulletDynamicsCommon\.h|LinearMath/|BulletCollision/|BulletDynamics/) engine/physics/'
    '(Recast|Detour[A-Za-z]*)\.h engine/navigation/'
    'sqlite3\.h engine/store/'
    'ft2build\.h engine/ui/Fonts\.cpp'
    'utf8cpp/ engine/ui/Utf8\.cpp'
    'nlohmann/ app/SettingsFile\.cpp'
    # The system's own, which only the engine, the platform and the program's start deal with.
    '(malloc|fcntl|unistd|sys/[a-z_]+)\.h (engine/|platform/|app/)'
)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

is_upward_call() {
    local file=$1 header=$2 entry from to
    for entry in "${upward[@]}"; do
        read -r from to <<<"$entry"
        [[ $file =~ ^$from$ && $header =~ ^$to$ ]] && return 0
    done
    return 1
}

# The place where the library of this header may be included, or nothing for a header of no known library.
library_place() {
    local entry headers place
    for entry in "${libraries[@]}"; do
        read -r headers place <<<"$entry"
        if [[ $1 =~ ^$headers ]]; then
            echo "$place"
            return
        fi
    done
}

breaches=0
breach() {
    echo "$1: $2" >&2
    breaches=$((breaches + 1))
}

while IFS=: read -r file line text; do
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([<\"])([^>\"]+) ]] || continue
    header=${BASH_REMATCH[2]}
    where="$file:$line"
    [ -n "${rank[${file%%/*}]:-}" ] || { breach "$where" "src/${file%%/*}/ is not in the folder list"; continue; }
    if [ "${BASH_REMATCH[1]}" = '"' ]; then
        from=${file%%/*} to=${header%%/*}
        [ -n "${rank[$to]:-}" ] || { breach "$where" "\"$header\" is not in a folder of src/"; continue; }
        if [ "${rank[$to]}" -lt "${rank[$from]}" ] && ! is_upward_call "$file" "$header"; then
            breach "$where" "$from/ includes $header from $to/, which lies above it"
        elif [[ $file =~ $game && " ${hidden_from_game[*]} " == *" $to "* ]]; then
            breach "$where" "game code includes $header from $to/"
        fi
    elif [[ $header =~ [./] ]]; then
        place=$(library_place "$header")
        if [ -z "$place" ]; then
            breach "$where" "<$header> belongs to no library that the layering knows of"
        elif [[ $file =~ $game ]]; then
            breach "$where" "game code includes the third-party header <$header>"
        elif ! [[ $file =~ ^($place) ]]; then
            breach "$where" "<$header> is included outside ${place//\\/}"
        fi
    fi
done < <(grep -rn --include='*.cpp' --include='*.h' -E '^[[:space:]]*#[[:space:]]*include' . | sed 's|^\./||')

if [ "$breaches" -gt 0 ]; then
    echo "$breaches include(s) break the layering; see the folder list in README.md." >&2
    exit 1
fi
