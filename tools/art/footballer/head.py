"""The head: sculpted as a distance field, then wrapped in a grid that is densest over the face."""

import numpy as np

from atlas import TILES
from surface import bell, ring, smoothstep, tube, unit

CENTRE = np.array((0.0, 1.635, 0.008))
EYE = np.array((0.0325, 1.638))  # x and y of the right one
MOUTH_HEIGHT = 1.567


def _ellipsoid(points, centre, radii):
    scaled = (points - centre) / radii
    length = np.linalg.norm(scaled, axis=-1)
    return length * (length - 1.0) / np.maximum(np.linalg.norm(scaled / radii, axis=-1), 1e-9)


def _cone(points, start, end, start_radius, end_radius):
    start, axis = np.array(start), np.subtract(end, start)
    along = np.clip((points - start) @ axis / (axis @ axis), 0.0, 1.0)
    radius = start_radius + (end_radius - start_radius) * along
    return np.linalg.norm(points - start - along[..., None] * axis, axis=-1) - radius


def _blend(a, b, softness):
    overlap = np.maximum(softness - np.abs(a - b), 0.0) / softness
    return np.minimum(a, b) - overlap * overlap * softness / 4.0


def distance(points, neck_end=1.545, neck_radius=0.042):
    """Roughly how far outside the skin each point is. By default the neck is a stump, to be hidden in the body's."""
    p = np.concatenate((np.abs(points[..., :1]), points[..., 1:]), axis=-1)
    x, y, z = np.moveaxis(p, -1, 0)
    shape = _ellipsoid(p, (0, 1.664, -0.001), (0.076, 0.083, 0.098))
    shape = _blend(shape, _ellipsoid(p, (0, 1.602, 0.030), (0.063, 0.070, 0.067)), 0.02)
    shape = _blend(shape, _cone(p, (0.045, 1.572, 0.008), (0.007, 1.541, 0.071), 0.017, 0.020), 0.02)  # jaw
    shape = _blend(shape, _cone(p, (0, 1.60, -0.012), (0, neck_end, -0.012), 0.053, neck_radius), 0.022)
    shape = _blend(shape, _cone(p, (0, 1.660, 0.085), (0.038, 1.660, 0.073), 0.011, 0.011), 0.012)  # brow
    front = smoothstep(0.03, 0.07, z)
    shape += 0.0045 * front * bell(x, EYE[0], 0.018) * bell(y, EYE[1], 0.011)
    shape -= 0.0035 * front * bell(x, 0.0, 0.022) * bell(y, MOUTH_HEIGHT, 0.010)
    nose = _cone(p, (0, 1.640, 0.089), (0, 1.602, 0.109), 0.006, 0.0098)
    nose = _blend(nose, _ellipsoid(p, (0.010, 1.598, 0.099), (0.009, 0.007, 0.010)), 0.005)
    return _blend(shape, nose, 0.007)


def skin_normals(points):
    """For the head and the neck alike, so that the light does not show where they meet."""
    steps = np.eye(3) * 0.004
    ahead, behind = (distance(points[:, None] + steps * sign, 1.3, 0.06) for sign in (1, -1))
    return unit(ahead - behind)


def directions(azimuth, elevation):
    """Unit vectors for angles in degrees: the azimuth turns right from straight ahead, the elevation up."""
    azimuth, elevation = np.broadcast_arrays(np.radians(azimuth), np.radians(elevation))
    return np.stack((np.sin(azimuth) * np.cos(elevation), np.sin(elevation), np.cos(azimuth) * np.cos(elevation)), -1)


def on_skin(rays, lift=0.0):
    """Where rays from the head's centre leave it, moved on by `lift`."""
    near, far = np.full(rays.shape[:-1], 0.02), np.full(rays.shape[:-1], 0.16)
    for _ in range(16):
        middle = (near + far) / 2.0
        inside = distance(CENTRE + rays * middle[..., None]) < 0.0
        near, far = np.where(inside, middle, near), np.where(inside, far, middle)
    return CENTRE + rays * (near + lift)[..., None]


_HALF_TURN = np.array((0, 4.5, 9, 14, 22, 32, 44, 58, 75, 95, 120, 150, 180))
_AZIMUTHS = np.concatenate((-_HALF_TURN[:0:-1], _HALF_TURN[:-1]))
_ELEVATIONS = np.array((90, 72, 54, 38, 25, 16, 9, 2, -5, -12, -17, -21, -25, -31, -37, -43, -49, -54, -59, -68, -90))


def skull(light):
    """The light head takes some rows and columns of the full one, and their places in the painting of the face."""
    columns = [0, 2, 4, 7, 12, 17, 20, 22] if light else list(range(len(_AZIMUTHS)))
    rows = [0, 2, 4, 7, 14, 18, 20] if light else list(range(len(_ELEVATIONS)))
    grid = on_skin(directions(_AZIMUTHS[None, columns], _ELEVATIONS[rows, None]))
    spread = np.append(columns, len(_AZIMUTHS)), np.array(rows)
    return tube([grid[0, 0], *grid[1:-1], grid[-1, 0]], TILES["head"], spread)


EAR_CENTRE = np.array((0.0765, 1.624, -0.004))


def ear():
    up, back = unit((0.16, 1.0, -0.22)), unit((0.36, -0.2, -1.0))
    out = unit(np.cross(back, up))
    profile = [(0.55, -0.022), (1.0, -0.001), (0.86, 0.005), (0.55, 0.002)]
    rings = [ring(EAR_CENTRE + out * lift, back * 0.0155 * size, up * 0.027 * size, count=10) for size, lift in profile]
    return tube(rings + [EAR_CENTRE + out * 0.001], TILES["ear"])
