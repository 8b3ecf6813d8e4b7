"""Everything built around the lawn: boards, two tiers of stands with their crowd, the roof, tunnel and floodlights."""

from dataclasses import dataclass

import numpy as np

import adverts
import crowd
from geometry import UP, Quads
from painting import rgb
from turf import LENGTH, MARGIN_X, MARGIN_Z, WIDTH

CONCRETE, DARK, STEEL = rgb(0xB4B6BA), rgb(0x161A24), rgb(0xE4E8EE)
NAVY, TRACK = rgb(0x18264C), rgb(0x27467E)
WHITE = np.ones(3)

# The front wall follows a rectangle with round corners; depths are measured outward from it.
CORE_MIN, CORE_MAX, CORNER_RADIUS = (1.0, 2.0), (LENGTH - 1.0, WIDTH - 2.0), 10.0
ROW_DEPTH, AISLE = 0.8, 0.45
ROOF_HEIGHT, ROOF_FRONT, BACK = 18.0, 6.0, 18.5
BOARD_HEIGHT, TUNNEL_WIDTH = 0.95, 6.0
# How much of the crowd's picture a row shows, from the floor to above the raised hands (m).
CROWD_HEIGHT = 1.75


@dataclass
class Tier:
    depth: float
    height: float
    rows: int
    rise: float
    brightness: tuple  # At the front and at the back, where the roof keeps the daylight out.

    def row(self, index):
        """Its depth, its floor's height and its brightness."""
        return (self.depth + index * ROW_DEPTH, self.height + index * self.rise,
                np.interp(index, (0, self.rows), self.brightness))


LOWER = Tier(0.3, 0.9, 12, 0.42, (1.0, 0.68))
UPPER = Tier(9.3, 9.0, 11, 0.55, (0.88, 0.5))


@dataclass
class Bay:
    """A stretch of stand between two lines that run outward, left and right as seen from the pitch."""
    left: np.ndarray
    right: np.ndarray
    left_out: np.ndarray
    right_out: np.ndarray

    def ends(self, depth, height, inset=0.0):
        a = self.left + self.left_out * (CORNER_RADIUS + depth) + UP * height
        b = self.right + self.right_out * (CORNER_RADIUS + depth) + UP * height
        step = (b - a) / np.linalg.norm(b - a) * inset
        return a + step, b - step

    def strip(self, lower, upper, inset=0.0):
        """The corners of the band between two (depth, height) points of the stand's profile."""
        return self.ends(*upper, inset) + self.ends(*lower, inset)[::-1]

    def width(self, depth):
        return np.linalg.norm(np.subtract(*self.ends(depth, 0.0)))

    def has_tunnel(self):
        middle = (self.left + self.right) / 2
        return abs(middle[0] - LENGTH / 2) < 1.0 and middle[2] < WIDTH / 2


def _bays():
    (x0, z0), (x1, z1) = CORE_MIN, CORE_MAX
    corners = [np.array((x, 0.0, z)) for x, z in ((x0, z1), (x1, z1), (x1, z0), (x0, z0))]
    lines = []
    for side, blocks in enumerate((9, 6, 9, 6)):
        start, end = corners[side], corners[(side + 1) % 4]
        stops = [(start + (end - start) * i / blocks, 0.0) for i in range(blocks)] + [(end, i / 3) for i in range(3)]
        for point, turn in stops:
            angle = (side + turn) * np.pi / 2
            lines.append((point, np.array((np.sin(angle), 0.0, np.cos(angle)))))
    return [Bay(a[0], b[0], a[1], b[1]) for a, b in zip(lines, lines[1:] + lines[:1])]


def _graded(color, bottom, top):
    return [color * top] * 2 + [color * bottom] * 2


