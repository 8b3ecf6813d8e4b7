#!/usr/bin/env bash
# Runs one program of the sanitized build for ctest. LeakSanitizer stops every thread at exit to look for leaks, and
# under a full machine its own tracer now and then crashes doing so, after the program has done all it should. That is
# the checker failing, not the program: a run that passed every test and ended in such a crash goes once more.
set -uo pipefail
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

run() {
    "$@" >"$out" 2>"$err"
    status=$?
    cat "$out"
    cat "$err" >&2
}

run "$@"
if ((status != 0)) && grep -q 'LeakSanitizer has encountered a fatal error' "$err" &&
    ! grep -q '^\[  FAILED  \]' "$out"; then
    echo "The leak checker itself crashed at exit; running again." >&2
    run "$@"
fi
exit "$status"
