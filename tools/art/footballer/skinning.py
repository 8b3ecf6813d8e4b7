"""Bone weights as one function of position, so layers that overlap (thigh, shorts, shirt) bend alike."""

import numpy as np

from skeleton import BONES, INDEX, REST, SIDES
from surface import smoothstep, unit


def _past_joint(points, parent, joint, reach):
    """0 well before a joint along the bone that leads to it, 1 well past it."""
    return smoothstep(-reach, reach, (points - REST[joint]) @ unit(REST[joint] - REST[parent]))


def _share_along(weights, share, bones, handovers):
    """Spreads `share` over a chain of bones; each handover is the part that passes on to the next bone."""
    for bone, handover in zip(bones, [*handovers, 0.0]):
        weights[:, INDEX[bone]] += share * (1.0 - handover)
        share = share * handover


def _arm_share(outward, y):
    """The border runs down through the shoulder, then between the sleeve and the ribs, where it must be sharp."""
    border = np.interp(y, (0.9, 1.1, 1.30, 1.47), (0.30, 0.235, 0.183, 0.178))
    softness = np.interp(y, (1.25, 1.31, 1.42), (0.014, 0.040, 0.060))
    return smoothstep(border - softness, border + softness, outward)


def _leg_share(outward, y, z):
    # The buttocks stay with the hips further down than the front of the thigh does.
    top = np.interp(z, (-0.12, 0.10), (0.95, 1.0))
    softness = np.interp(y, (0.76, 0.84, 0.95), (0.004, 0.05, 0.08))
    return smoothstep(top, top - 0.19, y) * smoothstep(-softness, softness, outward)


def bending(points):
    """A row of weights for each point, a column for each bone."""
    x, y, z = points.T
    weights = np.zeros((len(points), len(BONES)))
    for side, sign in SIDES.items():
        arm = _arm_share(x * sign, y)
        bones = [side + bone for bone in ("UpperArm", "LowerArm", "Hand")]
        elbow, wrist = _past_joint(points, *bones[:2], 0.05), _past_joint(points, *bones[1:], 0.025)
        _share_along(weights, arm, bones, (elbow, wrist))
        collarbone = smoothstep(0.05, 0.16, x * sign) * smoothstep(1.28, 1.42, y)
        weights[:, INDEX[side + "Shoulder"]] = (1.0 - arm) * collarbone
        leg = _leg_share(x * sign, y, z) * (1.0 - arm)
        _share_along(weights, leg, [side + bone for bone in ("UpperLeg", "LowerLeg", "Foot", "Toes")],
                     (smoothstep(0.555, 0.435, y), smoothstep(0.145, 0.075, y), smoothstep(0.085, 0.14, z)))
    _share_along(weights, 1.0 - weights.sum(axis=1), ("Hips", "Spine", "Chest", "Neck", "Head"),
                 (smoothstep(0.98, 1.13, y), smoothstep(1.13, 1.30, y), smoothstep(1.485, 1.545, y),
                  smoothstep(1.53, 1.59, y)))
    return weights


def rigid(points, bone):
    return np.tile(np.eye(len(BONES))[INDEX[bone]], (len(points), 1))


def strongest_four(weights):
    """(joints, weights) as a glTF skin takes them, the strongest first."""
    joints = np.argsort(-weights, axis=1, kind="stable")[:, :4]
    kept = np.take_along_axis(weights, joints, axis=1)
    kept[kept < 0.01] = 0.0
    return np.where(kept > 0.0, joints, 0), kept / kept.sum(axis=1, keepdims=True)
