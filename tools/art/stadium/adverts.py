"""The advertising boards: a column of eight invented brands."""

import numpy as np
from PIL import Image, ImageDraw

from painting import font, ink, picture, rgb

SIZE = (1024, 128)
OVERSAMPLING = 2


def _ring(draw, x, y, r, color):
    draw.ellipse((x - r, y - r, x + r, y + r), outline=color, width=round(r * 0.36))
    draw.ellipse((x - r * 0.3, y - r * 0.3, x + r * 0.3, y + r * 0.3), fill=color)


def _outline(*points):
    return lambda draw, x, y, r, color: draw.polygon([(x + r * u, y + r * v) for u, v in points], fill=color)


def _bars(draw, x, y, r, color):
    for i, height in enumerate((0.8, 1.4, 2.0)):
        left = x - r + i * 0.72 * r
        draw.rounded_rectangle((left, y + r - height * r, left + 0.52 * r, y + r), round(0.15 * r), fill=color)


_bolt = _outline((0.4, -1), (-0.7, 0.2), (-0.05, 0.2), (-0.4, 1), (0.7, -0.2), (0.05, -0.2))
_dart = _outline((-1, 0), (1, -0.9), (0.3, 0.9), (0, 0.2))
_peak = _outline((-1.1, 0.8), (-0.3, -0.9), (0.15, 0.05), (0.45, -0.4), (1.1, 0.8))
_gem = _outline((0, -1), (0.3, -0.3), (1, 0), (0.3, 0.3), (0, 1), (-0.3, 0.3), (-1, 0), (-0.3, -0.3))

# Name, trade, emblem, background, lettering, accent.
BRANDS = (
    ("KORVEL", "FOOTBALL", _ring, 0x0C1A3C, 0xFFFFFF, 0xB6F23A),
    ("ZUVOLTA", "ENERGY", _bolt, 0xFFCE1F, 0x16161C, 0xD8261E),
    ("AERUVIN", "AIRWAYS", _dart, 0xD01F2E, 0xFFFFFF, 0xFFE2A8),
    ("tellumio", "MOBILE", _bars, 0x1260D8, 0xFFFFFF, 0x8FE6FF),
    ("FJORLUND", "WATER", _peak, 0xF2F5F8, 0x0F3E8C, 0x1C9CD8),
    ("quenzabo", "JUICE", _ring, 0xF2701A, 0xFFFFFF, 0x3A1606),
    ("HALVRIK", "MOTORS", _gem, 0x14161A, 0xFFFFFF, 0xFF4A3C),
    ("pixorra", "GAMES", _gem, 0x6228C8, 0xFFFFFF, 0xFFD84A),
)


def _board(name, trade, emblem, background, lettering, accent):
    width, height = (side * OVERSAMPLING for side in SIZE)
    sheen = np.linspace(1.06, 0.88, height)[:, None, None]
    board = picture(np.broadcast_to(rgb(background) * sheen, (height, width, 3)))
    draw = ImageDraw.Draw(board)
    large, small = font("BoldItalic", 230), font("Bold", 124)
    name_width, gap, emblem_width = draw.textlength(name, large), 50, 180
    x = (width - emblem_width - name_width - draw.textlength(trade, small) - 2 * gap) / 2
    emblem(draw, x + emblem_width / 2, height / 2, emblem_width / 2, ink(rgb(accent)))
    x += emblem_width + gap
    draw.text((x, height * 0.8), name, ink(rgb(lettering)), large, anchor="ls")
    draw.text((x + name_width + gap, height * 0.8), trade, ink(rgb(accent)), small, anchor="ls")
    return board.resize(SIZE, Image.BOX)


def adverts():
    sheet = Image.new("RGB", (SIZE[0], SIZE[1] * len(BRANDS)))
    for row, brand in enumerate(BRANDS):
        sheet.paste(_board(*brand), (0, row * SIZE[1]))
    return sheet
