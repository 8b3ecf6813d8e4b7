#!/usr/bin/python3
"""Renders the ball and the three trophies under studio lights, by marching rays through distance fields."""
import itertools

import numpy as np
from PIL import Image, ImageDraw
from scipy import interpolate, ndimage

from common import develop, mix, rgb, save, smoothstep, unit

GOLD, SILVER, BRONZE, EBONY = (np.float32(c) for c in ((1, .62, .16), (.8, .86, .98), (1, .5, .26), (.025, .03, .045)))
LIME = rgb(0xC9F73A)
GRID = 1024  # Samples of a flat distance field, which spans x from -0.6 to 0.6 and y from -0.1 to 1.1.


def studio(direction):
    """The light that arrives from each direction: a key, two strips, a ceiling, and a lime glow from the pitch."""
    x, y, z = np.moveaxis(direction, -1, 0)
    around = np.arctan2(x, z)

    def strip(angle, width):
        return smoothstep(width, width * 0.55, np.abs(around - angle)) * smoothstep(-0.95, -0.3, y)

    white = 0.16 + 0.3 * smoothstep(-0.5, 0.9, y) + 3.6 * strip(-0.85, 0.42) + 1.1 * strip(0.75, 0.25)
    white += 2.5 * smoothstep(0.72, 0.9, y) + 0.5 * strip(0.0, 0.5) * smoothstep(0.1, -0.6, y)
    white *= 1 - 0.8 * strip(1.4, 0.4) - 0.7 * strip(-1.7, 0.35)
    return white[..., None] + strip(2.2, 0.45)[..., None] * np.float32((1.0, 1.8, 3.4)) + strip(-2.3, 0.35)[..., None] * LIME * 1.6


def spline(points):
    curve, _ = interpolate.splprep(np.transpose(points), s=0, k=min(3, len(points) - 1))
    return list(zip(*interpolate.splev(np.linspace(0, 1, 120), curve)))


def flat_field(points, is_filled):
    """The distance to a mirrored outline (negative inside) or line, as a function of x and y."""
    def pixels(side):
        return [((side * x + 0.6) / 1.2 * GRID, (y + 0.1) / 1.2 * GRID) for x, y in points]

    sheet = Image.new("1", (GRID, GRID))
    if is_filled:
        ImageDraw.Draw(sheet).polygon(pixels(1) + pixels(-1)[::-1], 1)
    else:
        ImageDraw.Draw(sheet).line(pixels(1), 1)
    inside = np.array(sheet)
    field = ndimage.distance_transform_edt(~inside) - ndimage.distance_transform_edt(inside)
    field = ndimage.gaussian_filter(field * 1.2 / GRID, 7.0)
    return lambda x, y: ndimage.map_coordinates(field, [(y + 0.1) / 1.2 * GRID, (x + 0.6) / 1.2 * GRID], order=1, mode="nearest")


def turned(profile, flutes=0):
    """A profile of (radius, height) spun about the vertical, with grooves down its sides."""
    field = flat_field(profile, True)
    return lambda p: (field(np.hypot(p[:, 0], p[:, 2]), p[:, 1])
                      + (0.0028 * np.abs(np.sin(np.arctan2(p[:, 0], p[:, 2]) * flutes / 2)) if flutes else 0))


def handles(path, radius):
    field = flat_field(spline(path), False)
    return lambda p: np.hypot(field(np.abs(p[:, 0]), p[:, 1]), p[:, 2]) - radius


def ring(radius, height, thickness):
    return lambda p: np.hypot(np.hypot(p[:, 0], p[:, 2]) - radius, p[:, 1] - height) - thickness


def plinth(radius, height):
    return turned([(radius, 0), (radius, 0.025), (radius * 0.92, 0.035), (radius * 0.82, height)])


def ball_panels(direction):
    """Whether a direction falls in a pentagon, and how far it is from the nearest seam."""
    phi = (1 + 5 ** 0.5) / 2
    signs = list(itertools.product((1, -1), repeat=2))
    pentagons = unit([np.roll((0, a, b * phi), turn) for a, b in signs for turn in range(3)])
    hexagons = unit([np.roll((0, a * phi, b / phi), turn) for a, b in signs for turn in range(3)]
                    + list(itertools.product((1, -1), repeat=3)))
    # Pentagons stand a little further from the centre than hexagons.
    closeness = direction @ np.vstack([pentagons / 1.0265, hexagons]).T.astype(np.float32)
    second, first = np.moveaxis(np.partition(closeness, -2, axis=-1)[..., -2:], -1, 0)
    return closeness.argmax(-1) < 12, first - second


def football(height, radius):
    def distance(p):
        offset = p - np.float32((0, height, 0))
        gap = np.linalg.norm(offset, axis=-1) - radius
        near = gap < 0.02
        gap[near] += 0.005 * np.exp(-ball_panels(unit(offset[near]))[1] / 0.012)
        return gap

    return distance


