"""Hair styles and beards: a shell that follows the skin, and locks laid over it."""

from typing import Callable, NamedTuple

import numpy as np

import head
from body import BOLDNESS
from surface import Surface, bell, mix, smoothstep, strand, tube, unit

# (azimuth, elevation) in degrees: the forehead, the temple, the sideburn, over the ear and down to the nape.
_HAIRLINE = np.array(((0, 41), (14, 41), (28, 43), (41, 42), (51, 28), (62, 17), (71, -7), (81, -7), (87, 13),
                      (100, 15), (112, 5), (124, -19), (142, -33), (160, -37), (180, -38)))
_LIGHT_COLUMNS = [0, 3, 6, 10, 12, 14]


def _even(points):
    return np.ones(len(points))


class Style(NamedTuple):
    """`thickness` (m) and `cover` (0 shaved, 1 hiding the skin) are functions of points on the scalp."""

    thickness: Callable
    locks: Callable
    cover: Callable = _even
    light_bulk: float = 0.012  # what the light mesh adds on top to stand in for the locks (m)


def _scalp(thickness, light):
    half = _HAIRLINE[_LIGHT_COLUMNS] if light else _HAIRLINE
    azimuths, ends = np.vstack((half[:0:-1] * (-1, 1), half[:-1])).T
    shares = np.array((0.0, 0.45, 0.75, 1.0) if light else (0.0, 0.18, 0.36, 0.54, 0.71, 0.85, 0.96, 1.0))
    rays = head.directions(azimuths[None, :], mix(90.0, ends[None, :], shares[:, None]))
    lift = thickness(head.on_skin(rays).reshape(-1, 3)).reshape(rays.shape[:2])
    lift[-1] = BOLDNESS + 0.004 if light else 0.0003
    grid = head.on_skin(rays, lift)
    return tube([grid[0, 0], *grid[1:]], (0.0, 0.0, 4.0, 1.0), (np.append(azimuths, 180.0) + 180.0, shares))


def _lock(start, end, lifts, radii, flatness):
    """A flat lock from one (azimuth, elevation) to another, `lifts` above the skin on its way."""
    rays = unit(mix(head.directions(*start), head.directions(*end), np.linspace(0.0, 1.0, len(lifts))[:, None]))
    return _lock_along(rays, lifts, radii, flatness)


def _lock_along(rays, lifts, radii, flatness):
    side = unit(np.cross(rays[0], rays[1]))
    # A long lock needs points in between to follow the curve of the head.
    turns = np.degrees(np.arccos(np.sum(rays[1:] * rays[:-1], axis=1)))
    steps = [step + share for step, turn in enumerate(turns) for share in ((0.0, 0.5) if turn > 23.0 else (0.0,))]
    steps = np.append(steps, len(turns))

    def at_steps(values):
        return np.interp(steps, range(len(values)), values)

    path = head.on_skin(unit(np.column_stack([at_steps(axis) for axis in rays.T])), at_steps(lifts))
    return strand(path, at_steps([*radii, 0.003]), (0.0, 0.0, 0.6, 1.0), 4, side, flatness)


def _swept_back(lean, pitches, lifts, radii, drift=0.0, flatness=0.6):
    """A lock that runs over the head from front to back, `lean` degrees right of the parting at the middle."""
    leans, pitches = np.radians(lean + np.linspace(0.0, drift, len(pitches))), np.radians(pitches)
    rays = np.column_stack((np.sin(leans), np.cos(leans) * np.sin(pitches), np.cos(leans) * np.cos(pitches)))
    return _lock_along(rays, lifts, radii, flatness)


def _on_top(points):
    return smoothstep(1.675, 1.72, points[:, 1] - 0.12 * np.minimum(points[:, 2], 0.0))


def _faded(low):
    return lambda points: mix(low, 1.0, smoothstep(1.635, 1.70, points[:, 1] - 0.3 * np.minimum(points[:, 2], 0.0)))


def _fringe():
    """A short crop, brushed forward and to one side."""
    lifts, radii = (0.006, 0.012, 0.014, 0.012), (0.016, 0.021, 0.016)
    return [_lock((azimuth * 1.5 - 34, 80), (azimuth + 7, end), lifts, radii, flatness=0.4)
            for azimuth, end in ((-42, 42), (-27, 43), (-13, 41), (2, 40), (17, 41), (33, 40))]


def _quiff():
    lifts, radii = np.array((-0.004, 0.020, 0.027, 0.021, 0.015, 0.004)), (0.011, 0.017, 0.020, 0.020, 0.016)
    return [_swept_back(lean, (44, 48, 63, 88, 118, 142), lifts * height, radii, drift=9.0, flatness=0.8)
            for lean, height in ((-29, 0.6), (-19, 0.95), (-8, 1.15), (3, 1.1), (14, 0.9), (25, 0.6))]


def _spikes():
    chance = np.random.default_rng(3)
    spikes = []
    for elevation, azimuths in ((50, range(-36, 37, 18)), (66, range(-150, 181, 41)), (84, (0, 180)),
                                (46, (-150, -115, -75, 75, 115, 150, 180))):
        for azimuth in azimuths:
            ray = head.directions(azimuth, elevation)
            root, heading = head.on_skin(ray), unit(ray + (0.0, 0.7, 0.25) + chance.normal(0.0, 0.16, 3))
            length = chance.uniform(0.038, 0.052)
            spikes.append(strand([root, root + unit(ray + heading) * length * 0.5, root + heading * length],
                                 (0.021, 0.014), count=4))
    return spikes


