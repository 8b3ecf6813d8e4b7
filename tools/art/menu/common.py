"""What the menus' picture generators share."""
from pathlib import Path

import numpy as np
from PIL import Image

OUTPUT = Path(__file__).resolve().parents[3] / "assets/Pictures/Menu"


def rgb(hex_color):
    """0xRRGGBB as linear light."""
    return (np.array([hex_color >> 16, hex_color >> 8 & 255, hex_color & 255], np.float32) / 255) ** 2.2


def smoothstep(low, high, value):
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def unit(vectors):
    vectors = np.asarray(vectors, np.float32)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def mix(a, b, share):
    return a + (b - a) * share[..., None]


def develop(light):
    """Linear light to display values, the highlights rolling off."""
    return (1 - np.exp(-np.maximum(light, 0) * 1.25)) ** (1 / 2.2)


def save(name, values, size=None):
    picture = Image.fromarray(np.uint8(np.clip(values, 0, 1) * 255 + 0.5))
    (picture.resize(size, Image.LANCZOS) if size else picture).save(OUTPUT / f"{name}.png", optimize=True)


def save_photo(name, values):
    """An opaque picture with soft detail, as a JPEG: a quarter of the PNG's weight, and it looks the same."""
    picture = Image.fromarray(np.uint8(np.clip(values, 0, 1) * 255 + 0.5))
    picture.save(OUTPUT / f"{name}.jpg", quality=90, optimize=True, progressive=False)
