"""Everything built around the lawn: boards, two tiers of stands with their crowd, the roof, tunnel and floodlights."""

from dataclasses import dataclass

import numpy as np

import adverts
import crowd
from geometry import UP, Quads
from painting import rgb
from turf import LENGTH, MARGIN_X, MARGIN_Z, WIDTH

CONCRETE, DARK, STEEL = rgb(0xB4B6BA), rgb(0x161A24), rgb(0xE4E8EE)
NAVY, TRACK, GLASS = rgb(0x20346A), rgb(0x2A4678), rgb(0x8CB4D8)
WHITE = np.ones(3)

# The front wall follows a rectangle with round corners; depths are measured outward from it.
CORE_MIN, CORE_MAX, CORNER_RADIUS = (1.0, 2.0), (LENGTH - 1.0, WIDTH - 2.0), 10.0
ROW_DEPTH, AISLE = 0.8, 0.45
ROOF_HEIGHT, ROOF_FRONT, BACK = 18.0, 6.0, 18.5
BOARD_HEIGHT, TUNNEL_WIDTH = 0.95, 6.0
# How much of the crowd's picture a row shows, from the floor to above the raised hands (m).
CROWD_HEIGHT = 1.75
TURN, TURNED_SPACING = np.radians(22.0), 0.72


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


