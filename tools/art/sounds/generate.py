#!/usr/bin/env python3
"""Writes every clip under assets/Sounds. With arguments, only the clips whose names contain one of them."""

import subprocess
import sys
import zlib
from functools import partial
from pathlib import Path

import numpy as np

import crowd
import effects
import music
from dsp import RATE

SOUNDS = Path(__file__).resolve().parents[3] / "assets" / "Sounds"

# The name, how many variants, and what makes one from a random generator.
CLIPS = [
    ("Match/pass", 4, partial(effects.kick, hardness=0.4)),
    ("Match/cross", 3, partial(effects.kick, hardness=0.7, air=0.1)),
    ("Match/shot", 3, partial(effects.kick, hardness=1.0, air=0.16)),
    ("Match/chip", 2, partial(effects.kick, hardness=0.25, air=0.1)),
    ("Match/control", 4, partial(effects.kick, hardness=0.0)),
    ("Match/catch", 3, effects.catch),
    ("Match/woodwork", 2, effects.woodwork),
    ("Match/net", 2, partial(effects.net, give=0.5)),
    ("Match/side_net", 2, partial(effects.net, give=0.25)),
    ("Match/slide", 3, effects.slide),
    ("Match/stumble", 3, effects.stumble),
    ("Match/fall", 3, effects.fall),
    ("Match/throw", 2, effects.throw),
    ("Match/whistle_short", 3, lambda rng: effects.whistle(rng, (0, rng.uniform(0.28, 0.4)))),
    ("Match/whistle_long", 1, lambda rng: effects.whistle(rng, (0, 1.0))),
    ("Match/whistle_last", 1, lambda rng: effects.whistle(rng, (0, 0.36), (0.55, 0.36), (1.1, 1.25))),
    ("UI/pointer", 1, partial(effects.tick, hertz=1320, peak=-12)),
    ("UI/appear", 1, partial(effects.swish, start_hertz=500, end_hertz=2200)),
    ("UI/disappear", 1, partial(effects.swish, start_hertz=1700, end_hertz=400)),
    ("UI/tab", 1, partial(effects.tick, hertz=880, peak=-9)),
    ("Frontend/click", 1, lambda rng: effects.arpeggio(("E5", "A5"), gap=0.04, decay=0.03, peak=-10)),
    ("Frontend/unlock", 1, lambda rng: effects.arpeggio(("C5", "E5", "G5", "C6"), gap=0.065, decay=0.13, peak=-8)),
    ("Frontend/splash", 1, effects.splash),
    ("Frontend/goal", 2, crowd.goal),
    ("Frontend/save", 3, crowd.save),
    ("Frontend/long_pass", 3, crowd.long_pass),
    ("Frontend/throw_in", 1, crowd.throw_in),
    ("Frontend/goal_kick", 1, crowd.goal_kick),
    ("Frontend/match_crowd", 1, crowd.bed),
    ("Frontend/menu_music", 1, music.menu_tune),
]


def save(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = 1 if sound.ndim == 1 else sound.shape[1]
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--quality=4",
                    "--serial=1", f"--output={path}", "-"], input=pcm, check=True)


def main(wanted):
    for name, variants, make in CLIPS:
        if wanted and not any(word in name for word in wanted):
            continue
        for variant in range(1, variants + 1):
            file = f"{name}_{variant}.ogg" if variants > 1 else f"{name}.ogg"
            save(make(np.random.default_rng(zlib.crc32(file.encode()))), SOUNDS / file)


if __name__ == "__main__":
    main(sys.argv[1:])
