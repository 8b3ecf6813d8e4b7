#!/usr/bin/python3
"""Draws the sixteen club crests into assets/Pictures/Crests. Each is a shape, a field, an emblem and a name ribbon."""
import math
import subprocess
from pathlib import Path

from teams import COLORS

OUTPUT = Path(__file__).resolve().parents[3] / "assets/Pictures/Crests"

# On a canvas of 200 by 200.
SHAPES = {
    "heater": "M26 14H174V96C174 146 138 178 100 194C62 178 26 146 26 96Z",
    "peaked": "M100 6C122 20 148 24 176 22C180 104 166 164 100 195C34 164 20 104 24 22C52 24 78 20 100 6Z",
    "round": "M100 8A92 92 0 1 1 99.9 8Z",
    "hexagon": "M100 5L180 46V152L100 195L20 152V46Z",
    "pennant": "M30 10H170V150L100 194L30 150Z",
    "oval": "M100 6A78 94 0 1 1 99.9 6Z",
    "notched": "M44 10H156L178 36C170 70 182 110 166 146C154 172 124 180 100 195C76 180 46 172 34 146C18 110 30 70 22 36Z",
}

FIELDS = {
    "plain": "",
    "stripes": "".join(f"M{x} 0h22v200h-22z" for x in (1, 45, 89, 133, 177)),
    "hoops": "".join(f"M0 {y}h200v18H0z" for y in (24, 60, 96, 168)),
    "half": "M100 0h100v200H100z",
    "sash": "M0 0h44L200 156v44h-44L0 44z",
    "chevron": "M0 150L100 70L200 150V200H0z",
    "quarters": "M100 0h100v78H100zM0 78h100v122H0z",
    "rays": "".join(f"M100 100L{100 + 160 * math.cos(a):.0f} {100 + 160 * math.sin(a):.0f}"
                    f"L{100 + 160 * math.cos(a + 0.26):.0f} {100 + 160 * math.sin(a + 0.26):.0f}z"
                    for a in (step * math.pi / 6 - 0.13 for step in range(12))),
}


def star(x, y, outer, inner, points):
    corners = [(outer if i % 2 == 0 else inner, math.pi * i / points) for i in range(2 * points)]
    return "M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for r, a in corners) + "z"


