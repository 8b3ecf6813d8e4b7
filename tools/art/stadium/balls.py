"""The three ball looks, as maps of longitude and latitude."""

import itertools

import numpy as np
from PIL import Image

from painting import picture, rgb, smoothstep

SIZE = (256, 128)
GOLDEN = (1 + 5 ** 0.5) / 2


def _directions():
    latitude, longitude = np.meshgrid(np.linspace(0, np.pi, SIZE[1] * 3), np.linspace(0, 2 * np.pi, SIZE[0] * 3),
                                      indexing="ij")
    return np.dstack((np.sin(latitude) * np.cos(longitude), np.cos(latitude), np.sin(latitude) * np.sin(longitude)))


def _orbit(*points):
    """The points with every change of sign and every rotation of their axes, as unit vectors."""
    found = {tuple(np.roll(np.multiply(point, signs), turn) + 0.0)
             for point in points for signs in itertools.product((1, -1), repeat=3) for turn in range(3)}
    vectors = np.array(sorted(found))
    return vectors / np.linalg.norm(vectors, axis=1, keepdims=True)


def _finish(color, closeness):
    """Darkens the seams, where two panels are equally close."""
    nearest = np.sort(closeness, axis=2)
    seams = 0.62 + 0.38 * smoothstep(0.0, 0.014, nearest[..., -1] - nearest[..., -2])
    return picture(color * seams[..., None]).resize(SIZE, Image.BOX)


def _paint(base, *layers):
    color = rgb(base)
    for code, mask in layers:
        color = np.where(mask[..., None], rgb(code), color)
    return color


def classic():
    pentagons, hexagons = _orbit((0, 1, GOLDEN)), _orbit((1, 1, 1), (0, GOLDEN, 1 / GOLDEN))
    closeness = _directions() @ np.vstack((pentagons * 0.974, hexagons)).T
    return _finish(_paint(0xFFFFFF, (0x1A1C24, closeness.argmax(axis=2) < len(pentagons))), closeness)


def ribbon():
    directions = _directions()
    x, y, z = np.moveaxis(directions, 2, 0)
    wave = y - 0.7 * (x * x - z * z)
    color = _paint(0xFFFFFF, (0x1450D0, np.abs(wave - 0.24) < 0.2), (0xF03A2E, np.abs(wave + 0.2) < 0.14))
    return _finish(color, directions @ _orbit((1, 0, 0)).T)


def winter():
    closeness = _directions() @ _orbit((1, 1, 1)).T
    nearest = closeness.max(axis=2)
    color = _paint(0xFFF23C, (0x5A22B4, np.abs(nearest - 0.93) < 0.02), (0xFF6A1E, nearest > 0.98))
    return _finish(color, closeness)
