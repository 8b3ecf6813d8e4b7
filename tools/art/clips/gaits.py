"""Walks and runs. A stride begins with the right foot flat under the body, so that any two can be mixed.

The game runs half as fast again as its clock says, so these strides are longer and slower than a stopwatch's.
"""

from dataclasses import dataclass, replace

import numpy as np
from scipy.interpolate import CubicSpline, PchipInterpolator

from clips.rig import BALL_RADIUS, FORWARD, RIGHT, SHIN, THIGH, foot_point, still, turned


def _swing(when, thigh, knee, point, hip_height=0.87):
    """A key of the swinging leg from its joints' angles: (when, how far ahead, how high, the foot's pitch)."""
    shin = thigh - knee
    pitch = point - shin
    ahead = THIGH * np.sin(np.radians(thigh)) + SHIN * np.sin(np.radians(shin))
    height = hip_height - THIGH * np.cos(np.radians(thigh)) - SHIN * np.cos(np.radians(shin))
    _, ankle_height, ankle_ahead = foot_point((pitch, 0, 0))
    return when, ahead - ankle_ahead, height - ankle_height, pitch


@dataclass(frozen=True)
class Gait:
    speed: float  # m/s
    duration: float  # of one stride, which is two steps
    stance: float  # the share of a stride that a foot spends on the ground
    landing: float  # how far ahead of the hips it lands
    roll: tuple  # the foot's pitch as it lands and as it leaves
    swing: tuple  # keys of the foot in the air
    height: float  # of the hips
    bounce: float  # positive dips on the standing leg, as a run does; negative vaults over it, as a walk does
    lean: float
    twist: float  # of the pelvis, which the chest answers
    arms: tuple  # the middle of (swing, raise, twist, elbow)
    pump: tuple  # how far those move either way
    track: float = 0.075  # of each foot from the middle
    push: float = 0.0  # how far a dribbler's touch sends the ball on
    look_down: float = 0.0


WALK = Gait(speed=1.3, duration=1.14, stance=0.58, landing=0.35, roll=(-16, 48),
            swing=((0.3, -0.36, 0.045, 52), (0.58, 0.02, 0.045, 16), (0.85, 0.35, 0.03, -12)),
            height=0.927, bounce=-0.02, lean=4, twist=7, arms=(-3, 13, 14, 28), pump=(22, 0, 4, 12), track=0.085,
            push=0.12)
JOG = Gait(speed=3.0, duration=0.84, stance=0.31, landing=0.28, roll=(-5, 52),
           swing=(_swing(0.2, -20, 56, 22), _swing(0.42, 2, 90, 10), _swing(0.65, 35, 78, 0), _swing(0.86, 39, 32, 0)),
           height=0.915, bounce=0.034, lean=10, twist=8, arms=(-12, 20, 18, 88), pump=(35, -2, 5, 14), push=0.3)
SPRINT = Gait(speed=5.3, duration=0.68, stance=0.235, landing=0.28, roll=(6, 60),
              swing=(_swing(0.17, -30, 52, 30), _swing(0.4, 0, 120, 18), _swing(0.65, 60, 108, 2),
                     _swing(0.86, 54, 46, 0)),
              height=0.905, bounce=0.03, lean=17, twist=10, arms=(-8, 19, 8, 90), pump=(58, -3, 4, 20), track=0.06,
              push=0.42)

# Played backward, a forward stride with low heels is a backpedal.
_LOW_SWING = ((0.25, -0.46, 0.10, 58), (0.52, -0.13, 0.14, 42), (0.8, 0.24, 0.07, 12))
BACK_WALK = replace(WALK, duration=0.9, stance=0.55, landing=0.25, roll=(-6, 34), height=0.92, bounce=-0.01, lean=7,
                    swing=((0.3, -0.28, 0.045, 38), (0.7, 0.14, 0.035, 6)), arms=(2, 14, 15, 45), pump=(14, 0, 3, 8),
                    track=0.11, push=0.0)
BACK_JOG = replace(JOG, speed=2.8, duration=0.64, stance=0.36, landing=0.2, roll=(8, 42), swing=_LOW_SWING,
                   height=0.895,
                   bounce=0.022, lean=9, arms=(-2, 20, 18, 74), pump=(22, 0, 5, 8), track=0.11, push=0.0)
BACK_SPRINT = replace(BACK_JOG, speed=4.8, duration=0.54, stance=0.29, landing=0.28, lean=5, pump=(36, 0, 6, 12),
                      swing=((0.25, -0.52, 0.17, 72), (0.52, -0.14, 0.22, 54), (0.8, 0.34, 0.1, 10)))

SIDE_STEP = Gait(speed=1.3, duration=0.62, stance=0.5, landing=0.2, roll=(10, 16), swing=((0.5, 0.0, 0.06, 18),),
                 height=0.885, bounce=0.014, lean=12, twist=2, arms=(4, 27, 15, 62), pump=(5, 3, 0, 4), track=0.26)
KEEPER_ARMS = (32, 30, 6, 76)
KEEPER_STEP = replace(SIDE_STEP, height=0.82, lean=25, arms=KEEPER_ARMS, track=0.29)
KEEPER_SHUFFLE = replace(KEEPER_STEP, speed=3.0, duration=0.42, stance=0.36, landing=0.22, height=0.84, bounce=0.022,
                         lean=20, swing=((0.5, 0.0, 0.1, 22),))


