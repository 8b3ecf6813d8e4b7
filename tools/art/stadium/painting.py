"""What the stadium's picture generators share."""

import numpy as np
from PIL import Image, ImageFont
from scipy import ndimage

FONTS = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-{}.ttf"


def font(style, size):
    return ImageFont.truetype(FONTS.format(style), size)


def rgb(code):
    """0xRRGGBB as three numbers from 0 to 1."""
    return np.array(((code >> 16) & 255, (code >> 8) & 255, code & 255)) / 255.0


def ink(color):
    """A colour from 0 to 1 as the drawing library wants it."""
    return tuple(int(round(255 * channel)) for channel in np.clip(color, 0.0, 1.0))


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def noise(random, shape, blur):
    """Tiling noise with mean 0 and deviation 1, whose features are about `blur` pixels across."""
    field = ndimage.gaussian_filter(random.normal(size=shape), blur, mode="wrap")
    return (field - field.mean()) / field.std()


def picture(pixels):
    return Image.fromarray(np.round(np.clip(pixels, 0.0, 1.0) * 255).astype(np.uint8))


def with_alpha(color, alpha):
    return picture(np.dstack((np.broadcast_to(color, alpha.shape + (3,)), alpha)))


def bleed(image):
    """Spreads colours into the clear pixels, so that filtering does not darken the outlines."""
    pixels = np.array(image)
    nearest = ndimage.distance_transform_edt(pixels[..., 3] < 96, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[nearest[0], nearest[1], :3]
    return Image.fromarray(pixels)
