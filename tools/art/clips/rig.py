"""Turns an animator's controls into bone rotations.

A pose is a dictionary of controls; a motion is the same with one row for each frame. Lengths are metres in the model's
space (x right, y up, z forward). Angles are degrees, and a triple of them is (pitch forward, yaw right, roll right).

    hips                     where the hips are
    pelvis, chest, head      how each is turned in the model's space, not within its parent
    lfoot, rfoot             the point of the sole under the ankle, as if the foot lay flat
    lankle, rankle           how the foot is turned: it rolls over the toes or the heel, which stay where they are
    larm, rarm               (swing forward, raise sideways, twist inward, bend the elbow), within the chest
    lhand, rhand             (x, y, z, weight): a point that the wrist reaches for instead
    lwrist, rwrist           (bend toward the palm, turn the palm backward)
    ball                     the ball that he plays
    held                     (x, y, z, weight): the ball in his hands, when it is not simply at his chest
    turn                     a yaw of the whole body, but not of the ball
"""

import numpy as np
from scipy.interpolate import CubicHermiteSpline, PchipInterpolator
from scipy.spatial.transform import Rotation

from footballer.skeleton import BONES, REST, SIDES, TIPS

BALL_RADIUS = 0.125  # at the model's scale, which the game enlarges a little
THIGH = np.linalg.norm(REST["RightLowerLeg"] - REST["RightUpperLeg"])
SHIN = np.linalg.norm(REST["RightFoot"] - REST["RightLowerLeg"])

# Bones without skin that show the game where to carry the ball.
BALL_AT_FEET = np.array((0.08, BALL_RADIUS, 0.44))
BALL_AT_CHEST = np.array((0.0, -0.07, 0.27))
BALL_OVER_HEAD = np.array((0.0, 1.90, -0.04))
ANCHORS = [("BallAtFeet", None, BALL_AT_FEET), ("BallInHands", None, REST["Chest"] + BALL_AT_CHEST),
           ("BallOverHead", None, BALL_OVER_HEAD)]

RIGHT, UP, FORWARD = np.eye(3)

# Points of a flat foot, from the sole under the ankle.
_ANKLE = np.array((0.0, REST["RightFoot"][1], 0.0))
_TOE_JOINT = np.array((0.0, 0.0, REST["RightToes"][2] - REST["RightFoot"][2]))
_HEEL = np.array((0.0, 0.0, -0.055))

STAND = dict(
    hips=(0, 0.945, 0), pelvis=(2, 0, 0), chest=(3, 0, 0), head=(2, 0, 0),
    lfoot=(-0.16, 0, 0.02), rfoot=(0.16, 0, -0.04), lankle=(0, -9, 0), rankle=(0, 11, 0),
    larm=(-4, 15, 22, 27), rarm=(-4, 15, 22, 27), lwrist=(8, 10), rwrist=(8, 10),
    lhand=(0, 0, 0, 0), rhand=(0, 0, 0, 0),
    ball=BALL_AT_FEET, held=(0, 0, 0, 0), turn=(0,))


def both_arms(*arm):
    return dict(larm=arm, rarm=arm)


def keyed(times, keys):
    """The motion through `keys`, a list of (time, pose). Each control passes only through the keys that name it."""
    motion = {}
    for control, default in STAND.items():
        values = {time: pose[control] for time, pose in keys if control in pose}
        values = {times[0]: default, times[-1]: default, **values}
        moments = sorted(values)
        points = np.array([values[t] for t in moments], float)
        # These slopes never overshoot a key, so a foot that is keyed twice in one place stays planted.
        slopes = PchipInterpolator(moments, points)(moments, 1)
        slopes[[0, -1]] = 0
        motion[control] = CubicHermiteSpline(moments, points, slopes)(times)
    return motion


def still(pose, frames):
    return {control: np.tile(np.array(value, float), (frames, 1)) for control, value in {**STAND, **pose}.items()}


def frame(motion, index):
    return {control: values[index] for control, values in motion.items()}