def _crest():
    lifts, radii = np.array((-0.004, 0.018, 0.036, 0.052)), (0.020, 0.017, 0.011)
    return [_swept_back(0.0, pitch + np.array((3, 5, 8, 13)), lifts * height, radii, flatness=1.3)
            for pitch, height in ((48, 0.8), (61, 0.95), (76, 1.0), (92, 1.0), (109, 0.95), (126, 0.9), (143, 0.8),
                                  (160, 0.65), (177, 0.5))]


def _dreadlocks():
    chance = np.random.default_rng(5)
    locks = []
    for azimuth in (*range(-170, -90, 16), *range(106, 180, 16), -80, 80, 92):
        elevations = np.array((74, 48, 22, -4))
        path = head.on_skin(head.directions(azimuth, elevations), np.array((0.004, 0.015, 0.017, 0.018)))
        drop = chance.uniform(0.05, 0.085) * (1.0 if abs(azimuth) > 100 else 0.55)
        end = path[-1] + (0.0, -drop, -0.008) + chance.normal(0.0, 0.003, 3)
        locks.append(strand([*path, end, end - (0.0, 0.009, 0.0)], (0.010, 0.012, 0.012, 0.0115, 0.009), count=4,
                            side=head.directions(azimuth + 90, 0)))
    lifts, radii = (-0.003, 0.012, 0.017, 0.019, 0.012), (0.009, 0.012, 0.012, 0.012)
    return locks + [_swept_back(lean, (42, 52, 75, 100, 125), lifts, radii, flatness=1.0)
                    for lean in range(-33, 34, 11)]


def _waves():
    """Parted on the left and combed back to the collar."""
    lifts, radii = (-0.002, 0.014, 0.015, 0.014, 0.012, 0.010), (0.010, 0.019, 0.022, 0.022, 0.017)
    courses = ((-52, -8, 38, 200), (-34, -8, 50, 215), (-17, 2, 43, 190), (-6, 8, 41, 215), (6, 12, 41, 218),
               (19, 14, 44, 216), (34, 12, 50, 212), (52, 8, 38, 200))
    return [_swept_back(lean, np.linspace(first, last, 6), lifts, radii, drift, flatness=0.45)
            for lean, drift, first, last in courses]


def _strip(points):
    return smoothstep(0.034, 0.016, np.abs(points[:, 0]))


def _thicker_on_top(sides, top):
    return lambda points: mix(sides, top, _on_top(points))


STYLES = {
    "ShortHair": Style(_thicker_on_top(0.004, 0.011), _fringe, _faded(0.7), 0.002),
    "StylishHair": Style(_thicker_on_top(0.004, 0.012), _quiff, _faded(0.4), 0.018),
    "StylishUnordinaryHair": Style(_thicker_on_top(0.004, 0.012), _spikes, _faded(0.6), 0.02),
    "Mohawk": Style(lambda points: 0.0035 + 0.004 * _strip(points), _crest,
                    lambda points: mix(0.3, 1.0, _strip(points)), 0.0),
    "Lockstyle": Style(_thicker_on_top(0.008, 0.008), _dreadlocks),
    "ShortItalian": Style(_thicker_on_top(0.010, 0.012), _waves),
}


def hair(style, light):
    """The surfaces of a style."""
    if not light:
        return [_scalp(style.thickness, light)] + style.locks()
    cap = _scalp(lambda points: style.thickness(points) + BOLDNESS + 0.009 + style.light_bulk * _on_top(points), light)
    if style.locks is not _crest:
        return [cap]
    return [cap, _swept_back(0.0, (40, 80, 140, 195), (0.01, 0.03, 0.025, 0.01), (0.02,) * 3, flatness=1.6)]


def _patch(columns, thickness, hang=0.0, rows=5):
    """Whiskers over part of the face. Each column of the right half is (azimuth, top elevation, bottom elevation)."""
    half = np.array(columns, float)
    azimuths, tops, bottoms = np.vstack((half[:0:-1] * (-1, 1, 1), half)).T
    shares = np.linspace(0.0, 1.0, rows)[:, None]
    fullness = np.sqrt(np.abs(np.sin(shares * np.pi))) * np.pad(np.ones(len(azimuths) - 2), 1)
    grid = head.on_skin(head.directions(azimuths[None, :], mix(tops, bottoms, shares)), 0.0008 + thickness * fullness)
    grid += (hang * bell(shares, 0.68, 0.25) * bell(azimuths, 0.0, 30.0) * fullness)[..., None] * (0.0, -1.0, 0.25)
    surface = Surface()
    return surface.loft([surface.add(row) for row in grid], (0.0, 0.0, 1.5, 0.6), closed=False).facing_out(head.CENTRE)


def _moustache():
    return _patch(((0, -26.5, -32), (5, -26, -32.5), (11, -27.5, -34), (16, -30, -36), (20, -35, -39)), 0.004, rows=4)


def beards():
    chin = ((0, -41, -66), (5, -42, -66), (10, -45, -66), (15, -43, -65), (18, -35, -64), (23, -36, -60))
    jaw = ((0, -42, -74), (8, -42.5, -74), (15, -41, -73), (19, -34, -73), (28, -32, -71), (40, -30, -68),
           (54, -24, -63), (66, -14, -58), (72, -4, -54), (81, -4, -50), (86, -24, -44))
    return {"Mustache": [_moustache()],
            "Goatee": [_moustache(), _patch(chin, 0.005, 0.004, rows=6)],
            "LongBeard": [_moustache(), _patch(jaw, 0.008, 0.034, rows=7)]}
