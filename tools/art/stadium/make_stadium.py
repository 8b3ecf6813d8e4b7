#!/usr/bin/python3
"""Writes the stadium's model and pictures, and the balls' pictures, into assets/."""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1]))

import balls
import turf
from adverts import adverts
from bowl import Bowl
from crowd import crowd
from gltf import ASSETS, Gltf

PICTURES = {
    "Stadium/Adverts": adverts,
    "Stadium/BodyShadow": turf.body_shadow,
    "Stadium/Crowd": crowd,
    "Stadium/Grass": turf.grass,
    "Stadium/KickMark": turf.kick_mark,
    "Stadium/TackleMark": turf.tackle_mark,
    "Stadium/Wear": turf.wear,
    "Balls/Classic": balls.classic,
    "Balls/Ribbon": balls.ribbon,
    "Balls/Winter": balls.winter,
}


def main():
    for name, paint in PICTURES.items():
        path = ASSETS / "Pictures" / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        paint().save(path, optimize=True)
    model = Gltf()
    Bowl().write(model)
    model.save(ASSETS / "Models/Stadium.glb")


if __name__ == "__main__":
    main()
