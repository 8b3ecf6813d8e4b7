#!/usr/bin/env bash
# Fails if a layer of src/ includes one that stands after it, or if a driver header leaks out of the engine.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit

layers=(engine foundation ui match presentation behaviours frontend content app)
status=0
for i in "${!layers[@]}"; do
    for later in "${layers[@]:i+1}"; do
        grep -rsn "#include \"$later/" "${layers[i]}" && status=1
    done
done
grep -rsnE '#include <(SDL|GLES|bt|Bullet|LinearMath|tiny_gltf)' "${layers[@]:1}" && status=1
exit $status
