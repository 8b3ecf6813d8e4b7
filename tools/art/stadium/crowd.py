"""Rows of spectators, seen from the front."""

import numpy as np
from PIL import Image, ImageDraw

from painting import bleed, ink, rgb

SEATS, ROWS = 64, 4
CELL = (32, 128)
SEAT_WIDTH = 0.55
OVERSAMPLING = 4

SKINS = (0xF3C9A6, 0xE8B48C, 0xD49A6E, 0xB07850, 0x8A5A3A, 0x5E3C28)
HAIRS = (0x1E1612, 0x1E1612, 0x3A2618, 0x5C3C20, 0xB08A48, 0x9A9A9A)
COATS = (0x23272E, 0x2E3A4E, 0x3C4048, 0x1C2A44, 0x56483C, 0x6C7480, 0x34503E, 0xC8CCD0, 0x8A3038, 0x4A6A94)
# The supporters of each row of the picture favour one pair of colours; a block of seats draws on two rows.
COLORS = ((0xD42A30, 0xF2F0EA), (0xD42A30, 0xF4C430), (0x2468D0, 0xF2F0EA), (0x38A4E8, 0xF4C430))


class _Seat:
    """Draws in metres from the middle of a seat's floor."""

    def __init__(self, draw, column, row, lean):
        self._draw = draw
        self._scale = CELL[0] * OVERSAMPLING / SEAT_WIDTH
        self._origin = ((column + 0.5) * CELL[0] * OVERSAMPLING + lean * self._scale,
                        (row + 1) * CELL[1] * OVERSAMPLING - 1)

    def _at(self, x, y):
        return self._origin[0] + x * self._scale, self._origin[1] - y * self._scale

    def box(self, x, bottom, top, half_width, color, radius=0.0):
        corners = self._at(x - half_width, top) + self._at(x + half_width, bottom)
        self._draw.rounded_rectangle([round(c) for c in corners], int(radius * self._scale), fill=ink(color))

    def oval(self, x, y, half_width, half_height, color):
        self._draw.ellipse(self._at(x - half_width, y + half_height) + self._at(x + half_width, y - half_height),
                           fill=ink(color))

    def limb(self, points, width, color):
        self._draw.line([self._at(*point) for point in points], ink(color), round(width * self._scale), "curve")


def _draw_arms(seat, shoulders, pose, shirt, skin, scarf):
    for side in (-1, 1):
        is_raised = pose in ("cheer", "scarf") or (pose == "wave" and side == 1)
        elbow = (0.2 * side, shoulders + (0.15 if is_raised else -0.3))
        hand = (0.19 * side, shoulders + 0.42) if is_raised else (0.05 * side, shoulders - 0.27)
        seat.limb((elbow, hand), 0.065, skin * 0.92)
        seat.limb(((0.16 * side, shoulders - 0.06), elbow), 0.09, shirt * 0.85)
        seat.oval(*hand, 0.042, 0.048, skin)
    if pose == "scarf":
        for stripe in range(5):
            seat.box(0.09 * (stripe - 2), shoulders + 0.38, shoulders + 0.51, 0.046, scarf[stripe % 2])


def _draw_spectator(seat, random, colors):
    scarf = [rgb(code) for code in colors]
    shirt = rgb(random.choice((colors[0], colors[1], random.choice(COATS)), p=(0.36, 0.14, 0.5)))
    shirt = shirt * random.uniform(0.78, 1.0)
    skin, hair = rgb(random.choice(SKINS)), rgb(random.choice(HAIRS))
    shoulders = random.uniform(0.74, 0.9) + (0.17 if random.random() < 0.2 else 0.0)

    seat.box(0, 0.0, shoulders - 0.3, 0.19, shirt * 0.45)
    seat.box(0, shoulders - 0.45, shoulders - 0.1, 0.18, shirt * 0.75)
    seat.box(0, shoulders - 0.28, shoulders, 0.195, shirt, radius=0.08)
    seat.box(0, shoulders - 0.03, shoulders + 0.06, 0.045, skin * 0.75)
    if random.random() < 0.25:
        seat.limb(((-0.07, shoulders - 0.3), (-0.07, shoulders), (0.07, shoulders), (0.07, shoulders - 0.22)), 0.06,
                  scarf[random.integers(2)])
    seat.oval(0, shoulders + 0.17, 0.102, 0.115, scarf[0] if random.random() < 0.15 else hair)
    seat.oval(0, shoulders + 0.125, 0.083, 0.095, skin)
    for side in (-1, 1):
        seat.oval(0.035 * side, shoulders + 0.145, 0.016, 0.011, skin * 0.4)
    pose = random.choice(("rest", "cheer", "wave", "scarf"), p=(0.76, 0.1, 0.08, 0.06))
    _draw_arms(seat, shoulders, pose, shirt, skin, scarf)


def crowd():
    random = np.random.default_rng(5)
    size = (SEATS * CELL[0], ROWS * CELL[1])
    canvas = Image.new("RGBA", (size[0] * OVERSAMPLING, size[1] * OVERSAMPLING))
    draw = ImageDraw.Draw(canvas)
    for row, colors in enumerate(COLORS):
        for column in range(SEATS):
            _Seat(draw, column, row, 0.0).box(0, 0.0, 0.62, 0.26, rgb(0x1B2C55), radius=0.06)
            if random.random() < 0.96:
                _draw_spectator(_Seat(draw, column, row, random.uniform(-0.025, 0.025)), random, colors)
    return bleed(canvas.resize(size, Image.BOX))