def disc(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z"


def wave(y):
    return f"M-42 {y}q10.5-10 21 0t21 0t21 0t21 0v9q-10.5 10-21 0t-21 0t-21 0t-21 0z"


def mirrored(path):
    return f'{path}"/><path transform="scale(-1 1)" d="{path}'


# Each is centred on the origin, within about 45 units of it.
EMBLEMS = {
    "fish": "M-44 0C-24-30 12-28 26-6L44-24L39 0L44 24L26 6C12 28-24 30-44 0zM-8-22L8-38L12-18z" + disc(-26, -4, 4),
    "eagle": mirrored("M0-38L8-34L7-18L46-36L42-20L26-12L42-12L36 0L22 2L32 8L22 16L9 12L18 38L0 30z"),
    "anchor": disc(0, -32, 10) + disc(0, -32, 4) + "M-5-22H5V-16H20V-7H5V27C16 26 25 20 28 12L20 10L38-4L42 19L36 16"
              "C29 32 12 36 0 44C-12 36-29 32-36 16L-42 19L-38-4L-20 10L-28 12C-25 20-16 26-5 27V-7H-20V-16H-5z",
    "stag": mirrored("M0-6L9-9L14-20L8-34L13-36L19-24L24-28L24-43L30-43L30-31L40-40L43-35L21-16L16-6L32-8L26 3L14 5L8 34L0 42z"),
    "crown": "M-38 20L-44-22L-20-2L0-32L20-2L44-22L38 20zM-38 25H38V36H-38z" + disc(0, -38, 6) + disc(-44, -28, 5) + disc(44, -28, 5),
    "sail": "M3-44C26-24 34 0 34 16H3zM-4-32V16H-34zM-42 22H42L28 38H-28z",
    "flower": "".join(disc(round(27 * math.sin(i * math.pi / 3)), round(27 * math.cos(i * math.pi / 3)), 13) for i in range(6)) + disc(0, 0, 11),
    "peak": "M-50 38L-22-6L-12 6L8-26L50 38zM8-14L-4 6L4 2L9 11L15 2L22 7z" + star(-24, -28, 15, 4, 4),
    "pine": "M0-46L20-18H10L30 6H16L38 30H6V44H-6V30H-38L-16 6H-30L-10-18H-20z",
    "river": wave(-28) + wave(-5) + wave(18),
    "gate": "M-42 38V-34H-34V-26H-28V-34H-20V-12H-12V-20H-4V-12H4V-20H12V-12H20V-34H28V-26H34V-34H42V38H14V16A14 14 0 0 0-14 16V38z",
    "tower": "M-26-42H-15V-32H-6V-42H6V-32H15V-42H26V-18L18-12L22 32H30V42H-30V32H-22L-18-12L-26-18zM-5 8V-6A5 5 0 0 1 5-6V8z",
    "sun": star(0, 0, 46, 29, 12) + disc(0, 0, 24) + disc(0, 0, 18),
    "compass": star(0, 0, 47, 12, 4) + "M-26-26L-14-16L-16-14zM26-26L16-14L14-16zM26 26L14 16L16 14zM-26 26L-16 14L-14 16z" + disc(0, 0, 6),
    "bolt": "M14-46L-28 8H-4L-14 46L30-12H5z",
    "wolf": "M-34-42L-12-24H12L34-42L36-6L44 8L22 20L10 42H-10L-22 20L-44 8L-36-6zM-24-6L-8 0L-10 6L-20 3zM24-6L8 0L10 6L20 3zM-7 26H7L0 35z",
}

# Shape, field, emblem; then the colours of the ground, the field, the emblem and border, and the ribbon.
CRESTS = {
    "Brookfield": "round plain fish blue blue white navy",
    "Cresthill": "peaked chevron eagle maroon crimson sky navy",
    "Eastshore": "round hoops anchor teal navy white navy",
    "Glenview": "oval plain stag green green cream forest",
    "Kingscourt": "notched quarters crown purple navy gold black",
    "Lakeridge": "hexagon half sail sky blue white navy",
    "Meadowbrook": "round rays flower green forest yellow forest",
    "Northpeak": "hexagon plain peak navy navy white blue",
    "Pinevalley": "pennant chevron pine forest green cream black",
    "Riverdale": "heater sash river red crimson white black",
    "Southgate": "heater stripes gate red crimson gold navy",
    "Stonehaven": "pennant half tower black grey white black",
    "Sunridge": "oval rays sun orange red yellow black",
    "Terraview": "peaked quarters compass crimson maroon gold forest",
    "Westfall": "notched half bolt blue crimson yellow navy",
    "Westwood": "peaked plain wolf black black gold forest",
}


def draw(name, description):
    shape, field, emblem, *colors = description.split()
    ground, pattern, metal, ribbon = (COLORS[color] for color in colors)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">
  <clipPath id="shape"><path d="{SHAPES[shape]}"/></clipPath>
  <linearGradient id="sheen" x2="0.4" y2="1">
    <stop stop-color="#fff" stop-opacity="0.2"/><stop offset="0.5" stop-opacity="0"/><stop offset="1" stop-opacity="0.3"/>
  </linearGradient>
  <g clip-path="url(#shape)">
    <path d="M0 0h200v200H0z" fill="{ground}"/><path d="{FIELDS[field]}" fill="{pattern}"/>
    <path d="M0 0h200v200H0z" fill="url(#sheen)"/>
    <path d="{SHAPES[shape]}" fill="none" stroke="{ribbon}" stroke-width="18"/>
  </g>
  <path d="{SHAPES[shape]}" fill="none" stroke="{metal}" stroke-width="6" stroke-linejoin="round"/>
  <g fill-rule="evenodd">
    <g transform="translate(101.5 78.5)" opacity="0.4"><path d="{EMBLEMS[emblem]}"/></g>
    <g transform="translate(100 76)" fill="{metal}"><path d="{EMBLEMS[emblem]}"/></g>
  </g>
  <path d="M8 128H192L185 143L192 158H8L15 143z" fill="{ribbon}" stroke="{metal}" stroke-width="3" stroke-linejoin="round"/>
  <text x="100" y="151" text-anchor="middle" font-family="Roboto Condensed" font-weight="bold" font-size="22"
        letter-spacing="{(12 - len(name)) * 0.8:.1f}" fill="#fff">{name.upper()}</text>
  <path d="{star(100, 172, 9, 3.8, 5)}" fill="{metal}"/>
</svg>"""


if __name__ == "__main__":
    for club, design in CRESTS.items():
        subprocess.run(["rsvg-convert", "-w", "320", "-h", "320", "-o", OUTPUT / f"{club}.png"],
                       input=draw(club, design).encode(), check=True)
