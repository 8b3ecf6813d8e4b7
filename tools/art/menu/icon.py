#!/usr/bin/python3
"""Draws the application's icon from the logo's first letter and its ball."""
import subprocess

from common import OUTPUT
from emblems import LETTERS, ball


def icon():
    _, letter = LETTERS[0]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">
  <linearGradient id="night" x2="0.4" y2="1"><stop stop-color="#2447A0"/><stop offset="1" stop-color="#091228"/></linearGradient>
  <clipPath id="tile"><rect x="8" y="8" width="240" height="240" rx="54"/></clipPath>
  <g clip-path="url(#tile)">
    <path d="M0 0h256v256H0z" fill="url(#night)"/>
    <path d="M186 0h44L176 256h-44zM242 0h10L198 256h-10z" fill="#fff" opacity="0.07"/>
  </g>
  <path transform="translate(60 50) scale(1.5) skewX(-12)" d="{letter}" fill="#fff"/>
  <g transform="translate(184 170) scale(0.82)">
    <circle r="66" fill="#0D1B3E"/><g transform="translate(-141 -50)">{ball("#C9F73A", "#0B1530")}</g>
  </g>
</svg>"""


def draw(width, path):
    subprocess.run(["rsvg-convert", "-w", str(width), "-o", path], input=icon().encode(), check=True)


if __name__ == "__main__":
    draw(256, OUTPUT.parent / "Icon.png")
    # A browser installs the web page as an app only with icons of these two sizes.
    for width in (192, 512):
        draw(width, OUTPUT.parents[2] / "packaging" / "web" / f"Icon-{width}.png")
