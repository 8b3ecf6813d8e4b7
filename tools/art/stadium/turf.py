"""The grass, its wear, the marks that play leaves on it and the shadows that lie on it."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from painting import noise, picture, rgb, smoothstep, with_alpha

LENGTH, WIDTH = 85.0, 60.0
MARGIN_X, MARGIN_Z = 5.0, 4.0
PENALTY_SPOT = 9.5
EARTH = rgb(0x7A6A3E)
DRY_GRASS = rgb(0x9AAE4C)
LUSH_GRASS = rgb(0x1C5A22)


def grass():
    """Tiling tufts around mid grey: red and green are two layers of them, blue is how dry they are."""
    random = np.random.default_rng(1)
    shape = (256, 256)

    def tufts():
        return 0.55 * noise(random, shape, (1.2, 0.6)) + 0.5 * noise(random, shape, (2.8, 1.6)) + \
            0.22 * noise(random, shape, 6.0)

    return picture(0.5 + 0.17 * np.dstack((tufts(), tufts(), noise(random, shape, 3.0))))


def wear():
    """The whole lawn from above, far side at the top: patches of lush and dry grass, and bare earth."""
    random = np.random.default_rng(2)
    shape = (544, 760)
    z, x = np.meshgrid(np.linspace(WIDTH + MARGIN_Z, -MARGIN_Z, shape[0]),
                       np.linspace(-MARGIN_X, LENGTH + MARGIN_X, shape[1]), indexing="ij")
    from_goal, across = np.minimum(x, LENGTH - x), z - WIDTH / 2

    def spot(along, length, width):
        return np.exp(-((from_goal - along) / length) ** 2 - (across / width) ** 2)

    linesmen = np.exp(-((np.abs(across) - WIDTH / 2 - 1.1) / 0.45) ** 2) * smoothstep(0, 12, from_goal)
    traffic = (0.85 * spot(1.2, 1.7, 3.2) + 0.55 * spot(PENALTY_SPOT, 0.9, 0.9) + 0.3 * spot(7.0, 6.0, 9.0) +
               0.45 * spot(LENGTH / 2, 1.6, 1.6) + 0.17 * spot(LENGTH / 2, 22.0, 12.0) + 0.33 * linesmen)
    ragged = traffic * (1.0 + 0.25 * noise(random, shape, 1.2) + 0.2 * noise(random, shape, 4.0))
    patches = 0.7 * noise(random, shape, 24.0) + 0.5 * noise(random, shape, 7.0)
    to_boards = np.minimum(from_goal + MARGIN_X, WIDTH / 2 + MARGIN_Z - np.abs(across))

    layers = ((LUSH_GRASS, 0.055 * np.clip(-patches, 0, 2)),
              (DRY_GRASS, 0.035 * np.clip(patches, 0, 2) + 0.36 * smoothstep(0.05, 0.7, ragged)),
              (EARTH, 0.6 * smoothstep(0.55, 1.25, ragged)),
              (rgb(0x0A2410), 0.4 * smoothstep(1.0, 0.0, to_boards)))
    color, alpha = np.zeros(shape + (3,)), np.zeros(shape)
    for paint, cover in layers:
        color = color * (1 - cover[..., None]) + paint * cover[..., None]
        alpha = alpha * (1 - cover) + cover
    return with_alpha(np.round(color / np.maximum(alpha, 1e-4)[..., None] * 63) / 63, alpha)


def _scuff(seed, shape, outline):
    random = np.random.default_rng(seed)
    y, x = np.meshgrid(np.linspace(-1, 1, shape[0]), np.linspace(-1, 1, shape[1]), indexing="ij")
    depth = outline(x, y) * (1.0 + 0.3 * noise(random, shape, (6.0, 1.5)))
    color = DRY_GRASS + (0.8 * EARTH - DRY_GRASS) * smoothstep(0.3, 0.8, depth)[..., None]
    return with_alpha(color, 0.7 * smoothstep(0.1, 0.8, depth))


def kick_mark():
    return _scuff(3, (32, 32), lambda x, y: np.exp(-3.5 * (x * x + y * y)))


def tackle_mark():
    """Two furrows, of the boot and of the hip, running up the picture."""
    def furrows(x, y):
        return (np.exp(-((x - 0.3) / 0.25) ** 2) + 0.7 * np.exp(-((x + 0.3) / 0.35) ** 2)) * (1 - y ** 4)

    return _scuff(4, (128, 32), furrows)


def body_shadow():
    """A figure with his feet at the bottom; like a real shadow it grows softer and fainter away from them."""
    canvas = Image.new("L", (64, 128))
    draw = ImageDraw.Draw(canvas)
    draw.ellipse((26, 7, 38, 23), fill=255)
    draw.polygon(((19, 26), (45, 26), (41, 54), (43, 72), (21, 72), (23, 54)), fill=255)
    for side in (-1, 1):
        draw.line(((32 + 13 * side, 28), (32 + 17 * side, 46), (32 + 16 * side, 62)), fill=255, width=5)
        draw.line(((32 + 6 * side, 70), (32 + 6 * side, 94), (32 + 6 * side, 118)), fill=255, width=11)
    draw.ellipse((13, 106, 51, 123), fill=255)  # Wherever the stride has taken the feet, they stand on it.
    figure = np.asarray(canvas) / 255.0
    height = np.linspace(1, 0, 128)[:, None]
    blurred = ndimage.gaussian_filter(figure, 2.0) * (1 - height) + ndimage.gaussian_filter(figure, 3.2) * height
    return with_alpha(np.zeros(3), blurred * (1.0 - 0.2 * height))
