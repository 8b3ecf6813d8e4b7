#!/usr/bin/python3
"""Draws the game's logo, its white copy for the light sweep, and the small flat pictures of the menus."""
import math
import subprocess

from common import OUTPUT

# Each letter is 100 tall; the number is where it starts. The ball stands in for the O.
LETTERS = [
    (0, "M0 0h27v38L58 0h33L52 48L93 100H60L27 58v42H0z"),
    (214, "M0 0h58q28 0 28 30q0 22-18 28L90 100H59L41 63H27v37H0zM27 22v20h24q8 0 8-10t-8-10z"),
    (299, "M0 0h29L48 68L67 0h29L64 100H32z"),
    (402, "M0 0h74v23H27v15h41v23H27v16h47v23H0z"),
    (486, "M0 0h27v76h45v24H0z"),
]


def polar(radius, degrees, origin=(0, 0)):
    return origin[0] + radius * math.sin(math.radians(degrees)), origin[1] - radius * math.cos(math.radians(degrees))


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "z"


def ball(leather, panels):
    fifths = range(0, 360, 72)
    patches = outline(polar(19, a) for a in fifths)
    patches += "".join(outline(polar(19, a + 180 + b, polar(54, a)) for b in fifths) for a in fifths)
    seams = "".join(outline([polar(19, a), polar(36, a)]) + outline([polar(51.5, a + 20), polar(51.5, a + 52)]) for a in fifths)
    return f"""<g transform="translate(141 50) rotate(14)">
      <clipPath id="ball"><circle r="51"/></clipPath><circle r="57" fill="{leather}"/>
      <g clip-path="url(#ball)"><path d="{patches}" fill="{panels}"/><path d="{seams}" stroke="{panels}" stroke-width="3"/></g></g>"""


def logo(is_lit):
    ink, accent = ("#fff", "#fff") if is_lit else ("url(#steel)", "#C9F73A")
    letters = "".join(f'<path transform="translate({x})" d="{path}"/>' for x, path in LETTERS)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -30 640 200">
  <linearGradient id="steel" x2="0" y2="1">
    <stop stop-color="#fff"/><stop offset="0.5" stop-color="#E4ECFA"/><stop offset="0.52" stop-color="#B4C4E2"/><stop offset="1" stop-color="#D5DFF2"/>
  </linearGradient>
  <filter id="shadow">
    <feGaussianBlur in="SourceAlpha" stdDeviation="4"/><feOffset dy="4"/>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
  <g filter="{"none" if is_lit else "url(#shadow)"}">
    <g transform="skewX(-12)" fill="{ink}" fill-rule="evenodd">{letters}</g>
    {ball(accent, "#0B1530")}
    <g transform="skewX(-12)" fill="{accent}">
      <path d="M0 131L262 121V141L0 135z"/>
      <text x="284" y="143" font-family="Roboto Condensed" font-weight="bold" font-size="34" letter-spacing="17.5">FOOTBALL</text>
    </g>
  </g>
</svg>"""


def rays():
    """A burst of light, to be tinted."""
    wedges = "".join(outline([(0, 0), polar(150, a - 4.5), polar(150, a + 4.5)]) for a in range(0, 360, 20))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200">
  <radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100">
    <stop stop-color="#fff" stop-opacity="0.75"/><stop offset="0.45" stop-color="#fff" stop-opacity="0.25"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
  </radialGradient>
  <circle r="100" fill="url(#fade)"/><path d="{wedges}" fill="url(#fade)" opacity="0.5"/>
</svg>"""


UNDRAWN = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 60">
  <path d="M0 0h80v60H0z" fill="#2A3C63"/>
  <path d="M40 11L56 16V30C56 40 49 46 40 50C31 46 24 40 24 30V16z" fill="#4A5F8C"/>
</svg>"""

if __name__ == "__main__":
    for name, width, drawing in (("Logo", 1280, logo(False)), ("LogoLit", 1280, logo(True)), ("Rays", 512, rays()),
                                 ("Undrawn", 160, UNDRAWN)):
        subprocess.run(["rsvg-convert", "-w", str(width), "-o", OUTPUT / f"{name}.png"], input=drawing.encode(), check=True)
