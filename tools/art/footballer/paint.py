"""The footballer's pictures, painted by where each texel lies on the body."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

import atlas
import body
import head
from mesh import rasterise
from surface import bell, mix, smoothstep, unit

PLAIN = 0.9  # the detail picture's value that leaves a colour as it is; Shaders/Kit.glsl has the same number


class Canvas:
    """The position on the body of every texel of the atlas. Texels between the pieces repeat their nearest."""

    def __init__(self, mesh):
        screen = np.column_stack((mesh.uvs * atlas.SIZE, np.zeros(len(mesh.uvs))))
        self._positions, self._drawn = rasterise(screen, mesh.triangles, mesh.positions, (atlas.SIZE, atlas.SIZE))

    def points(self, tile):
        where = atlas.pixels(tile)
        nearest = ndimage.distance_transform_edt(~self._drawn[where], return_distances=False, return_indices=True)
        return self._positions[where][tuple(nearest)]

    def paint(self, background, painters):
        """Each painter takes the x, y and z of a tile's texels and returns their values."""
        picture = np.tile(np.asarray(background, float), (atlas.SIZE, atlas.SIZE, 1))
        for tile, painter in painters.items():
            values = painter(*np.moveaxis(self.points(tile), -1, 0))
            picture[atlas.pixels(tile)] = values if values.ndim == 3 else values[..., None]
        return picture


def _inside(distance, softness=0.0012):
    """1 where a distance is negative, with a soft edge."""
    return smoothstep(softness, -softness, distance)


def _band(value, low, high, softness=0.0012):
    return _inside(np.maximum(low - value, value - high), softness)


def _alternate(value, width):
    """Bands of 0 and 1, a band of 0 centred on zero."""
    return _inside(np.cos(value * np.pi / width) * width / np.pi)


def _either(a, b):
    """Where one is set and the other is not."""
    return np.abs(a - b)


def _noise(shape, blur, seed):
    values = ndimage.gaussian_filter(np.random.default_rng(seed).normal(size=shape), blur, mode="wrap")
    return values / values.std()


def _to_cuff(x, y, z):
    along = body.ELBOW - body.SHOULDER
    return (mix(body.SHOULDER, body.ELBOW, body.CUFF) - np.stack((np.abs(x), y, z), axis=-1)) @ unit(along)


def _crest(x, y):
    """Negative inside the shield over the heart."""
    across, down = np.abs(x + 0.078), 1.375 - y
    half_width = 0.021 * np.sqrt(np.clip((0.052 - down) / 0.026, 0.0, 1.0)) - 0.001
    return np.maximum(across - half_width, np.abs(down - 0.026) - 0.026)


def _wordmark(x, y):
    picture, font = Image.new("L", (480, 120)), ImageFont.truetype("RobotoCondensed-BoldItalic.ttf", 120)
    ImageDraw.Draw(picture).text((240, 60), "KORVEL", 255, font, "mm")
    pixels = ndimage.gaussian_filter(np.asarray(picture) / 255.0, 1.0)
    return ndimage.map_coordinates(pixels, ((1.255 - y) * 2000 + 60, 240 - x * 2000), order=1)


def _flanks(x, y, z):
    return _inside(np.abs(z + 0.004) - np.interp(y, (0.92, 1.28), (0.022, 0.008))) * (y < 1.31)


def _nothing(x, y, z):
    return np.zeros_like(x)


def _everything(x, y, z):
    return np.ones_like(x)


def _shoulder_stripe(x, y, z):
    return _band(z, -0.028, -0.008) * (y > 1.5 - np.abs(x) * 0.72) * (y > 1.44 - (np.abs(x) - 0.15) * 1.3)


def _stripes(x, y, z):
    # Measured round the body, so they keep their width at the sides.
    return _alternate(np.arctan2(np.abs(x), np.abs(z) * 0.6 + 0.1) * 0.17, 0.047)


def _plain(x, y, z):
    return np.maximum(_flanks(x, y, z), _shoulder_stripe(x, y, z))