def trophies():
    """Each is a list of parts: a distance field and its metal."""
    yield "InternationalTrophy", [
        (plinth(0.19, 0.13), EBONY), (ring(0.16, 0.13, 0.013), GOLD), (ring(0.18, 0.04, 0.009), GOLD),
        (turned(spline([(.14, .13), (.075, .2), (.048, .32), (.07, .47), (.14, .61), (.205, .69)]), 12), GOLD),
        (ring(0.203, 0.69, 0.013), GOLD), (ring(0.055, 0.3, 0.017), GOLD), (football(0.81, 0.175), GOLD)]
    yield "EuropeanTrophy", [
        (plinth(0.17, 0.12), EBONY), (ring(0.142, 0.12, 0.011), SILVER),
        (turned(spline([(.13, .12), (.05, .18), (.04, .25), (.11, .38), (.18, .58), (.165, .72), (.1, .8), (.1, .88), (.16, .96)])), SILVER),
        (ring(0.158, 0.96, 0.012), SILVER), (ring(0.048, 0.22, 0.017), GOLD), (ring(0.18, 0.62, 0.008), GOLD), (ring(0.098, 0.83, 0.01), GOLD),
        (handles([(.1, .86), (.19, .89), (.27, .84), (.275, .7), (.21, .55), (.14, .46)], 0.016), SILVER)]
    yield "ClubTrophy", [
        (plinth(0.21, 0.19), EBONY), (ring(0.172, 0.19, 0.012), BRONZE), (ring(0.186, 0.1, 0.011), BRONZE),
        (turned(spline([(.15, .19), (.06, .24), (.038, .32), (.06, .39), (.17, .48), (.215, .62), (.235, .78)]), 20), BRONZE),
        (turned(spline([(.22, .78), (.15, .84), (.04, .875), (.02, .92)])), BRONZE), (football(0.945, 0.045), GOLD),
        (ring(0.235, 0.78, 0.015), GOLD), (ring(0.046, 0.32, 0.02), GOLD),
        (handles([(.22, .72), (.3, .77), (.365, .71), (.33, .58), (.24, .52), (.17, .49)], 0.018), GOLD)]


def render_trophy(name, parts, size=(400, 500)):
    width, height = size[0] * 2, size[1] * 2
    view, up = unit((0, -0.14, -1)), unit((0, 1, -0.14))
    x, y = np.meshgrid(np.linspace(-0.424, 0.424, width), np.linspace(1.01, -0.05, height))
    points = (x.reshape(-1, 1) * (1, 0, 0) + y.reshape(-1, 1) * up - view * 0.45).astype(np.float32)

    def distances(p):
        return np.array([part(p) for part, _ in parts])

    is_hit, travelling = np.zeros(len(points), bool), np.arange(len(points))
    for _ in range(70):
        gap = distances(points[travelling]).min(0)
        points[travelling] += view * gap[:, None] * 0.9
        is_hit[travelling[gap < 0.0006]] = True
        travelling = travelling[(gap >= 0.0006) & (points[travelling, 2] > -0.25)]

    hits = points[is_hit]
    normal = unit(np.stack([distances(hits + e).min(0) - distances(hits - e).min(0) for e in np.eye(3, dtype=np.float32) * 0.002], -1))
    facing = -(normal @ view)
    openness = np.clip(distances(hits + normal * 0.035).min(0) / 0.035, 0.15, 1)
    metal = mix(np.array([metal for _, metal in parts])[distances(hits).argmin(0)], 1, (1 - facing.clip(0, 1)) ** 5)
    picture = np.zeros((len(points), 4), np.float32)
    picture[is_hit, :3] = develop(studio(view + 2 * facing[:, None] * normal) * metal * openness[:, None])
    picture[is_hit, 3] = 1
    save(name, picture.reshape(height, width, 4), size)


def render_ball(size=640):
    x, y = np.meshgrid(np.linspace(-1.01, 1.01, size * 2, dtype=np.float32), np.linspace(1.01, -1.01, size * 2, dtype=np.float32))
    normal = np.stack([x, y, np.sqrt(np.maximum(1 - x * x - y * y, 0))], -1)
    turn, _ = np.linalg.qr(np.float32([[0.9, 0.35, -0.2], [-0.3, 0.9, 0.5], [0.4, -0.3, 0.9]]))
    is_pentagon, seam = ball_panels(normal @ turn)

    slope_y, slope_x = np.gradient(-0.012 * np.exp(-seam / 0.012), 1 / size)
    bumped = unit(normal + np.stack([-slope_x, slope_y, 0 * x], -1) * normal[..., 2:])
    trim = smoothstep(0.020, 0.021, seam) * smoothstep(0.031, 0.030, seam)
    paint = np.where(is_pentagon[..., None], mix(rgb(0x101C3C), LIME, trim), rgb(0xF2F5FA))
    paint = paint * (0.25 + 0.75 * smoothstep(0.0005, 0.004, seam))[..., None]

    def lamp(direction, color, focus=1.0):
        return np.maximum(bumped @ unit(direction), 0)[..., None] ** focus * color

    light = rgb(0x2A3F78) * 0.8 + lamp((-0.55, 0.7, 0.55), np.float32((1.75, 1.75, 1.8)), 1.5)
    rims = lamp((0.9, 0.35, -0.35), rgb(0x9CC4FF) * 3) + lamp((-0.6, -0.8, -0.15), LIME * 0.9, 1.5)
    gloss = lamp((-0.3, 0.38, 0.87), 0.5, 70)
    picture = develop(paint * light + (paint * 0.8 + 0.12) * rims + gloss)
    save("Ball", np.dstack([picture, x * x + y * y < 1]), (size, size))


if __name__ == "__main__":
    render_ball()
    for trophy in trophies():
        render_trophy(*trophy)
