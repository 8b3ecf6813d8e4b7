#!/usr/bin/env python3
"""Prints the levels of sound files and draws their spectrograms on one sheet: review.py SHEET.png FILE..."""

import subprocess
import sys
from pathlib import Path

import matplotlib.pyplot as plt
import numpy as np
from scipy import signal

from dsp import RATE, rms


def load(path):
    raw = subprocess.run(["sox", path, "-t", "f32", "-r", str(RATE), "-c", "2", "-"], capture_output=True, check=True)
    return np.frombuffer(raw.stdout, np.float32).reshape(-1, 2)


def decibels(level):
    return 20 * np.log10(level + 1e-9)


def draw(axes, sound, title):
    window = 512 if len(sound) < 3 * RATE else 2048
    hertz, seconds, spectrum = signal.stft(sound.mean(axis=1), RATE, nperseg=window, noverlap=window * 3 // 4)
    axes.pcolormesh(seconds, hertz[1:], decibels(np.abs(spectrum[1:])), vmin=-90, vmax=-20, cmap="magma")
    axes.set(yscale="log", ylim=(60, 16000), title=title)


def main(sheet, paths):
    columns = 1 if len(paths) < 4 else 4
    rows = -(-len(paths) // columns)
    figure, grid = plt.subplots(rows, columns, figsize=(18, rows * (5 if columns == 1 else 2.4)), squeeze=False)
    for axes, path in zip(grid.flat, paths):
        sound = load(path)
        # A loop is clean when the step from its end to its start is like any other step.
        seam = np.abs(sound[0] - sound[-1]).max() / rms(np.diff(sound, axis=0))
        print(f"{Path(path).stem:18} {len(sound) / RATE:6.2f} s  peak {decibels(np.abs(sound).max()):6.1f} dB"
              f"  rms {decibels(rms(sound)):6.1f} dB  seam {seam:4.1f} steps")
        draw(axes, sound, Path(path).stem)
    figure.tight_layout()
    figure.savefig(sheet, dpi=90)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