# The second colour on the trunk, and on the sleeves.
PATTERNS = {
    "Plain": (_plain, _shoulder_stripe),
    "Stripes": (_stripes, lambda x, y, z: _band(np.abs(z + 0.017), 0.02, 0.047)),
    "Hoops": (lambda x, y, z: _alternate(y - 1.43, 0.082), lambda x, y, z: _band(_to_cuff(x, y, z), 0.06, 0.125)),
    "Halves": (lambda x, y, z: _inside(x), lambda x, y, z: _inside(-x)),
    "Sash": (lambda x, y, z: _band(y - 1.225 - x * 1.75, -0.105, 0.105, 0.0025), _nothing),
    "Checks": (lambda x, y, z: _either(_alternate(x - 0.04, 0.08), _alternate(y - 1.42, 0.08)), _nothing),
    "Sleeves": (_nothing, _everything),
    "Referee": (_plain, _shoulder_stripe),
}
_SPONSORED = ("Plain", "Sleeves")
_BUSY = ("Stripes", "Hoops", "Checks")


def kit_mask(canvas, pattern):
    """White where the kit has its second colour."""
    trunk, sleeves = PATTERNS[pattern]

    def shirt(x, y, z):
        mask = trunk(x, y, z)
        if pattern in _BUSY:  # a quiet panel for the name and number
            mask = mask * (1.0 - (z < 0.0) * _band(x, -0.122, 0.122) * _band(y, 1.055, 1.42))
        crest = _crest(x, y)
        front = mix(mask, 1.0 - _band(crest, -0.012, -0.005), _inside(crest))
        front = front * (1.0 - _band(crest, 0.0, 0.003))
        return np.where(z > 0.0, np.maximum(front, _wordmark(x, y)) if pattern in _SPONSORED else front, mask)

    def sleeve(x, y, z):
        # The cuff takes the colour that the front of the sleeve does not have.
        cuff = _inside(_to_cuff(x, y, z) - 0.017)
        return mix(sleeves(x, y, z), 1.0 - sleeves(x, y, np.ones_like(z)), cuff)

    def shorts(x, y, z):
        piping = _band(z, -0.016, 0.006) * (np.abs(x) > 0.12)
        return 1.0 - piping * (pattern != "Referee")

    def sock(x, y, z):
        return _either(_band(y, 0.412, 0.430) + _band(y, 0.390, 0.400), pattern == "Referee")

    return canvas.paint([0.0], {
        "shirt": shirt, "right sleeve": sleeve, "left sleeve": sleeve, "collar": _everything, "seat": shorts,
        "shorts leg": shorts, "sock": sock})[..., 0]


def _tinted(shade):
    """Detail texels that darken or lighten whatever colour the piece has."""
    shade = shade[..., None] * np.ones(3) if shade.ndim == 2 else shade
    return np.concatenate((shade * PLAIN, np.ones(shade.shape[:2] + (1,))), axis=-1)


def _over(texels, colour, cover):
    """Paint of its own colour."""
    return mix(texels, (*colour, 0.0), cover[..., None])


def _stain(texels, colour, cover):
    return texels * mix(1.0, (*colour, 1.0), cover[..., None])


def _shirt_detail(x, y, z):
    x, wander = np.abs(x), _noise(x.shape, 22, 1)
    drape = np.sin((y - x * 0.75) * 85.0 + wander * 1.3) * bell(y, 1.04, 0.12) * smoothstep(0.02, 0.15, x)
    pull = np.sin((y - x * 1.5) * 75.0 + wander) * bell(y, 1.26, 0.06) * smoothstep(0.09, 0.16, x)
    chest = bell(y, 1.275 + x * x * 1.6, 0.02) * bell(x, 0.07, 0.07) * (z > 0.0)
    spine = bell(x, 0.0, 0.022) * bell(y, 1.25, 0.16)
    hem = bell(y, body.HEM_HEIGHT + 0.02, 0.002)
    return _tinted(1.0 + 0.04 * drape + 0.04 * pull - 0.06 * chest - 0.04 * spine - 0.1 * hem)


def _sleeve_detail(x, y, z):
    to_cuff = _to_cuff(x, y, z)
    creases = np.sin(to_cuff * 130.0 + z * 40.0 + _noise(x.shape, 12, 2)) * bell(to_cuff, 0.08, 0.05)
    seam = np.zeros_like(x)
    seam[13:15] = 1.0
    return _tinted(1.0 + 0.035 * creases - 0.12 * seam)