def mirrored(motion):
    """The same motion with left and right changed over."""
    place, angles = (-1, 1, 1), (1, -1, -1)
    signs = dict(hips=place, ball=place, foot=place, pelvis=angles, chest=angles, head=angles, ankle=angles,
                 hand=(*place, 1), held=(*place, 1), turn=-1, arm=1, wrist=1)
    other = {"l": "r", "r": "l"}
    return {control: values * signs[control] if control in signs
            else motion[other[control[0]] + control[1:]] * signs[control[1:]] for control, values in motion.items()}


def turned(angles):
    pitch, yaw, roll = np.asarray(angles, float).T
    return Rotation.from_euler("YXZ", np.stack((yaw, pitch, -roll), axis=-1), degrees=True)


def _about(axis, degrees):
    return Rotation.from_rotvec(np.radians(degrees)[..., None] * axis)


def _unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


def _between(first, second, share):
    return first * Rotation.from_rotvec((first.inv() * second).as_rotvec() * share)


def foot_point(ankle_angles, point=_ANKLE):
    """Where a point of the foot stands, seen from the foot's control, once the foot is turned."""
    angles = np.asarray(ankle_angles, float)
    pivot = np.where(angles[..., :1] > 0, _TOE_JOINT, _HEEL)
    return turned(angles * (0, 1, 0)).apply(pivot) + turned(angles).apply(point - pivot)


def _aim(rest_direction, rest_hinge, direction, hinge):
    """The rotation that lays a bone along `direction` with its joint's axis along `hinge`."""
    def axes(along, across):
        along = _unit(along)
        third = _unit(np.cross(along, across))
        return Rotation.from_matrix(np.stack((along, np.cross(third, along), third), axis=-1))
    return axes(direction, hinge) * axes(rest_direction, rest_hinge).inv()