LOWER = Tier(0.3, 0.9, 12, 0.42, (1.0, 0.78))
UPPER = Tier(9.3, 9.0, 11, 0.55, (0.92, 0.6))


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

    def is_near(self):
        return self.left_out[2] + self.right_out[2] < -0.1

    def has_tunnel(self):
        return self.is_near() and abs(self.left[0] + self.right[0] - LENGTH) < 1.0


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
        self.structure, self.crowd, self.boards, self.lamps, self.glare = (Quads() for _ in range(5))
        self._random = np.random.default_rng(6)
        self._next_advert = 0
        self._add_boards()
        for bay in _bays():
            self._add_bay(bay)
        self._add_ground()
        self._add_end_wall(CORE_MIN[0], -1)
        self._add_end_wall(CORE_MAX[0], 1)
        for side in (-1, 1):
            self._add_dugout(LENGTH / 2 + side * 12.0)

    def write(self, model):
        for name in ("structure", "crowd", "boards", "lamps", "glare"):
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
        """A frame around the lawn, tucked a little under it so that no crack shows between them."""
        middle = np.array((LENGTH / 2, -0.04, WIDTH / 2))
        inner = np.array((LENGTH / 2 + MARGIN_X - 0.5, 0.0, WIDTH / 2 + MARGIN_Z - 0.5))
        corners = np.array(((-1, 0, 1), (1, 0, 1), (1, 0, -1), (-1, 0, -1)))
        for a, b in zip(corners, np.roll(corners, -1, axis=0)):
            self.structure.add(middle + (a * (inner + 60), b * (inner + 60), b * inner, a * inner), TRACK)

    def _add_end_wall(self, x, outward):
        """Closes the end of the upper tier behind a goal."""
        near, far = (x + outward * (CORNER_RADIUS + depth) for depth in (UPPER.depth, BACK))
        self.structure.add_beam((near, UPPER.height / 2, CORE_MIN[1]), (far, UPPER.height / 2, CORE_MIN[1]), 0.3,
                                UPPER.height, NAVY)
        self.structure.add_beam((near, UPPER.height - 3.0, CORE_MIN[1]), (far, ROOF_HEIGHT - 6.0, CORE_MIN[1]), 0.4,
                                6.0, NAVY)

    def _add_bay(self, bay):
        first_row = 6 if bay.has_tunnel() else 0
        if bay.has_tunnel():
            self._add_tunnel(bay, first_row)
        else:
            self.structure.add(bay.strip((0, -0.1), (0, 1.35)), _graded(NAVY, 0.6, 1.1))
            self.structure.add(bay.strip((0, 1.35), (0.2, 1.42)), STEEL)
            self.structure.add(bay.strip((0.2, 1.42), (LOWER.depth, LOWER.height)), CONCRETE * 0.6)
        self._add_tier(bay, LOWER, first_row)
        # The cameras look in from the near side, so there the stand ends with the lower tier.
        if bay.is_near():
            depth, floor, _ = LOWER.row(LOWER.rows)
            self.structure.add(bay.strip((depth, floor), (BACK, floor)), CONCRETE * 0.5)
            return
        self._add_banner(bay)
        self._add_boxes(bay)
        self._add_tier(bay, UPPER, 0)
        self._add_roof(bay)

    def _add_tier(self, bay, tier, first_row):
        is_end_on = tier is LOWER and abs(bay.left_out[0] + bay.right_out[0]) > 1.0
        add_row = self._add_turned_spectators if is_end_on else self._add_spectators
        for row in range(first_row, tier.rows):
            depth, floor, brightness = tier.row(row)
            edge = (depth + ROW_DEPTH, floor)
            self.structure.add(bay.strip((depth, floor), edge), CONCRETE * brightness * 0.62)
            self.structure.add(bay.strip(edge, (edge[0], floor + tier.rise)), CONCRETE * brightness * 0.5)
            add_row(*bay.ends(depth + 0.45, floor, AISLE), brightness, self._choose_supporters(bay))

    def _add_spectators(self, left, right, brightness, picture_row):
        """One card with as many of them as fit between the two points."""
        first = self._random.integers(crowd.SEATS)
        last = first + round(np.linalg.norm(right - left) / crowd.SEAT_WIDTH)
        u0, u1 = first / crowd.SEATS, last / crowd.SEATS
        bottom = (picture_row + 0.99) / crowd.ROWS
        top = bottom - CROWD_HEIGHT / crowd.SEAT_WIDTH * crowd.CELL[0] / crowd.CELL[1] / crowd.ROWS
        back = np.cross(right - left, UP) / np.linalg.norm(right - left)
        rise = UP * CROWD_HEIGHT + back * 0.35
        self.crowd.add((left + rise, right + rise, right, left), WHITE * brightness,
                       ((u0, top), (u1, top), (u1, bottom), (u0, bottom)))

    def _add_turned_spectators(self, left, right, brightness, picture_row):
        """The cameras look along the rows behind the goals, so there each has a card of his own, turned their way."""
        inward = np.sign(LENGTH / 2 - left[0])
        half = np.array((np.cos(TURN), 0.0, inward * np.sin(TURN))) * crowd.SEAT_WIDTH / 2
        for seat in np.linspace(left, right, round(np.linalg.norm(right - left) / TURNED_SPACING) + 1):
            seat = seat + (self._random.uniform(-0.2, 0.2), 0.0, 0.0)
            self._add_spectators(seat - half, seat + half, brightness, picture_row)

    def _add_banner(self, bay):
        """A supporters' flag hung over the front wall."""
        colors = [rgb(code) for code in crowd.COLORS[self._choose_supporters(bay)]]
        left, right = bay.ends(-0.05, 1.4)
        along = (right - left) / np.linalg.norm(right - left)
        start = left + (right - left) * self._random.uniform(0.05, 0.6)
        for stripe in range(self._random.choice((3, 5))):
            a, b = start + along * 0.6 * stripe, start + along * 0.6 * (stripe + 1)
            self.structure.add((a, b, b - UP * 1.05, a - UP * 1.05), _graded(colors[stripe % 2], 0.7, 0.9))

    def _choose_supporters(self, bay):
        """A row of the crowd's picture: each half of the ground mostly wears its own side's colours."""
        is_home_half = bay.left[0] + bay.right[0] < LENGTH
        return self._random.integers(2) + 2 * (is_home_half == (self._random.random() < 0.2))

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
        self.structure.add_beam(bay.ends(BACK, ROOF_HEIGHT - 1.6)[0], bay.ends(ROOF_FRONT, ROOF_HEIGHT - 0.2)[0], 0.3,
                                0.5, STEEL)
        left, right = bay.ends(ROOF_FRONT - 0.25, ROOF_HEIGHT + 0.1)
        along = (right - left) / np.linalg.norm(right - left)
        for offset in (-1.5, -0.5, 0.5, 1.5):
            a = (left + right) / 2 + along * (offset - 0.35)
            self.lamps.add((a, a + along * 0.7, a + along * 0.7 - UP * 0.55, a - UP * 0.55), WHITE)
        self.glare.add(bay.strip((ROOF_FRONT - 0.6, ROOF_HEIGHT - 3.2), (ROOF_FRONT - 0.6, ROOF_HEIGHT + 2.8), -1.0), WHITE)

    def _add_tunnel(self, bay, rows):
        depth, height, _ = LOWER.row(rows)
        for a, b in zip(bay.ends(0.0, 0.7), bay.ends(depth, 0.7)):
            self.structure.add_beam(a, b, 0.4, 1.4, NAVY)
        self.structure.add_beam(*bay.ends(depth / 2 + 1.0, height / 2), depth - 2.0, height, NAVY)
        self.structure.add(bay.strip((0.95, 0.0), (0.95, height - 0.8), 1.6), DARK * 0.3)
        self._add_advert(bay.strip((0.95, height - 0.75), (0.95, height), 1.6))
        # The board on its roof is for the cameras, which see it from behind.
        self._add_advert(np.roll(bay.strip((1.3, height + 0.02), (2.7, height + 0.02), 0.2), 2, axis=0), 0.85)

    def _add_dugout(self, x):
        """A bench under a curved canopy."""
        z, half = -MARGIN_Z - 3.2, 3.2
        arch = [np.array((0.0, 1.7 * np.sin(angle), z + 1.3 * (1 - np.cos(angle)))) for angle in np.linspace(0, 1.6, 6)]
        left, right = np.array((x - half, 0.0, 0.0)), np.array((x + half, 0.0, 0.0))
        for step, (low, high) in enumerate(zip(arch, arch[1:])):
            self.structure.add((left + high, right + high, right + low, left + low), GLASS * (0.5 + 0.1 * step))
            for rib in np.linspace(left, right, 6):
                self.structure.add_beam(rib + low, rib + high, 0.09, 0.09, STEEL)
        for seat in np.linspace(x - half + 0.5, x + half - 0.5, 8):
            self.structure.add_beam((seat, 0.0, z + 0.6), (seat, 0.6, z + 0.6), 0.55, 0.55, rgb(0xC82830))