def _shorts_detail(x, y, z):
    folds = np.sin((y - np.abs(x) * 0.9) * 70.0 + _noise(x.shape, 24, 3) * 0.8) * bell(y, 0.78, 0.1)
    under_shirt = smoothstep(body.HEM_HEIGHT - 0.04, body.HEM_HEIGHT, y)
    return _tinted(1.0 + 0.028 * folds - 0.22 * under_shirt)


def _sock_detail(x, y, z):
    ribs = np.sin(np.arange(x.shape[1]) * 1.3)
    return _tinted(1.0 + 0.025 * ribs - 0.14 * bell(y, 0.378, 0.004))


def _tape_detail(x, y, z):
    return _tinted(1.0 - 0.06 * bell((y + z * 0.2) % 0.025, 0.012, 0.003) - 0.2 * smoothstep(0.11, 0.085, y))


def _leg_detail(x, y, z):
    across = np.abs(x) - 0.105
    knee = np.hypot(across / 0.026, (y - 0.505) / 0.03)
    shade = 1.0 + (z > 0.02) * (0.04 * bell(knee, 0.0, 0.7) - 0.04 * bell(knee, 1.25, 0.45))
    shade -= 0.3 * smoothstep(body.SHORTS_END - 0.04, body.SHORTS_END + 0.005, y)
    shade -= 0.1 * bell(y, 0.49, 0.012) * (z < 0.0)
    return _stain(_tinted(shade), (1.0, 0.93, 0.91), bell(y, 0.5, 0.04))


def _arm_detail(x, y, z):
    return _tinted(1.0 - 0.26 * smoothstep(-0.03, 0.004, _to_cuff(x, y, z)))


def _boot_detail(x, y, z):
    across = np.abs(np.abs(x) - 0.12)
    tongue = _inside(across - 0.011) * _band(z, 0.02, 0.108) * (y > 0.04)
    texels = _tinted(1.05 - tongue * (0.3 + 0.3 * _alternate(z, 0.007)) - 0.25 * smoothstep(-0.045, -0.055, z))
    chevrons = _alternate(z + np.abs(y - 0.04) * 1.1, 0.013) * _band(z + np.abs(y - 0.04) * 1.1, 0.0, 0.052)
    texels = _over(texels, (0.88, 0.88, 0.88), chevrons * _band(y, 0.02, 0.06) * (across > 0.02))
    return _over(texels, (0.11, 0.11, 0.13), _inside(y - 0.012))


def _eyes(texels, x, y):
    across, up = x - head.EYE[0], y - head.EYE[1] - (x - head.EYE[0]) * 0.05
    arch = 1.0 - (across / 0.0148) ** 2
    upper, lower = 0.0058 * arch, -0.0044 * arch
    opening = _band(up, lower, upper, 0.0005) * (arch > 0.0)
    texels = _stain(texels, (0.84, 0.79, 0.78), bell(across, -0.002, 0.02) * bell(up, 0.004, 0.01))
    texels = _stain(texels, (0.8, 0.75, 0.73), bell(up, upper + 0.0036, 0.0009) * smoothstep(0.0, 0.4, arch))

    from_pupil = np.hypot(across + 0.0005, up - 0.0009)
    eye = _over(texels, (0.88, 0.87, 0.85), np.ones_like(x))
    for colour, radius in (((0.12, 0.08, 0.06), 0.0063), ((0.30, 0.19, 0.11), 0.0051), ((0.03, 0.03, 0.03), 0.0028)):
        eye = _over(eye, colour, _inside(from_pupil - radius, 0.0005))
    eye = _stain(eye, (0.6, 0.58, 0.58), smoothstep(-0.003, 0.0, up - upper))
    eye = _over(eye, (1.0, 1.0, 1.0), 0.85 * _inside(np.hypot(across - 0.0012, up - 0.0026) - 0.001, 0.0005))
    texels = mix(texels, eye, opening[..., None])
    lashes = _band(up - upper, -0.0003, 0.0012, 0.0005) * smoothstep(-0.2, 0.1, arch)
    return _over(texels, (0.08, 0.05, 0.04), 0.9 * lashes)


