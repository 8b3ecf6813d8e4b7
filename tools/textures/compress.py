#!/usr/bin/env python3
"""Makes a picture's GPU-compressed copy: every mipmap level, ETC2 (with EAC alpha where any pixel is see-through),
in a KTX file that the game reads instead of the PNG where the graphics driver takes ETC2.

Usage: compress.py PICTURE.png OUT.ktx
"""
import struct
import sys

import numpy as np
from PIL import Image

import etc2

KTX_IDENTIFIER = b'\xabKTX 11\xbb\r\n\x1a\n'
GL_RGB, GL_RGBA = 0x1907, 0x1908
GL_COMPRESSED_RGB8_ETC2, GL_COMPRESSED_RGBA8_ETC2_EAC = 0x9274, 0x9278


def half(picture):
    """Each channel on its own: the driver does not weigh colours by their alpha, and neither does the game's art."""
    size = (max(picture.width // 2, 1), max(picture.height // 2, 1))
    return Image.merge(picture.mode, [band.resize(size, Image.BOX) for band in picture.split()])


def mipmaps(picture):
    """The picture and each half-sized level below it, down to a single pixel, as the driver would make them."""
    levels = [picture]
    while max(levels[-1].size) > 1:
        levels.append(half(levels[-1]))
    return levels


def ktx(levels, has_alpha):
    width, height = levels[0].size
    internal, base = (GL_COMPRESSED_RGBA8_ETC2_EAC, GL_RGBA) if has_alpha else (GL_COMPRESSED_RGB8_ETC2, GL_RGB)
    header = KTX_IDENTIFIER + struct.pack('<13I', 0x04030201, 0, 1, 0, internal, base, width, height, 0, 0, 1,
                                          len(levels), 0)
    body = b''
    for level in levels:
        blocks = etc2.encode(np.asarray(level))
        body += struct.pack('<I', len(blocks)) + blocks
    return header + body


def main():
    source, target = sys.argv[1:3]
    picture = Image.open(source).convert('RGBA')
    has_alpha = picture.getextrema()[3][0] < 255
    if not has_alpha:
        picture = picture.convert('RGB')
    with open(target, 'wb') as output:
        output.write(ktx(mipmaps(picture), has_alpha))


if __name__ == '__main__':
    main()
