#!/usr/bin/env bash
# Fails if a layer of src/ or a folder of src/engine/ includes one that stands after it, if the match reaches drawing,
# sound or animation, or if a driver header leaks out of the engine.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit

status=0

# Fails if a folder of `$prefix`, taken in the order given, includes one that stands after it.
check_order() {
    local prefix=$1
    shift
    local folders=("$@")
    for i in "${!folders[@]}"; do
        for later in "${folders[@]:i+1}"; do
            grep -rsn "#include \"$prefix$later/" "$prefix${folders[i]}" && status=1
        done
    done
    for folder in "$prefix"*/; do
        folder=$(basename "$folder")
        if [[ " ${folders[*]} " != *" $folder "* ]]; then
            echo "$prefix$folder/ has no place in the order of scripts/check-layers.sh"
            status=1
        fi
    done
}

# Fails if a file of `$folder` includes one of `$@`, or a header of foundation/ that does. The same seed gives the same
# match with or without a window, so the match must run without anything that draws, sounds or poses.
check_unseen() {
    local folder=$1
    shift
    local banned=("$@")
    local pattern
    pattern="#include \"($(IFS='|'; echo "${banned[*]}"))/"
    local wrappers
    wrappers=$(grep -rlsE "$pattern" foundation --include='*.h' | sed 's/[.]/[.]/g' | paste -sd'|')
    [[ -n $wrappers ]] && pattern="$pattern|#include \"($wrappers)\""
    grep -rsnE "$pattern" "$folder" && status=1
}

layers=(engine foundation match ui presentation frontend content app)
check_order "" "${layers[@]}"
check_order engine/ core scene assets physics render animation audio input ui platform
check_unseen match engine/render engine/ui engine/audio engine/animation
grep -rsnE '#include <(SDL|GLES|bt|Bullet|LinearMath|tiny_gltf)' "${layers[@]:1}" && status=1
exit $status
