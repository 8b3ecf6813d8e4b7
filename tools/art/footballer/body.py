"""The footballer below the chin, as quad cages: smoothed they make the full mesh, as they are the light one."""

from enum import IntEnum
from typing import Callable, NamedTuple

import numpy as np

import head
from atlas import TILES
from skeleton import REST, TIPS
from surface import MIRROR, Surface, mix, ring, strand, tube, unit

X, Y, Z = np.eye(3)
SHOULDER, ELBOW, WRIST = (REST["Right" + bone] for bone in ("UpperArm", "LowerArm", "Hand"))
FINGERTIPS = TIPS["RightHand"]
HEM_HEIGHT, SHORTS_END, SOCK_TOP = 0.915, 0.635, 0.445
BOLDNESS = 0.011  # what the light mesh is padded by (m)
CUFF = 0.66  # of the way from the shoulder to the elbow


class Part(IntEnum):
    """What colours a vertex. Shaders/Kit.glsl has the same numbers."""

    SHIRT = 0
    CLOTH = 1
    TAPE = 2
    BOOT = 3
    SKIN = 4
    ARM = 5
    HAND = 6
    LINING = 7


class Piece(NamedTuple):
    surface: Surface
    part: Part
    bone: str = None  # the one bone that carries it, if it does not bend
    normals: Callable = None  # of its points, if not those of its own faces


def _level(y, half_width, front, back, x=0.0, count=12, squareness=2.0):
    """A horizontal ring whose front and back are given as z."""
    middle = (front + back) / 2.0
    return ring((x, y, middle), X * half_width, Z * (front - middle), count=count, squareness=squareness)


def _symmetric(*right_half):
    """A ring from its points between the front and the back."""
    return np.vstack((right_half, np.array(right_half[-2:0:-1]) * MIRROR))


def _limb_axes(start, end):
    """(outward, forward) across an arm bone."""
    outward = unit(np.cross(Z, end - start))
    return outward, unit(np.cross(end - start, outward))


def _around(start, end, share, thickness, depth, count=6):
    outward, forward = _limb_axes(start, end)
    return ring(mix(start, end, share), outward * thickness, forward * depth, count=count)


def shirt():
    rows = [
        _level(HEM_HEIGHT, 0.178, 0.116, -0.134, squareness=2.4),
        _level(1.000, 0.164, 0.112, -0.119, squareness=2.4),
        _level(1.090, 0.152, 0.109, -0.101, squareness=2.4),
        _level(1.200, 0.162, 0.119, -0.112, squareness=2.5),
        _symmetric((0, 1.305, 0.127), (0.085, 1.305, 0.126), (0.157, 1.310, 0.062), (0.174, 1.292, -0.012),
                   (0.163, 1.310, -0.082), (0.088, 1.305, -0.126), (0, 1.305, -0.122)),
        _symmetric((0, 1.380, 0.110), (0.082, 1.382, 0.108), (0.160, 1.380, 0.064), (0.180, 1.380, -0.012),
                   (0.165, 1.380, -0.090), (0.086, 1.385, -0.126), (0, 1.385, -0.122)),
        _symmetric((0, 1.430, 0.082), (0.072, 1.442, 0.070), (0.158, 1.446, 0.038), (0.172, 1.472, -0.018),
                   (0.160, 1.452, -0.072), (0.076, 1.460, -0.100), (0, 1.460, -0.102)),
        _symmetric((0, 1.458, 0.060), (0.038, 1.472, 0.046), (0.064, 1.494, 0.014), (0.073, 1.508, -0.022),
                   (0.063, 1.511, -0.056), (0.036, 1.511, -0.077), (0, 1.511, -0.083)),
    ]
    surface = Surface()
    loops = [surface.add(row) for row in rows]
    holes = [(row, column) for row in (4, 5) for column in (2, 3, 8, 9)]
    surface.loft(loops, TILES["shirt"], holes)

    # From the front of the armhole over the shoulder, as the sleeve's rings run.
    armhole = [(5, 2), (6, 2), (6, 3), (6, 4), (5, 4), (4, 4), (4, 3), (4, 2)]
    sleeve = [ring((0.217, 1.364, -0.015), np.array((0.027, 0.073, 0.0)), Z * 0.066, count=8),
              _around(SHOULDER, ELBOW, 0.46, 0.058, 0.063, count=8),
              _around(SHOULDER, ELBOW, CUFF, 0.054, 0.059, count=8)]
    for side, tile in ((1, "right sleeve"), (-1, "left sleeve")):
        seam = [loops[row][side * column] for row, column in armhole]
        surface.loft([seam] + [surface.add(points * (side, 1, 1)) for points in sleeve], TILES[tile])
    return surface.facing_out()


