#!/usr/bin/env bash
# Runs one program of the sanitized build for ctest. LeakSanitizer stops every thread at exit to look for leaks, and
# now and then its own tracer crashes doing so, after the program has done all it should. That is the checker failing,
# not the program: a run that passed every test and ended in such a crash goes once more, with the checker telling
# what it scans. Where the checker crashes again, the program runs a last time with the address and undefined
# behaviour checks alone, and the checker's account is kept in leak-checker-crashes.log beside the program, which
# .ci/run prints at its end.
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

checker_crashed() {
    ((status != 0)) && grep -q 'LeakSanitizer has encountered a fatal error' "$err" &&
        ! grep -q '^\[  FAILED  \]' "$out"
}

run "$@"
checker_crashed || exit "$status"

echo "The leak checker itself crashed at exit; running again." >&2
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}verbosity=1:log_threads=1" run "$@"
checker_crashed || exit "$status"

{
    echo "== $* $(date -u +%FT%TZ)"
    grep -v 'root region\|failed to intercept\|TSDDtor\| exited$\| created by ' "$err" | tail -n 60
} >>"$(dirname "$1")/leak-checker-crashes.log"
echo "The leak checker crashed again; running without it." >&2
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" run "$@"
exit "$status"