class Bowl:
    def __init__(self):
        self.structure, self.crowd, self.boards, self.lamps = Quads(), Quads(), Quads(), Quads()
        self._random = np.random.default_rng(6)
        self._next_advert = 0
        self._add_boards()
        for bay in _bays():
            self._add_bay(bay)
        self._add_ground()
        for side in (-1, 1):
            self._add_dugout(LENGTH / 2 + side * 12.0)

    def write(self, model):
        for name in ("structure", "crowd", "boards", "lamps"):
            getattr(self, name).write(model, name.capitalize())

    def _add_advert(self, corners, brightness=1.0):
        rows = len(adverts.BRANDS)
        top, bottom = (self._next_advert % rows + 0.03) / rows, (self._next_advert % rows + 0.97) / rows
        self._next_advert += 1
        self.boards.add(corners, WHITE * brightness, ((0, top), (1, top), (1, bottom), (0, bottom)))

    def _add_boards(self):
        x0, x1, z0, z1 = -MARGIN_X, LENGTH + MARGIN_X, -MARGIN_Z, WIDTH + MARGIN_Z
        gap = (LENGTH / 2 - TUNNEL_WIDTH, LENGTH / 2 + TUNNEL_WIDTH)
        runs = ((x0, z1, x1, z1), (x1, z1, x1, z0), (x1, z0, gap[1], z0), (gap[0], z0, x0, z0), (x0, z0, x0, z1))
        for ax, az, bx, bz in runs:
            start, end = np.array((ax, 0.0, az)), np.array((bx, 0.0, bz))
            length = np.linalg.norm(end - start)
            out, top = np.cross((end - start) / length, UP), UP * BOARD_HEIGHT
            middle = out * 0.13 + top / 2
            self.structure.add_beam(start + middle, end + middle, 0.2, BOARD_HEIGHT + 0.08, DARK)
            stops = np.linspace(start, end, round(length / (8 * BOARD_HEIGHT)) + 1)
            for a, b in zip(stops, stops[1:]):
                self._add_advert((a + top, b + top, b, a))
                if out[2] < -0.5:  # The cameras see the near boards from behind.
                    self._add_advert([corner + out * 0.26 for corner in (b + top, a + top, a, b)], 0.85)

    def _add_ground(self):
        inner = [np.array((x, 0.0, z)) for x, z in ((-MARGIN_X, WIDTH + MARGIN_Z), (LENGTH + MARGIN_X, WIDTH + MARGIN_Z),
                                                    (LENGTH + MARGIN_X, -MARGIN_Z), (-MARGIN_X, -MARGIN_Z))]
        outer = [corner + np.sign(corner - (LENGTH / 2, 0.0, WIDTH / 2)) * 60.0 for corner in inner]
        for i in range(4):
            self.structure.add((outer[i - 1], outer[i], inner[i], inner[i - 1]), TRACK)

    def _add_bay(self, bay):
        first_row = 6 if bay.has_tunnel() else 0
        if bay.has_tunnel():
            self._add_tunnel(bay, first_row)
        else:
            self.structure.add(bay.strip((0, 0), (0, 1.35)), _graded(NAVY, 0.6, 1.1))
            self.structure.add(bay.strip((0, 1.35), (0.2, 1.42)), STEEL)
            self.structure.add(bay.strip((0.2, 1.42), (LOWER.depth, LOWER.height)), CONCRETE * 0.6)
        self._add_tier(bay, LOWER, first_row)
        self._add_boxes(bay)
        self._add_tier(bay, UPPER, 0)
        self._add_roof(bay)

    def _add_tier(self, bay, tier, first_row):
        is_home_end = (bay.left[0] + bay.right[0]) / 2 < LENGTH / 2
        for row in range(first_row, tier.rows):
            depth, floor, brightness = tier.row(row)
            edge = (depth + ROW_DEPTH, floor)
            self.structure.add(bay.strip((depth, floor), edge), CONCRETE * brightness * 0.9)
            self.structure.add(bay.strip(edge, (edge[0], floor + tier.rise)), CONCRETE * brightness * 0.66)
            picture_row = self._random.integers(2) + 2 * (is_home_end == (self._random.random() < 0.2))
            self._add_spectators(bay, depth + 0.45, floor, brightness, picture_row)

    def _add_spectators(self, bay, depth, floor, brightness, picture_row):
        first = self._random.integers(crowd.SEATS)
        last = first + round((bay.width(depth) - 2 * AISLE) / crowd.SEAT_WIDTH)
        u0, u1 = first / crowd.SEATS, last / crowd.SEATS
        bottom = (picture_row + 0.99) / crowd.ROWS
        top = bottom - CROWD_HEIGHT / crowd.SEAT_WIDTH * crowd.CELL[0] / crowd.CELL[1] / crowd.ROWS
        self.crowd.add(bay.strip((depth, floor), (depth + 0.35, floor + CROWD_HEIGHT), AISLE), WHITE * brightness,
                       ((u0, top), (u1, top), (u1, bottom), (u0, bottom)))

    def _add_boxes(self, bay):
        """Between the tiers: a row of windows under a ribbon of adverts."""
        depth, floor, _ = LOWER.row(LOWER.rows)
        front, ribbon = UPPER.depth - 0.2, UPPER.height - 0.7
        self.structure.add(bay.strip((depth, floor), (depth, ribbon + 0.4)), _graded(NAVY, 0.7, 0.3))
        left, right = bay.ends(depth - 0.05, floor + 1.0)
        stops = np.linspace(left, right, 5)
        for a, b in zip(stops, stops[1:]):
            a, b = a + (b - a) * 0.06, b - (b - a) * 0.06
            glow = rgb(0xFFD9A0) * self._random.uniform(0.3, 0.62)
            self.lamps.add((a + UP * 1.2, b + UP * 1.2, b, a), _graded(glow, 0.6, 1.0))
        self._add_advert(bay.strip((front, ribbon), (front, ribbon + 1.15)), 0.9)
        self.structure.add(bay.strip((front, ribbon + 1.15), (UPPER.depth, ribbon + 1.25)), STEEL)

    def _add_roof(self, bay):
        depth, floor, _ = UPPER.row(UPPER.rows)
        self.structure.add(bay.strip((depth, floor), (BACK, ROOF_HEIGHT - 0.8)), _graded(NAVY, 0.9, 0.5))
        self.structure.add(bay.strip((BACK, ROOF_HEIGHT - 0.8), (ROOF_FRONT, ROOF_HEIGHT)), _graded(STEEL, 0.4, 0.95))
        self.structure.add(bay.strip((ROOF_FRONT, ROOF_HEIGHT), (ROOF_FRONT - 0.3, ROOF_HEIGHT + 1.1)), STEEL)
        # The cameras hang where the near roof's girders and lamps would be.
        if bay.left_out[2] < -0.1 or bay.right_out[2] < -0.1:
            return
        self.structure.add_beam(bay.ends(BACK, ROOF_HEIGHT - 1.6)[0], bay.ends(ROOF_FRONT, ROOF_HEIGHT - 0.2)[0], 0.3,
                                0.5, STEEL)
        left, right = bay.ends(ROOF_FRONT - 0.25, ROOF_HEIGHT + 0.1)
        along = (right - left) / np.linalg.norm(right - left)
        for offset in (-1.5, -0.5, 0.5, 1.5):
            a = (left + right) / 2 + along * (offset - 0.35)
            self.lamps.add((a, a + along * 0.7, a + along * 0.7 - UP * 0.55, a - UP * 0.55), WHITE)

    def _add_tunnel(self, bay, rows):
        depth, height, _ = LOWER.row(rows)
        for a, b in zip(bay.ends(0.0, height / 2), bay.ends(BACK, height / 2)):
            self.structure.add_beam(a, b, 0.4, height, NAVY)
        self.structure.add_beam(*bay.ends(depth / 2, height), depth, 0.3, NAVY * 1.4)
        self.structure.add(bay.strip((BACK, 0.0), (BACK, height)), DARK)
        self._next_advert = 0
        self._add_advert(bay.strip((-0.05, height - 0.7), (-0.05, height + 0.4)))

    def _add_dugout(self, x):
        z, half = -MARGIN_Z - 2.6, 3.2
        self.structure.add_beam((x - half, 0.9, z - 0.7), (x + half, 0.9, z - 0.7), 0.1, 1.8, NAVY)
        self.structure.add_beam((x - half, 1.85, z - 0.2), (x + half, 1.85, z - 0.2), 1.2, 0.08, rgb(0x9CB8D4))
        for seat in np.linspace(x - half + 0.5, x + half - 0.5, 8):
            self.structure.add_beam((seat, 0.0, z - 0.3), (seat, 0.6, z - 0.3), 0.55, 0.55, rgb(0xC82830))