def collar(top):
    """A ribbed band that stands on the shirt's neckline."""
    neckline = max((top.points[loop] for loop in top.openings()), key=lambda points: points[:, 1].mean())
    inward = unit((np.array((0.0, 0.0, -0.014)) - neckline) * (1, 0, 1))
    profile = [(-0.009, -0.016), (-0.009, -0.001), (0.002, 0.011), (0.020, 0.002)]
    return tube([neckline + inward * depth + Y * rise for depth, rise in profile], TILES["collar"])


def shorts():
    surface = Surface()
    waist = _level(0.960, 0.158, 0.100, -0.116, squareness=2.4)
    hips = _symmetric((0, 0.845, 0.092), (0.075, 0.855, 0.107), (0.152, 0.86, 0.072), (0.181, 0.86, -0.005),
                      (0.156, 0.86, -0.088), (0.080, 0.855, -0.131), (0, 0.845, -0.112))
    loops = [surface.add(waist), surface.add(hips)]
    surface.loft(loops, TILES["seat"])
    crotch = surface.add((0.0, 0.790, -0.005))
    # The seam round the top of a leg starts at the fly, an eighth of a turn before the leg's front.
    leg = [np.roll(points, 1, axis=0) for points in (_level(0.745, 0.090, 0.104, -0.102, x=0.099, count=8),
                                                     _level(SHORTS_END, 0.086, 0.101, -0.088, x=0.103, count=8))]
    for side in (1, -1):
        seam = [loops[-1][side * column] for column in range(7)] + crotch
        surface.loft([seam] + [surface.add(points * (side, 1, 1)) for points in leg], TILES["shorts leg"])
    return surface.facing_out()


def _leg_tube(rows, tile, keep):
    """Rows are (y, half width, front, back, shift to the outside); `keep` picks those of the light mesh."""
    heights, offsets = zip(*[(REST["Right" + bone][1], REST["Right" + bone][0])
                             for bone in ("Foot", "LowerLeg", "UpperLeg")])
    rings = [_level(y, width, front, back, np.interp(y, heights, offsets) + shift, count=6)
             for y, width, front, back, shift in rows]
    return tube([rings[row] for row in keep or range(len(rows))], TILES[tile])


def leg(light):
    rows = [(0.700, 0.077, 0.091, -0.078, 0.0), (0.585, 0.068, 0.085, -0.061, -0.002),
            (0.500, 0.052, 0.069, -0.042, 0.0), (0.432, 0.049, 0.053, -0.052, 0.0)]
    return _leg_tube(rows, "leg", (0, 2, 3) if light else None)


_ANKLE_ROWS = [(0.185, 0.037, 0.030, -0.050, 0.0), (0.120, 0.033, 0.024, -0.053, 0.0),
               (0.060, 0.035, 0.040, -0.064, 0.0)]


def sock(light):
    rows = [(SOCK_TOP, 0.053, 0.059, -0.054, 0.0), (0.360, 0.059, 0.055, -0.076, 0.002),
            (0.275, 0.050, 0.045, -0.067, 0.001), _ANKLE_ROWS[0]]
    return _leg_tube(rows, "sock", (0, 1, 3) if light else None)


def tape(light):
    return _leg_tube(_ANKLE_ROWS, "tape", (0, 2) if light else None)


def boot(light):
    # z, half width, height of the upper, lift of the sole, shift to the outside
    rows = [(-0.064, 0.031, 0.094, 0.003, 0.0), (-0.005, 0.041, 0.098, 0.0, 0.0), (0.050, 0.043, 0.083, 0.002, 0.001),
            (0.115, 0.048, 0.053, 0.0, 0.002), (0.168, 0.033, 0.040, 0.005, -0.003)]
    x = REST["RightFoot"][0]
    outline = np.array(((0, 1), (0.78, 0.68), (0.94, 0.07), (0, 0), (-0.94, 0.07), (-0.78, 0.72)))
    rings = [np.column_stack((x + shift + outline[:, 0] * width, mix(lift, top, outline[:, 1]), np.full(6, z)))
             for z, width, top, lift, shift in (rows[:1] + rows[2:4] if light else rows)]
    return tube([(x, 0.040, -0.082)] + rings + [(x - 0.006, 0.018, 0.192)], TILES["boot"])


def arm(light):
    rings = [_around(SHOULDER, ELBOW, 0.52, 0.048, 0.053), _around(SHOULDER, ELBOW, 0.78, 0.046, 0.051),
             _around(SHOULDER, ELBOW, 1.0, 0.040, 0.041), _around(ELBOW, WRIST, 0.27, 0.043, 0.048),
             _around(ELBOW, WRIST, 0.65, 0.031, 0.037), _wrist()]
    return tube([rings[row] for row in (0, 2, 3, 5)] if light else rings, TILES["arm"])


def _wrist():
    return _around(ELBOW, WRIST, 0.97, 0.024, 0.030)


