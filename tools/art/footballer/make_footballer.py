#!/usr/bin/env python3
"""Makes the footballer: Models/Footballer.glb, his pictures, and the kit masks with their previews."""

import sys
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.append(str(Path(__file__).resolve().parents[1]))

import body
import hair
import head
import mesh
import paint
import skeleton
import skinning
from body import Part, Piece
from gltf import ASSETS, Gltf
from preview import Preview
from surface import smoothstep


def add_mesh(model, name, shape, red, green):
    joints, weights = skinning.strongest_four(shape.weights)
    colours = np.column_stack((red, green, np.ones((len(red), 2))))
    model.add_mesh(name, shape.positions, shape.triangles, shape.normals, shape.uvs, colours, joints, weights)
    print(f"{name}: {len(shape.triangles)} triangles")


def add_body(model, name, shape):
    """A vertex's red is its part in eighths, its green how much light reaches it."""
    add_mesh(model, name, shape, shape.parts / 8.0, mesh.openness(shape))


def add_hair(model, name, surfaces, cover=None):
    """A vertex's red is how fully hair hides the skin, its green how much light reaches it.

    `cover` thins out the first surface, the one on the scalp."""
    shape = mesh.assemble([Piece(surface, index, "Head") for index, surface in enumerate(surfaces)])
    thickness = np.where(shape.parts == 0, cover(shape.positions), 1.0) if cover else np.ones(len(shape.parts))
    height = smoothstep(0.0, 0.02, head.distance(shape.positions))
    add_mesh(model, name, shape, thickness, 0.78 + 0.22 * height)


def make_model(figure, flag):
    model = Gltf()
    model.add_skeleton(skeleton.BONES)
    add_body(model, "Body", figure)
    add_body(model, "BodyLight", mesh.assemble(body.pieces(light=True)))
    add_body(model, "Flag", flag)
    for name, style in hair.STYLES.items():
        add_hair(model, name, hair.hair(style, light=False), style.cover)
        add_hair(model, name + "Light", hair.hair(style, light=True), style.cover)
    for name, surfaces in hair.beards().items():
        add_hair(model, name, surfaces)
    model.save(ASSETS / "Models/Footballer.glb")


def save_picture(path, values):
    path = ASSETS / "Pictures" / path
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(np.round(np.clip(values, 0.0, 1.0) * 255.0).astype(np.uint8)).save(path, optimize=True)


def make_pictures(canvas):
    details = paint.details(canvas)
    save_picture("Footballer/Details.png", details)
    save_picture("Footballer/Hair.png", paint.hair_strands())
    preview = Preview(details)
    for pattern in paint.PATTERNS:
        mask = paint.kit_mask(canvas, pattern)
        save_picture(f"Kits/{pattern}.png", mask)
        if pattern != "Referee":
            save_picture(f"Kits/{pattern}Preview.png", preview.of(mask))


def main():
    figure, flag = body.pieces(), body.flag()
    make_model(mesh.assemble(figure), mesh.assemble(flag))
    # The linings borrow texels from another piece.
    make_pictures(paint.Canvas(mesh.assemble([piece for piece in figure + flag if piece.part != Part.LINING])))


if __name__ == "__main__":
    main()
