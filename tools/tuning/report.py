#!/usr/bin/env python3
"""Plays batches of matches with korvel-sim and prints, as Markdown, how they compare with the targets.

    tools/tuning/report.py                      # every check, 200 matches each
    tools/tuning/report.py --matches 48 table   # a quick look at the main table

The exit status is 1 if a figure misses its target.
"""

import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HOME, AWAY = 0, 1
ANY = float("inf")
BEST_TEAM, WORST_TEAM = 10, 18
MIDDLING_TEAM = 27


class Batch:
    """The results of some matches played with the same flags."""

    def __init__(self, options, *flags):
        def play(seeds):
            command = [options.sim, "--seed", seeds.start, "--matches", len(seeds), *flags]
            output = subprocess.run(map(str, command), stdout=subprocess.PIPE, text=True).stdout
            return [json.loads(line) for line in output.splitlines()]

        seeds = range(options.seed, options.seed + options.matches)
        with ThreadPoolExecutor(options.jobs) as pool:
            parts = pool.map(play, [seeds[i : i + 5] for i in range(0, len(seeds), 5)])
        self.matches = [match for part in parts for match in part]
        if len(self.matches) != options.matches:
            sys.exit(f"korvel-sim reported {len(self.matches)} of {options.matches} matches")

    def total(self, field, sides=(HOME, AWAY)):
        return sum(match[field][side] for match in self.matches for side in sides)

    def mean(self, field):
        return self.total(field) / len(self.matches)

    def percent(self, part, whole):
        return 100 * self.total(part) / self.total(whole)

    def percent_of_scores(self, condition):
        return 100 * sum(condition(*match["goals"]) for match in self.matches) / len(self.matches)

    def wins_per_defeat(self):
        wins, defeats = (self.percent_of_scores(c) for c in (lambda h, a: h > a, lambda h, a: h < a))
        return wins / defeats if defeats else ANY

    def record(self):
        results = [(home > away) - (home < away) for home, away in (match["goals"] for match in self.matches)]
        return f"won {results.count(1)}, drew {results.count(0)}, lost {results.count(-1)}"

    def stuck(self):
        return sum(not match["finished"] or match["longest_stall_seconds"] > 15 for match in self.matches)


def same_team(team):
    return "--home", team, "--away", team


# Each check yields rows of (figure, value, lowest allowed, highest allowed).


def table(options):
    batch = Batch(options)
    yield "goals a match", batch.mean("goals"), 2.2, 3.4
    yield "goalless matches, %", batch.percent_of_scores(lambda h, a: h + a == 0), 0, 15
    yield "draws, %", batch.percent_of_scores(lambda h, a: h == a), 17, 35
    yield "matches with seven goals or more, %", batch.percent_of_scores(lambda h, a: h + a >= 7), 0, 6
    yield "shots a match", batch.mean("shots"), 6, 20
    yield "shots on target, %", batch.percent("on_target", "shots"), 35, 75
    yield "saves, % of saves and goals", 100 * batch.mean("saves") / (batch.mean("saves") + batch.mean("goals")), 45, 80
    yield "passes a match", batch.mean("passes"), 35, ANY
    yield "passes completed, %", batch.percent("passes_completed", "passes"), 65, 88
    for name, restart in ("throw-ins", "throw_ins"), ("corners", "corners"), ("goal kicks", "goal_kicks"):
        yield f"{name} a match", batch.mean(restart), 0.5, ANY
    yield "unfinished or stalled matches", batch.stuck(), 0, 0


def fairness(options):
    even = Batch(options, *same_team(MIDDLING_TEAM))
    yield "same team twice: home goals, %", 100 * even.total("goals", [HOME]) / even.total("goals"), 43, 57
    level = Batch(options, *same_team(MIDDLING_TEAM), "--away-level", "Amateur")
    yield f"Legendary v Amateur ({level.record()}): wins per defeat", level.wins_per_defeat(), 2, ANY
    rating = Batch(options, "--home", BEST_TEAM, "--away", WORST_TEAM)
    yield f"best team v worst ({rating.record()}): wins per defeat", rating.wins_per_defeat(), 2, ANY
    yield "unfinished or stalled in these three", even.stuck() + level.stuck() + rating.stuck(), 0, 0


def frame_rates(options):
    for fps in 30, 120:
        yield f"goals a match at {fps} fps", Batch(options, "--fps", fps).mean("goals"), 1.8, 3.8


def pad(options):
    easy, hard = (Batch(options, "--pad", *same_team(MIDDLING_TEAM), "--away-level", x) for x in ("SemiPro", "Legendary"))
    yield f"pad v SemiPro ({easy.record()}): wins per defeat", easy.wins_per_defeat(), 1, ANY
    yield f"pad v Legendary ({hard.record()}): wins per defeat", hard.wins_per_defeat(), 0, easy.wins_per_defeat() / 1.5
    yield "unfinished or stalled with the pad", easy.stuck() + hard.stuck(), 0, 0


CHECKS = {check.__name__: check for check in (table, fairness, frame_rates, pad)}


def describe_range(low, high):
    if high == ANY:
        return f"at least {low:g}"
    return f"{low:g} to {high:g}" if low else f"at most {high:.3g}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("checks", nargs="*", help=f"any of {', '.join(CHECKS)}; all unless given")
    parser.add_argument("--matches", type=int, default=200, help="in each batch")
    parser.add_argument("--seed", type=int, default=1, help="of each batch's first match")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--sim", default=ROOT / "build/release/korvel-sim")
    options = parser.parse_args()
    if unknown := set(options.checks) - set(CHECKS):
        parser.error(f"no such check: {', '.join(sorted(unknown))}")

    print("| figure | target | measured |\n|---|---|---|")
    has_missed = False
    for name in options.checks or CHECKS:
        for figure, value, low, high in CHECKS[name](options):
            is_met = low <= value <= high
            has_missed |= not is_met
            print(f"| {figure} | {describe_range(low, high)} | {value:.3g}{'' if is_met else ' **missed**'} |", flush=True)
    return has_missed


if __name__ == "__main__":
    sys.exit(main())
