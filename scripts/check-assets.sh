#!/usr/bin/env bash
# Fails on a file of assets/ that nothing of the game names, so that no screen and no match reads it although it ships
# to every player. A file is named when the code, the data or the shaders give
#   - its path, or its name with its extension ("Pictures/Menu/Logo.png", "Kits/PlainPreview.png", "Lit.glsl"),
#   - or its folder as the start of a path ("Lighting/" + name + ".json") and its name as a word, without the extension
#     and without a number that tells variants apart ("goal" for goal_1.ogg and goal_2.ogg),
#   - or its folder to be read whole (assets::List("Database")).
# A drawing that the build turns into the file that the game reads belongs with the build, not in assets/.
set -uo pipefail
cd "$(dirname "$0")/.." || exit

corpus=$(mktemp)
trap 'rm -f "$corpus"' EXIT
find src assets -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.json' -o -name '*.glsl' \) -exec cat {} + >"$corpus"
is_named() { grep -qF -e "$1" "$corpus"; }
is_named_word() { grep -qwF -e "$1" "$corpus"; }

is_named_file() {
    local path=$1 name folder stem
    name=$(basename "$path")
    folder=$(dirname "$path")
    stem=${name%.*}
    is_named "\"$path" || is_named "/$name\"" || is_named "\"$name\"" || is_named "\"${path%.*}\"" && return
    is_named "assets::List(\"$folder\")" && return
    is_named "\"$folder/" && { is_named_word "$stem" || is_named_word "${stem%_[0-9]*}"; }
}

status=0
while IFS= read -r file; do
    if ! is_named_file "${file#assets/}"; then
        echo "$file: nothing of the game names it, yet it ships"
        status=1
    fi
done < <(find assets -type f | sort)
exit $status