def dribbling(gait):
    """Over the ball, with the elbows out."""
    swing, lift, twist, elbow = gait.arms
    return replace(gait, lean=gait.lean + 4, look_down=20, arms=(swing, lift + 13, twist + 8, elbow * 0.9),
                   pump=tuple(0.75 * np.array(gait.pump)))


def _foot_path(gait, phases):
    """(ahead, lift, pitch) of a foot that is in the middle of its stance at phase 0."""
    stride = gait.speed * gait.duration
    since_landing = (phases + gait.stance / 2) % 1
    planted = since_landing < gait.stance
    leaving = gait.landing - stride * gait.stance

    share = np.minimum(since_landing / gait.stance, 1)
    pitch = PchipInterpolator((0, 0.25, 0.5, 1), (gait.roll[0], max(gait.roll[0], 0) / 2, 3, gait.roll[1]))(share)
    on_ground = np.stack((gait.landing - stride * since_landing, 0 * share, pitch), axis=-1)

    keys = np.array(((0, leaving, 0, gait.roll[1]), *gait.swing, (1, gait.landing, 0, gait.roll[0])))
    # The foot leaves and meets the ground at much of the ground's own speed.
    drift = -stride * (1 - gait.stance)
    in_air = CubicSpline(keys[:, 0], keys[:, 1:], bc_type=((1, (0.7 * drift, 0.3, 90)), (1, (0.5 * drift, -0.3, 20))))(
        np.maximum(since_landing - gait.stance, 0) / (1 - gait.stance))
    in_air[:, 1] = np.maximum(in_air[:, 1], 0)
    return np.where(planted[:, None], on_ground, in_air)


def _columns(*columns):
    return np.stack(np.broadcast_arrays(*columns), axis=-1).astype(float)


def _dribbled_ball(gait, phases, travel, across):
    """The right foot pokes the ball on just before it lands; the ball slows and he catches up."""
    since_touch = (phases + gait.stance / 2 + 0.07) % 1
    ahead = gait.landing + 0.36 + gait.push * 4 * since_touch * (1 - since_touch)
    return np.outer(ahead, travel) + 0.08 * across + (0, BALL_RADIUS, 0)


def stride(gait, phases, heading=0.0, hips_yaw=0.0):
    """The motion of travelling toward `heading` with the hips turned by `hips_yaw` and the eyes straight ahead."""
    travel, facing = turned((0, heading, 0)).apply(FORWARD), turned((0, hips_yaw, 0))
    across = facing.apply(RIGHT)
    backward = np.dot(travel, facing.apply(FORWARD)) < -0.1
    if backward:
        phases, travel = -phases, -travel
    beat = 2 * np.pi * phases
    sway, scissor = np.cos(beat), np.sin(beat + 0.15)

    motion = still({}, len(phases))
    motion["hips"] = np.outer(0.014 * sway, across) + _columns(0, gait.height - gait.bounce * np.cos(2 * beat), 0)
    motion["pelvis"] = _columns(0.7 * gait.lean + 2, hips_yaw + gait.twist * scissor, -3.5 * sway)
    motion["chest"] = _columns(gait.lean + 40 * gait.bounce * np.cos(2 * beat - 0.8),
                               0.6 * hips_yaw - 1.25 * gait.twist * scissor, 1.5 * sway)
    motion["head"] = _columns(0.25 * gait.lean + gait.look_down + np.cos(2 * beat - 1.4), 0.15 * hips_yaw - scissor, 0)
    for side, sign in (("l", -1), ("r", 1)):
        ahead, lift, pitch = _foot_path(gait, phases + (0.5 if sign < 0 else 0)).T
        motion[side + "foot"] = np.outer(ahead, travel) + sign * gait.track * across + _columns(0, lift, 0)
        motion[side + "ankle"] = _columns(pitch, hips_yaw + sign * (3 + 40 * gait.track), 0)
        motion[side + "arm"] = np.array(gait.arms) + sign * np.outer(scissor, gait.pump)
    if gait.push:
        motion["ball"] = _dribbled_ball(gait, phases, travel, across)
    else:
        motion["ball"][:] = facing.apply((0.05, BALL_RADIUS, 0.6))
    return motion


# For each heading to the right: its name, and the gait and the turn of the hips at each of the three paces.
HEADINGS = {
    0: ("", ((WALK, 0), (JOG, 0), (SPRINT, 0))),
    45: ("Fore{}", ((WALK, 32), (JOG, 36), (SPRINT, 40))),
    90: ("{}", ((SIDE_STEP, 14), (JOG, 68), (SPRINT, 76))),
    135: ("Back{}", ((BACK_WALK, -28), (BACK_JOG, -32), (BACK_SPRINT, -36))),
    180: ("Back", ((BACK_WALK, 0), (BACK_JOG, 0), (BACK_SPRINT, 0))),
}
PACES = ("Walk", "Jog", "Sprint")


def all_gaits():
    """Each as (name, gait, heading, turn of the hips)."""
    for heading, (suffix, paces) in HEADINGS.items():
        for side, sign in (("Right", 1), ("Left", -1))[:2 if "{}" in suffix else 1]:
            for pace, (gait, hips_yaw) in zip(PACES, paces):
                yield pace + suffix.format(side), gait, sign * heading, sign * hips_yaw
            yield "KeeperStep" + suffix.format(side), KEEPER_STEP, sign * heading, 0
    for pace, gait in zip(PACES, (WALK, JOG, SPRINT)):
        yield "Dribble" + pace, dribbling(gait), 0, 0
    for side, heading in (("Right", 90), ("Left", -90)):
        yield "KeeperShuffle" + side, KEEPER_SHUFFLE, heading, 0