class _Solver:
    """Works out each bone's rotation in the model's space, from the hips outward."""

    def __init__(self, motion):
        self.motion = motion
        self.parents = {bone.name: bone.parent for bone in BONES}
        pelvis, chest, head = (turned(motion[part]) for part in ("pelvis", "chest", "head"))
        self.rotations = {"Hips": pelvis, "Spine": _between(pelvis, chest, 0.5), "Chest": chest,
                          "Neck": _between(chest, head, 0.45), "Head": head}
        for side in SIDES:
            self._leg(side)
            self._arm(side)

    def position(self, bone):
        parent = self.parents[bone]
        if parent is None:
            return self.motion["hips"]
        return self.position(parent) + self.rotations[parent].apply(REST[bone] - REST[parent])

    def _control(self, side, name):
        return self.motion[side[0].lower() + name]

    def _limb(self, bones, goal, hinge, rest_hinge, bend):
        """Two-bone IK; `bend` is 1 for a joint that points forward, like a knee, and -1 for an elbow."""
        upper, lower = REST[bones[1]] - REST[bones[0]], REST[bones[2]] - REST[bones[1]]
        a, b = np.linalg.norm(upper), np.linalg.norm(lower)
        way = goal - self.position(bones[0])
        along = _unit(way)
        reach = np.clip(np.linalg.norm(way, axis=-1, keepdims=True), 0.1, 0.998 * (a + b))
        outward = _unit(np.cross(along, hinge))
        hinge = np.cross(outward, along)
        share = (a * a - b * b + reach * reach) / (2 * reach)
        joint = along * share + outward * bend * np.sqrt(np.maximum(a * a - share * share, 0))
        self.rotations[bones[0]] = _aim(upper, rest_hinge, joint, hinge)
        self.rotations[bones[1]] = _aim(lower, rest_hinge, along * reach - joint, hinge)

    def _leg(self, side):
        sole, angles = self._control(side, "foot"), self._control(side, "ankle")
        foot = turned(angles)
        hinge = 0.65 * foot.apply(RIGHT) + 0.35 * self.rotations["Hips"].apply(RIGHT)
        self._limb([side + "UpperLeg", side + "LowerLeg", side + "Foot"], sole + foot_point(angles), hinge, RIGHT, 1)
        self.rotations[side + "Foot"] = foot
        # The toes lie flat on the ground while the heel lifts.
        pressed = np.clip(1 - sole[:, 1] / 0.07, 0, 1)
        self.rotations[side + "Toes"] = foot * _about(RIGHT, -np.clip(angles[:, 0], 0, 65) * pressed)

    def _arm(self, side):
        sign, chest = SIDES[side], self.rotations["Chest"]
        bones = [side + "UpperArm", side + "LowerArm", side + "Hand"]
        upper, lower = REST[bones[1]] - REST[bones[0]], REST[bones[2]] - REST[bones[1]]
        swing, lift, twist, elbow = self._control(side, "arm").T
        arm = _about(RIGHT, -swing) * _about(FORWARD, sign * lift) * _about(UP, -sign * twist)

        # The shoulder follows an arm that goes up or forward.
        pointing = arm.apply(-UP)
        shrug = 20 * np.clip(pointing[:, 1] + 0.35, 0, 1) - 2
        hunch = 10 * pointing[:, 2]
        self.rotations[side + "Shoulder"] = chest * _about(FORWARD, sign * shrug) * _about(UP, -sign * hunch)

        forearm = arm * _about(RIGHT, -elbow)
        wrist = self.position(bones[0]) + chest.apply(
            pointing * np.linalg.norm(upper) + forearm.apply(-UP) * np.linalg.norm(lower))
        goal = self._control(side, "hand")
        rest_hinge = _unit(np.cross(FORWARD, upper))
        self._limb(bones, wrist + (goal[:, :3] - wrist) * goal[:, 3:], (chest * arm).apply(RIGHT), rest_hinge, -1)

        self._share_twist(side, _unit(upper))
        self._hand(side, _unit(lower))

    def _hand(self, side, along):
        sign, bone = SIDES[side], side + "Hand"
        bend, roll = self._control(side, "wrist").T
        free = self.rotations[side + "LowerArm"] * _about(along, sign * roll) * _about(FORWARD, -sign * bend)
        # A hand that is leant on lies flat, with the fingers forward and a little outward.
        flat = _aim(TIPS[bone] - REST[bone], -sign * RIGHT, FORWARD + sign * 0.6 * RIGHT, -UP)
        leaning = self._control(side, "hand")[:, 3] * np.clip(1.25 - self.position(bone)[:, 1] / 0.25, 0, 1)
        self.rotations[bone] = _between(free, flat, leaning[:, None])

    def _share_twist(self, side, along):
        """Leaves half of the upper arm's twist to the elbow: all of it would wring the shoulder of a raised arm."""
        sign, arm = SIDES[side], self.rotations[side + "UpperArm"]
        quaternion = (self.rotations[side + "Shoulder"].inv() * arm).as_quat()
        twist = sign * np.degrees(2 * np.arctan2(quaternion[:, :3] @ along, quaternion[:, 3]))
        twist = (twist + 240) % 360 - 240  # an arm swung overhead turns past -180
        self.rotations[side + "UpperArm"] = arm * _about(along, -sign * twist / 2)


def _continuous(quaternions):
    """Picks the sign of each quaternion that lies nearest the one before it."""
    flips = np.sign(np.sum(quaternions[1:] * quaternions[:-1], axis=1) + 1e-9)
    return quaternions * np.cumprod(np.append(1, flips))[:, None]


def solve(motion):
    """The rotations and translations of the bones and anchors, each within its parent."""
    solver = _Solver(motion)
    world, turn = solver.rotations, _about(UP, motion["turn"][:, 0])
    rotations = {name: world[parent].inv() * world[name] if parent else turn * world[name] for name, parent, _ in BONES}
    rotations["BallInHands"] = turn * world["Chest"]

    at_chest, held = solver.position("Chest") + world["Chest"].apply(BALL_AT_CHEST), motion["held"]
    in_hands = at_chest + (held[:, :3] - at_chest) * held[:, 3:]
    in_hands[:, 1] = np.maximum(in_hands[:, 1], BALL_RADIUS)
    translations = {"Hips": turn.apply(motion["hips"]), "BallAtFeet": motion["ball"],
                    "BallInHands": turn.apply(in_hands)}
    return {name: _continuous(rotation.as_quat()) for name, rotation in rotations.items()}, translations
