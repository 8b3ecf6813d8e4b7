#!/bin/bash
# Runs one tool of korvel-art: it writes a PNG into a new folder, and fails in one line where it cannot write.
set -euo pipefail
program=$1 tool=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

picture=$("$program" "$tool" --size 160x90 --output "$folder/new")
[[ $picture == "$folder/new/"* ]]
[[ $(head -c 4 "$picture" | tail -c 3) == PNG ]]
# A blank picture of these sizes would be far smaller.
(($(wc -c <"$picture") > 20000))

status=0
"$program" "$tool" --size 160x90 --output "$picture/below" 2>"$folder/errors" || status=$?
((status == 1))
grep -q "cannot be written" "$folder/errors"