def in_hand(along, forward, outward):
    """A point of the right hand: from the wrist toward the fingers, toward the thumb and out of the hand's back."""
    outward_axis, forward_axis = _limb_axes(WRIST, FINGERTIPS)
    return WRIST + unit(FINGERTIPS - WRIST) * along + forward_axis * forward + outward_axis * outward


def palm():
    return tube([_wrist(), _around(WRIST, FINGERTIPS, 0.22, 0.020, 0.041),
                 _around(WRIST, FINGERTIPS, 0.49, 0.015, 0.045), in_hand(0.101, 0.0, -0.002)], TILES["hand"])


def mitten():
    return tube([_wrist(), _around(WRIST, FINGERTIPS, 0.45, 0.022, 0.048), in_hand(0.16, 0.0, -0.03)], TILES["mitten"])


def fingers():
    """Loosely curled, as a runner holds them."""
    digits = [[in_hand(0.015, 0.014, -0.004), in_hand(0.048, 0.046, -0.016), in_hand(0.078, 0.055, -0.028),
               in_hand(0.098, 0.052, -0.035), in_hand(0.106, 0.050, -0.038)]]
    curl = np.array(((-0.012, 0.002), (0.036, -0.008), (0.060, -0.028), (0.070, -0.046), (0.072, -0.054)))
    for across, length in ((0.030, 0.96), (0.010, 1.04), (-0.010, 0.98), (-0.029, 0.80)):
        digits.append([in_hand(0.086 + along * length, across, outward * length) for along, outward in curl])
    radii = [(0.019, 0.015, 0.012, 0.010)] + [(0.0125, 0.0118, 0.0105, 0.009)] * 4
    return [strand(path, widths, TILES["finger"], side=Z) for path, widths in zip(digits, radii)]


def neck(light):
    rows = [(1.450, 0.070, 0.056, -0.082), (1.510, 0.057, 0.043, -0.070), (1.615, 0.055, 0.045, -0.066)]
    return tube([_level(*row, count=6) for row in (rows[::2] if light else rows)], TILES["neck"])


def _linings(garment):
    """A lid over each opening, so that nobody sees through a hem."""
    return [Piece(_lid(garment.points[loop]), Part.LINING) for loop in garment.openings()]


def _lid(rim):
    surface = Surface()
    loop = surface.add(rim[::-1])
    return surface.loft([loop, surface.add(rim.mean(axis=0)) * len(loop)], TILES["tape"])


def _bolder(cage):
    """A cage lies inside the smooth surface, and thin limbs flicker when they are two pixels wide."""
    return Surface(cage.points + cage.normals() * BOLDNESS, cage.faces, cage.uvs)


def pieces(light=False):
    """The whole footballer but for his hair."""
    finish = _bolder if light else Surface.smoothed
    top, bottom = finish(shirt()), finish(shorts())
    skull = _bolder(head.skull(light)) if light else head.skull(light)
    middle = [Piece(top, Part.SHIRT), Piece(bottom, Part.CLOTH), Piece(skull, Part.SKIN, "Head", head.skin_normals),
              Piece(finish(neck(light)), Part.SKIN, normals=head.skin_normals)]
    right = [Piece(finish(cage(light)), part) for cage, part in (
        (arm, Part.ARM), (leg, Part.SKIN), (sock, Part.CLOTH), (tape, Part.TAPE), (boot, Part.BOOT))]
    right.append(Piece(finish(mitten() if light else palm()), Part.HAND))
    if not light:
        middle += [Piece(collar(top), Part.CLOTH)] + _linings(top) + _linings(bottom)
        right += [Piece(finger, Part.HAND) for finger in fingers()] + [Piece(head.ear(), Part.SKIN, "Head")]
    return middle + right + [piece._replace(surface=piece.surface.mirrored()) for piece in right]


def flag():
    """The assistant referee's flag, gripped in the right hand and pointing on down the arm."""
    def on_pole(distance, drop=0.0, ripple=0.0):
        return in_hand(0.105 + distance * 0.9 + drop * 0.35, distance * 0.35 - drop * 0.9,
                       ripple - 0.022 + distance * 0.3)

    pole = strand([on_pole(distance) for distance in (-0.07, 0.52, 0.53)], (0.011, 0.008), TILES["flag pole"])
    cloth = Surface()
    rows = [cloth.add([on_pole(distance, drop, 0.09 * drop * np.sin(drop * 22.0 + distance * 9.0))
                       for distance in np.linspace(0.20, 0.51, 3)]) for drop in np.linspace(0.0, 0.30, 5)]
    cloth.loft(rows, TILES["flag"], closed=False)
    reverse = Surface(cloth.points, [face[::-1] for face in cloth.faces], [uv[::-1] for uv in cloth.uvs])
    return [Piece(surface, Part.CLOTH, "RightHand") for surface in (pole, cloth, reverse)]
