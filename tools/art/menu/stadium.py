#!/usr/bin/python3
"""Paints the menus' backdrop: a floodlit stadium at night, seen from the grass, its stands out of focus."""
import numpy as np
from scipy import ndimage

from common import develop, mix, rgb, save_photo, smoothstep

WIDTH, HEIGHT = 1600, 900
HORIZON = 0.56
rng = np.random.default_rng(7)
# u runs from -1 to 1 across the picture, v from 0 to 1 down it.
u, v = np.meshgrid(np.linspace(-1, 1, WIDTH, dtype=np.float32), np.linspace(0, 1, HEIGHT, dtype=np.float32))


def blur(picture, radius):
    return ndimage.gaussian_filter(picture, (radius, radius, 0)[:picture.ndim])


def band(value, low, high, edge=0.012):
    return smoothstep(low - edge, low + edge, value) * smoothstep(high + edge, high - edge, value)


def bowl_height(across):
    """How tall the stands look: taller toward the sides, where they are nearer."""
    return 0.30 + 0.17 * across ** 2


def crowd():
    colors = np.array([rgb(c) for c in (0x0A1430, 0x0A1430, 0x0A1430, 0x16306E, 0x2452B8, 0x8EA6D8, 0xE8EEFF, 0xB8574A, 0xA9CE48)])
    people = colors[rng.integers(len(colors), size=(HEIGHT // 4, WIDTH // 4))] * rng.random((HEIGHT // 4, WIDTH // 4, 1)) ** 2
    return people.repeat(4, 0).repeat(4, 1)


def stands():
    level = (HORIZON - v) / bowl_height(u)
    sky = mix(rgb(0x040817), rgb(0x10275E), smoothstep(0, 0.3, v))
    tiers = band(level, 0.08, 0.36) * 0.75 + band(level, 0.44, 0.64) * 0.55 + band(level, 0.70, 0.88) * 0.36
    aisles = smoothstep(0.03, 0.07, np.abs((np.arctan(u * 1.2) * 9 / (1 + 0.16 * level)) % 1 - 0.5))
    picture = rgb(0x060C20) + (crowd() + rgb(0x14285C) * 0.6) * (tiers * (0.3 + 0.7 * aisles))[..., None]
    panels = smoothstep(-0.1, 0.1, np.sin(np.arctan(u * 1.2) * 22))
    picture += mix(rgb(0x2C62E8), rgb(0xC9F73A) * 0.7, panels) * band(level, 0.008, 0.05, 0.005)[..., None]
    picture += rgb(0x2C62E8) * (band(level, 0.39, 0.41, 0.005) * 0.9 + band(level, 0.665, 0.675, 0.004) * 0.4)[..., None]
    return blur(mix(picture, sky, smoothstep(1.04, 1.06, level)), 1.7)


def pitch():
    depth = 1 / np.maximum(v - HORIZON + 0.035, 1e-3)
    x, z = u * depth * 0.9, depth
    along, across = x * 0.82 + z * 0.57, z * 0.82 - x * 0.57
    stripes = smoothstep(-0.15, 0.15, np.sin(along * 1.9))
    blades = ndimage.gaussian_filter(rng.standard_normal((HEIGHT, WIDTH)), (2.2, 0.8)) * smoothstep(HORIZON, 1, v)
    grass = mix(rgb(0x13602C), rgb(0x1E7A36), stripes) * (1 + 1.1 * blades)[..., None]
    lines = np.minimum(np.abs(along - 3.4), np.abs(np.hypot(along - 3.4, across - 4.6) - 2.2))
    lit = 0.25 + 0.95 * np.exp(-u ** 2 * 1.1) * smoothstep(1.1, HORIZON, v)
    return blur(mix(grass, rgb(0xD8E8DC) * 0.7, smoothstep(0.04, 0.025, lines)) * lit[..., None], 0.8)


def floodlights():
    lamps, beams = np.zeros((HEIGHT, WIDTH), np.float32), 0
    for bank in (-0.86, -0.5, -0.17, 0.17, 0.5, 0.86):
        for column in range(-3, 4):
            across = bank + column * 0.015 * (1 + bank ** 2 * 0.5)
            for row in (0.95, 0.99):
                lamps[int((HORIZON - bowl_height(across) * row) * HEIGHT), int((across + 1) / 2 * WIDTH)] = 1
        right, down = (u - bank) * WIDTH / HEIGHT / 2, v - (HORIZON - bowl_height(bank) * 0.97)
        off_axis = np.arctan2(right, down) + bank * 0.7
        beams += np.exp(-(off_axis / 0.3) ** 2 - np.hypot(right, down) * 4.5) * smoothstep(0, 0.08, np.hypot(right, down))
    glare = blur(lamps, 2.6) * 330 + blur(lamps, 14) * 110 + ndimage.gaussian_filter(lamps, (2.5, 90)) * 70
    return glare[..., None] * rgb(0xDDEAFF) + (blur(lamps, 60) * 230 + beams * 0.2)[..., None] * rgb(0x7FA8FF)


def flashes():
    sparks = np.zeros((HEIGHT, WIDTH), np.float32)
    sparks[rng.integers(HEIGHT, size=420), rng.integers(WIDTH, size=420)] = rng.random(420) ** 3
    return (blur(sparks * band((HORIZON - v) / bowl_height(u), 0.1, 0.85), 2.0) * 45)[..., None]


if __name__ == "__main__":
    scene = mix(stands(), pitch(), smoothstep(HORIZON - 0.002, HORIZON + 0.002, v))
    haze = np.exp(-((v - HORIZON) / 0.07) ** 2)[..., None] * rgb(0x5C8CE0) * 0.1
    vignette = 1 - 0.55 * smoothstep(0.45, 1.35, np.hypot(u, (v - 0.45) * 1.7))
    save_photo("Stadium", develop((scene + haze + floodlights() + flashes()) * vignette[..., None]))