def _brows(texels, x, y):
    middle = np.interp(x, (0.012, 0.028, 0.043, 0.057), (1.6545, 1.6575, 1.659, 1.6545))
    thickness = np.interp(x, (0.011, 0.015, 0.04, 0.058), (-0.001, 0.0036, 0.003, -0.0005))
    return _over(texels, (0.12, 0.08, 0.06), 0.85 * _inside(np.abs(y - middle) - thickness, 0.0009))


def _mouth(texels, x, y):
    up = y - head.MOUTH_HEIGHT - 3.2 * x * x
    fullness = np.clip(1.0 - (x / 0.0235) ** 2, -1.0, 1.0)
    texels = _stain(texels, (0.86, 0.70, 0.69), _band(up, 0.0, (0.0046 - 0.001 * bell(x, 0.0, 0.003)) * fullness))
    texels = _stain(texels, (0.96, 0.79, 0.77), _band(up, -0.0062 * fullness, 0.0))
    texels = _stain(texels, (0.42, 0.3, 0.28), bell(up, 0.0, 0.001) * smoothstep(0.027, 0.022, x))
    return _stain(texels, (0.86, 0.83, 0.82), bell(up, -0.0105, 0.003) * bell(x, 0.0, 0.015))


def _head_detail(x, y, z):
    x, skin = np.abs(x), _neck_detail(x, y, z)
    skin = _stain(skin, (1.0, 0.92, 0.9), bell(x, 0.046, 0.022) * bell(y, 1.605, 0.018) * smoothstep(0.0, 0.05, z))
    skin = _stain(skin, (0.93, 0.93, 0.94), smoothstep(1.592, 1.575, y - x * 0.15) * smoothstep(-0.01, 0.02, z))
    face = _mouth(_brows(_eyes(skin, x, y), x, y), x, y)
    face = _stain(face, (0.84, 0.78, 0.76), bell(x, 0.0, 0.017) * bell(y, 1.590, 0.004))
    face = _stain(face, (0.45, 0.36, 0.34), bell(x, 0.009, 0.004) * bell(y, 1.5925, 0.002))
    return np.where(z[..., None] > 0.04, face, skin)


def _ear_detail(x, y, z):
    hollow = bell(y, head.EAR_CENTRE[1] - 0.002, 0.014) * bell(z, head.EAR_CENTRE[2], 0.008)
    return _stain(_tinted(1.0 - 0.25 * hollow), (1.0, 0.93, 0.91), np.ones_like(x))


def _neck_detail(x, y, z):
    """The shadow of the jaw, which runs on from the neck into the head."""
    below_jaw = np.interp(z, (-0.01, 0.03, 0.08), (1.575, 1.549, 1.524)) - y
    shadow = smoothstep(-0.005, 0.007, below_jaw) * smoothstep(0.06, 0.02, below_jaw)
    return _tinted(1.0 - 0.24 * shadow * smoothstep(-0.04, 0.01, z))


def _flag_detail(x, y, z):
    rows, columns = np.indices(x.shape) * 2 // x.shape[0]
    yellow = _over(_tinted(np.ones_like(x)), (0.95, 0.85, 0.05), np.ones_like(x))
    return _over(yellow, (0.92, 0.16, 0.08), (rows != columns) * 1.0)


def _pole_detail(x, y, z):
    return _over(_tinted(np.ones_like(x)), (0.1, 0.1, 0.11), np.ones_like(x))


def details(canvas):
    """RGB multiplies the piece's colour; where the opacity is 0 it is paint that replaces it."""
    return canvas.paint((PLAIN, PLAIN, PLAIN, 1.0), {
        "shirt": _shirt_detail, "right sleeve": _sleeve_detail, "left sleeve": _sleeve_detail, "seat": _shorts_detail,
        "shorts leg": _shorts_detail, "sock": _sock_detail, "tape": _tape_detail, "leg": _leg_detail,
        "arm": _arm_detail, "boot": _boot_detail, "head": _head_detail, "ear": _ear_detail, "neck": _neck_detail,
        "flag": _flag_detail, "flag pole": _pole_detail})


def hair_strands():
    """Streaks that run down the picture and repeat across it."""
    shape = (128, 128)
    return 0.72 + 0.08 * _noise(shape, (14, 0.7), 7) + 0.07 * _noise(shape, (26, 2.5), 8)
