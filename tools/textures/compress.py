#!/usr/bin/env python3
"""Makes a picture's GPU-compressed copies, every mipmap level of each, in KTX files that the game reads instead of the
PNG where the graphics driver keeps that format compressed:

- ETC2 (with EAC alpha where any pixel is see-through), which every phone's OpenGL ES 3 reads, by our own encoder;
- ASTC, which most newer phones read, by Debian's astcenc: 6×6 pixels a block, or 4×4 where there is alpha.

Usage: compress.py PICTURE.png OUT_ETC2.ktx OUT_ASTC.ktx [ASTCENC]
"""
import os
import struct
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

import etc2

KTX_IDENTIFIER = b'\xabKTX 11\xbb\r\n\x1a\n'
GL_RGB, GL_RGBA = 0x1907, 0x1908
GL_COMPRESSED_RGB8_ETC2, GL_COMPRESSED_RGBA8_ETC2_EAC = 0x9274, 0x9278
GL_COMPRESSED_RGBA_ASTC_4x4, GL_COMPRESSED_RGBA_ASTC_6x6 = 0x93B0, 0x93B4
ASTC_HEADER_SIZE = 16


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


def ktx(size, internal, base, levels):
    """A KTX file of already compressed levels."""
    header = KTX_IDENTIFIER + struct.pack('<13I', 0x04030201, 0, 1, 0, internal, base, size[0], size[1], 0, 0, 1,
                                          len(levels), 0)
    return header + b''.join(struct.pack('<I', len(level)) + level for level in levels)


def astc_blocks(level, block, folder, astcenc):
    """One level through astcenc, without the header of its own file format."""
    source, target = os.path.join(folder, 'level.png'), os.path.join(folder, 'level.astc')
    level.save(source)
    subprocess.run([astcenc, '-cl', source, target, block, '-medium', '-silent'], check=True)
    with open(target, 'rb') as compressed:
        return compressed.read()[ASTC_HEADER_SIZE:]


def main():
    source, etc2_target, astc_target = sys.argv[1:4]
    astcenc = sys.argv[4] if len(sys.argv) > 4 else 'astcenc'
    picture = Image.open(source).convert('RGBA')
    has_alpha = picture.getextrema()[3][0] < 255
    if not has_alpha:
        picture = picture.convert('RGB')
    levels = mipmaps(picture)
    base = GL_RGBA if has_alpha else GL_RGB

    etc2_format = GL_COMPRESSED_RGBA8_ETC2_EAC if has_alpha else GL_COMPRESSED_RGB8_ETC2
    with open(etc2_target, 'wb') as output:
        output.write(ktx(picture.size, etc2_format, base, [etc2.encode(np.asarray(level)) for level in levels]))

    astc_format, block = (GL_COMPRESSED_RGBA_ASTC_4x4, '4x4') if has_alpha else (GL_COMPRESSED_RGBA_ASTC_6x6, '6x6')
    with tempfile.TemporaryDirectory() as folder, open(astc_target, 'wb') as output:
        output.write(ktx(picture.size, astc_format, base, [astc_blocks(level, block, folder, astcenc) for level in levels]))


if __name__ == '__main__':
    main()
