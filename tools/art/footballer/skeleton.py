"""The footballer's skeleton, shared by the mesh and the clips: a 1.75 m athlete in a relaxed A-pose.

Positions are in the game's space: metres, y up, facing +z with the right hand at +x. (`gltf.py` mirrors x when it
writes and the game's loader mirrors it back.) No bone is rotated at rest, so every bone's axes are the model's. The
palms face the thighs, thumbs forward; the soles rest on y = 0.
"""

from typing import NamedTuple, Optional

import numpy as np

HEIGHT = 1.75


class Bone(NamedTuple):
    name: str
    parent: Optional[str]
    position: np.ndarray  # of the joint that the bone turns about, in the model's space


_TRUNK = [
    ("Hips", None, (0.0, 0.960, 0.000)),
    ("Spine", "Hips", (0.0, 1.070, -0.005)),
    ("Chest", "Spine", (0.0, 1.230, -0.010)),
    ("Neck", "Chest", (0.0, 1.470, -0.020)),
    ("Head", "Neck", (0.0, 1.565, 0.000)),
]

# The right side; the left is its mirror image.
_LIMBS = [
    ("Shoulder", "Chest", (0.035, 1.430, -0.010)),
    ("UpperArm", "Shoulder", (0.185, 1.415, -0.015)),
    ("LowerArm", "UpperArm", (0.345, 1.185, -0.025)),
    ("Hand", "LowerArm", (0.480, 0.985, 0.015)),
    ("UpperLeg", "Hips", (0.090, 0.910, 0.000)),
    ("LowerLeg", "UpperLeg", (0.105, 0.495, 0.010)),
    ("Foot", "LowerLeg", (0.120, 0.080, -0.020)),
    ("Toes", "Foot", (0.120, 0.025, 0.115)),
]

# Where the bones without a child end.
_TIPS = {"Hand": (0.575, 0.840, 0.040), "Toes": (0.120, 0.025, 0.185)}

SIDES = {"Left": -1.0, "Right": 1.0}


def _on_side(side, position):
    return np.array(position) * (SIDES[side], 1.0, 1.0)


def _limb_bones(side):
    trunk = {name for name, _, _ in _TRUNK}
    return [Bone(side + name, parent if parent in trunk else side + parent, _on_side(side, position))
            for name, parent, position in _LIMBS]


# Parents come before their children.
BONES = [Bone(name, parent, np.array(position)) for name, parent, position in _TRUNK]
BONES += _limb_bones("Left") + _limb_bones("Right")

INDEX = {bone.name: index for index, bone in enumerate(BONES)}
REST = {bone.name: bone.position for bone in BONES}
TIPS = {side + name: _on_side(side, position) for side in SIDES for name, position in _TIPS.items()}
TIPS["Head"] = np.array((0.0, HEIGHT, 0.010))
