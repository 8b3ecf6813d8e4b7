"""Where each piece of the footballer lies in his textures. Left and right share a tile, except on the shirt."""

SIZE = 1024
_GUTTER = 12

# left, top, width, height in pixels
_RECTANGLES = {
    "shirt": (0, 0, 640, 384),
    "right sleeve": (640, 0, 192, 128),
    "left sleeve": (832, 0, 192, 128),
    "sock": (640, 128, 192, 256),
    "tape": (832, 128, 192, 64),
    "collar": (832, 320, 192, 64),
    "seat": (0, 384, 512, 96),
    "shorts leg": (0, 480, 512, 160),
    "boot": (512, 384, 256, 256),
    "flag": (768, 384, 128, 128),
    "flag pole": (896, 384, 128, 128),
    "finger": (768, 512, 128, 128),
    "ear": (896, 512, 128, 128),
    "head": (0, 640, 576, 384),
    "neck": (576, 640, 192, 128),
    "hand": (576, 768, 192, 128),
    "mitten": (576, 896, 192, 128),
    "arm": (768, 640, 256, 192),
    "leg": (768, 832, 256, 192),
}

TILES = {name: ((left + _GUTTER) / SIZE, (top + _GUTTER) / SIZE, (width - 2 * _GUTTER) / SIZE,
                (height - 2 * _GUTTER) / SIZE) for name, (left, top, width, height) in _RECTANGLES.items()}


def pixels(name):
    """The rows and columns of a tile with its gutter."""
    left, top, width, height = _RECTANGLES[name]
    return slice(top, top + height), slice(left, left + width)
