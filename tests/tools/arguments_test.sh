#!/bin/bash
# Each tool refuses, in a short line, what it cannot do as asked, before it does anything.
# Usage: arguments_test.sh KORVEL-SIM KORVEL-TOUR KORVEL-ART
set -euo pipefail
sim=$1 tour=$2 art=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

refuses() {
    local expected=$1
    shift
    local status=0
    "$@" >"$folder/out" 2>"$folder/errors" || status=$?
    local first
    first=$(head -n 1 "$folder/errors")
    if ((status == 0)) || [[ $first != *"$expected"* ]] || ((${#first} > 120)); then
        echo "$* gave status $status and said: $first" >&2
        return 1
    fi
}

refuses "a folder is needed" "$art" grass --output ''
refuses "480x270 is the smallest" "$tour" "$folder/tour" --size 1x1
refuses "from 0 to 18446744073709551615" "$sim" --seed 18446744073709551616
refuses "from 1 to 2147483647" "$sim" --matches 0
refuses "from 0 to 2147483647" "$sim" --home -1
