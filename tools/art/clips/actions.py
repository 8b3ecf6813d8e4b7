"""Standing about, going to ground and getting up, keeping goal, and what a goal does to a man."""

from dataclasses import replace

import numpy as np
from scipy.interpolate import PchipInterpolator

from clips import gaits
from clips.kicks import RUN_UP, THROW_STANCE
from clips.rig import BALL_RADIUS, STAND, both_arms, frame, turned


def _loop(pose, duration, *keys):
    return [(0, pose), *keys, (duration, pose)]


def idle():
    """He gets his breath back and shifts his weight from foot to foot."""
    left = dict(STAND, hips=(-0.03, 0.943, 0), pelvis=(2, 3, 2.5))
    breaths = [(time, dict(chest=(1.5, 0, roll), **both_arms(-6, 17, 22, 30)) if index % 2 == 0 else
                dict(chest=(5, 0, roll), **both_arms(-2, 14, 22, 25)))
               for index, (time, roll) in enumerate(((1, -1.5), (2, 0), (3, 1.5), (4, 1), (5, -0.5)))]
    return _loop(left, 6, (1.8, dict(hips=(-0.025, 0.94, 0.01), pelvis=(3, 2, 2))),
                 (3.0, dict(hips=(0.03, 0.943, -0.005), pelvis=(2, -2, -2.5))),
                 (4.8, dict(hips=(0.025, 0.94, 0), pelvis=(3, -1, -2))), *breaths)


READY = dict(STAND, hips=(0, 0.895, -0.03), pelvis=(11, 8, 0), chest=(13, 3, 0), head=(2, 0, 0),
             lfoot=(-0.21, 0, 0.09), rfoot=(0.21, 0, -0.11), lankle=(3, -8, 0), rankle=(10, 20, 0),
             larm=(6, 22, 20, 60), rarm=(-4, 22, 20, 64))


def _on_his_toes(pose):
    """Rocking from foot to foot, about to go."""
    def rocked(side, rise):
        swing = np.array((5 * side, 0, 0, 4 * side))
        return dict(hips=np.add(pose["hips"], (0.03 * side, rise, -0.015 * side)),
                    chest=np.add(pose["chest"], (-80 * rise, 3 * side, -2 * side)),
                    larm=pose["larm"] + swing, rarm=pose["rarm"] - swing)
    return _loop({**pose, **rocked(-1, -0.008)}, 2.4, (0.6, rocked(0, 0.012)), (1.2, rocked(1, -0.008)),
                 (1.8, rocked(0, 0.012)))


def ready():
    return _on_his_toes(READY)


def over_the_ball():
    return _on_his_toes(dict(READY, chest=(17, 3, 0), head=(18, 0, 0), larm=(6, 34, 24, 52), rarm=(-8, 32, 24, 56)))


def throw_in_idle():
    return _loop(THROW_STANCE, 3, (1.5, dict(hips=(0.012, 0.935, 0.02), chest=(-7, 0, -1))))


KEEPER_STANCE = dict(STAND, hips=(0, 0.80, -0.08), pelvis=(24, 0, 0), chest=(27, 0, 0), head=(2, 0, 0),
                     lfoot=(-0.27, 0, 0), rfoot=(0.27, 0, 0), lankle=(8, -15, 0), rankle=(8, 15, 0),
                     lwrist=(-15, 30), rwrist=(-15, 30), **both_arms(*gaits.KEEPER_ARMS))

KNEELING = dict(hips=(0, 0.47, -0.14), pelvis=(42, 10, 0), lfoot=(-0.25, 0, 0.04), lankle=(0, -18, 0),
                rfoot=(0.33, 0, -0.5), rankle=(74, -14, 0))


def keeper_stance():
    """Crouched and bouncing on his toes."""
    def risen(x):
        return dict(hips=(x, 0.825, -0.07), lankle=(15, -15, 0), rankle=(15, 15, 0), **both_arms(29, 32, 6, 71))
    return _loop(KEEPER_STANCE, 1.8, (0.45, risen(0.015)), (0.9, KEEPER_STANCE), (1.35, risen(-0.015)))


def _on_ground(side, x, z, weight=1):
    return {side + "hand": (x, 0.05, z, weight), side + "wrist": (-30 * weight, 80 * weight)}


def slide():
    """Right leg out, left leg folded under, down on the left hand; he gets up over the folded leg."""
    down = dict(hips=(0, 0.17, 0.12), pelvis=(-52, -14, -26), chest=(-34, -8, -20), head=(10, 0, -4),
                rfoot=(0.14, 0.03, 1.03), rankle=(-42, -12, -24), lfoot=(0.12, 0.05, 0.40), lankle=(10, 62, -80),
                larm=(-48, 36, 0, 20), rarm=(58, 62, 0, 44), **_on_ground("l", -0.47, -0.24))
    return [(0, dict(frame(gaits.stride(RUN_UP, np.array([0.7])), 0), lhand=(-0.45, 0.5, -0.1, 0))),
            (0.13, dict(hips=(0, 0.56, 0.06), pelvis=(-24, -8, -12), chest=(-10, -4, -10), rfoot=(0.1, 0.14, 0.74),
                        rankle=(-30, 0, 0), lfoot=(-0.04, 0.05, 0.12), lankle=(24, 10, -30), larm=(-30, 46, 0, 24),
                        rarm=(40, 50, 0, 50), lhand=(-0.47, 0.3, -0.15, 0.3))),
            (0.28, down),
            (0.55, dict(down, hips=(0, 0.15, 0.18), chest=(-40, -12, -24), rfoot=(0.04, 0.02, 1.10),
                        rarm=(74, 58, 0, 36))),
            (0.85, dict(down, chest=(-14, -10, -18), pelvis=(-38, -14, -22), rfoot=(0.12, 0.02, 0.84),
                        rarm=(44, 30, 10, 50))),
            (1.2, dict(hips=(-0.08, 0.46, -0.04), pelvis=(14, -16, -14), chest=(42, -16, -20), head=(14, 0, 0),
                       rfoot=(0.16, 0, 0.26), rankle=(0, 10, 0), lfoot=(-0.06, 0.01, -0.26), lankle=(50, -6, -18),
                       larm=(30, 30, 0, 20), rarm=(30, 20, 20, 66), **_on_ground("l", -0.47, -0.05, 0.5))),
            (1.52, dict(hips=(0.02, 0.76, 0.04), pelvis=(26, -6, 0), chest=(34, -4, 0), rfoot=(0.16, 0, 0.26),
                        lfoot=(-0.12, 0.01, -0.26), lankle=(42, -12, 0), larm=(10, 20, 10, 44),
                        **_on_ground("l", -0.4, 0, 0))),
            (1.68, dict(lfoot=STAND["lfoot"], lankle=STAND["lankle"], rfoot=(0.16, 0, 0.26))),
            (1.8, dict(rfoot=(0.15, 0.05, 0.1))), (1.95, {})]


def fall():
    """His legs are taken: he pitches onto his front, lies a moment, and pushes himself up by way of one knee."""
    hands = {**_on_ground("l", -0.33, 0.62), **_on_ground("r", 0.33, 0.62)}
    prone = dict(hands, hips=(0, 0.15, 0.15), pelvis=(86, 0, 0), chest=(78, 0, 0), head=(56, 14, 0),
                 lfoot=(-0.17, 0.01, -0.98), rfoot=(0.15, 0.02, -0.99), lankle=(110, -9, 0), rankle=(115, 11, 0),
                 **both_arms(20, 52, 0, 110))
    off_ground = {**_on_ground("l", -0.33, 0.62, 0), **_on_ground("r", 0.33, 0.62, 0)}
    return [(0, dict(off_ground, chest=(14, 0, 0))),
            (0.16, dict(off_ground, hips=(0, 0.88, 0.06), pelvis=(42, 8, 4), chest=(40, 10, 6), head=(6, 0, 0),
                        lfoot=(-0.14, 0.12, -0.52), rfoot=(0.12, 0.4, -0.66), lankle=(76, -9, 0), rankle=(110, 11, 0),
                        larm=(84, 46, 0, 34), rarm=(60, 58, 0, 40))),
            (0.36, dict(hands, hips=(0, 0.50, 0.10), pelvis=(84, 4, 6), chest=(80, 4, 4), head=(40, 0, 0),
                        lfoot=(-0.18, 0.42, -0.96), rfoot=(0.16, 0.68, -0.84), lankle=(136, -9, 0), rankle=(165, 11, 0),
                        **both_arms(84, 30, 0, 40))),
            (0.52, dict(prone, hips=(0, 0.14, 0.13), chest=(86, 0, 0), lfoot=(-0.18, 0.30, -0.98),
                        rfoot=(0.16, 0.5, -0.94), lankle=(160, -9, 0), rankle=(178, 11, 0))),
            (0.66, dict(hips=(0, 0.19, 0.15))), (0.9, prone), (1.45, dict(prone, chest=(82, 0, 0), head=(76, 6, 0))),
            (1.95, dict(hands, hips=(0, 0.53, -0.04), pelvis=(76, 0, 0), chest=(86, 0, 0), head=(66, 0, 0),
                        lfoot=(-0.15, 0, -0.80), rfoot=(0.14, 0, -0.80), lankle=(84, -9, 0), rankle=(84, 11, 0),
                        **both_arms(74, 14, 0, 20))),
            (2.13, dict(rfoot=(0.24, 0.07, -0.34), rankle=(40, 24, 0))),
            (2.32, dict(off_ground, hips=(0, 0.54, -0.2), pelvis=(34, 0, 0), chest=(48, 0, 0), head=(24, 0, 0),
                        lfoot=(-0.15, 0, -0.80), lankle=(76, -9, 0), rfoot=(0.16, 0, 0.04), rankle=(0, 11, 0),
                        larm=(34, 16, 10, 30), rarm=(30, 26, 30, 70))),
            (2.66, dict(hips=(0.03, 0.82, -0.08), pelvis=(22, 0, 0), chest=(28, 0, 0), lfoot=(-0.15, 0.03, -0.48),
                        lankle=(56, -9, 0), rfoot=(0.16, 0, 0.04))),
            (2.9, dict(lfoot=STAND["lfoot"], lankle=STAND["lankle"])), (3.1, off_ground)]


def stumble():
    """Knocked off balance, he catches himself with two wide steps and flailing arms."""
    right, left = dict(rfoot=(0.33, 0, 0.22), rankle=(0, 24, 0)), dict(lfoot=(-0.2, 0, 0.26), lankle=(0, -14, 0))
    return [(0.1, dict(hips=(0.07, 0.91, 0.03), pelvis=(10, 14, 8), chest=(14, 26, 20), head=(-8, 10, -6),
                       rfoot=(0.26, 0.14, 0.08), lfoot=(-0.14, 0, -0.12), larm=(20, 82, 0, 40), rarm=(-30, 50, 0, 30))),
            (0.24, dict(right, hips=(0.17, 0.79, 0.08), pelvis=(26, 10, 8), chest=(44, 16, 16), head=(22, 0, 4),
                        lfoot=(-0.1, 0.12, -0.42), lankle=(66, -9, 0), larm=(-40, 84, 0, 24), rarm=(56, 46, 0, 30))),
            (0.36, dict(hips=(0.08, 0.83, 0.1), lfoot=(-0.16, 0.15, 0))),
            (0.48, dict(left, hips=(-0.02, 0.76, 0.08), pelvis=(32, -10, -4), chest=(52, -16, -10), head=(26, 0, 0),
                        larm=(52, 48, 0, 30), rarm=(-36, 72, 0, 28))),
            (0.56, right), (0.66, dict(rfoot=(0.22, 0.07, 0.08))),
            (0.77, dict(left, hips=(0, 0.87, 0.05), pelvis=(16, 0, 0), chest=(24, 4, 2), head=(6, 0, 0),
                        rfoot=STAND["rfoot"], **both_arms(10, 32, 10, 46))),
            (0.9, dict(lfoot=(-0.17, 0.05, 0.12))), (1.05, {})]


# A player who is out of play coasts to a halt, losing this share of his speed each second.
COASTING = 1.25
FULL_SPEED = 4.8


def coming_to_rest(times, motion, down_at):
    """The motion for one who goes to ground at `FULL_SPEED`. He slides ahead of his coasting body and lies still from
    `down_at` on, while it catches up. The game mixes this in by his present speed, which keeps the offset right."""
    still_to_go = FULL_SPEED / COASTING * (1 - np.exp(-COASTING * (times[-1] - times)))
    share = np.clip(times / down_at, 0, 1)
    ahead = still_to_go * share ** 3 * (4 - 3 * share)
    moved = {control: motion[control].copy() for control in ("hips", "lfoot", "rfoot", "lhand", "rhand")}
    for values in moved.values():
        values[:, 2] += ahead
    return {**motion, **moved}


def running_stumble(times):
    """He lurches on, bent double and with his arms all over the place, and straightens up as he slows."""
    gait = replace(gaits.JOG, duration=0.68, stance=0.38, landing=0.36, track=0.13)
    covered = FULL_SPEED / COASTING * (1 - np.exp(-COASTING * times))
    phases = 0.8 + covered / (gait.speed * gait.duration)
    motion = gaits.stride(gait, phases)
    lurch = PchipInterpolator((0, 0.25, 0.55, times[-1]), (0.2, 1, 0.8, 0))(times)[:, None]
    reel = np.sin(2 * np.pi * phases)[:, None]
    motion["hips"] += lurch * ((0, -0.08, 0.04) + reel * (0.05, 0, 0))
    motion["pelvis"] += lurch * ((24, 0, 0) + reel * (0, 0, 6))
    motion["chest"] += lurch * ((40, 0, 0) + reel * (0, -8, 14))
    motion["head"] += lurch * (18, 0, 0)
    for arm, sign in (("larm", -1), ("rarm", 1)):
        motion[arm] += lurch * ((26, 48, -10, -60) + sign * reel * (26, -18, 0, 0))
    return motion


SPIN_DURATION = 0.56


def spin(times):
    """A whole turn over the ball in two quick steps."""
    share = times / SPIN_DURATION
    motion = gaits.stride(gaits.dribbling(gaits.BACK_JOG), share)
    whirl = np.sin(np.pi * share)[:, None]
    motion["turn"] = 360 * (share - 0.7 * np.sin(2 * np.pi * share) / (2 * np.pi))[:, None]
    motion["hips"] += whirl * (0, -0.05, 0)
    motion["chest"] += whirl * (8, 24, 8)
    motion["head"] += whirl * (0, 44, 0)
    for arm in ("larm", "rarm"):
        motion[arm] += whirl * (0, 34, 0, -30)
    motion["ball"] = (0.08, BALL_RADIUS, 0.7) + whirl * (0.3, 0, -0.25)
    return motion


def _tilted(pose, hips, roll):
    """A body in flight, put with its hips somewhere else and rolled further about them."""
    def carried(point):
        place = hips + turned((0, 0, roll)).apply(np.subtract(point[:3], pose["hips"]))
        return (place[0], max(place[1], 0.05), place[2], *point[3:])
    return {**pose, "hips": hips, **{control: carried(pose[control]) for control in ("lfoot", "rfoot", "held")},
            **{part: np.add(pose[part], (0, 0, roll)) for part in ("pelvis", "chest", "head", "lankle", "rankle")}}


def _dive_through(flight):
    """The dive, with (hips, further roll) for some of its moments."""
    return [(time, _tilted(pose, *flight[time]) if time in flight else pose) for time, pose in dive()]


def low_dive():
    return _dive_through({0.27: ((-0.5, 0.42, 0), 30), 0.48: ((-0.57, 0.24, 0), 6), 0.76: ((-0.54, 0.19, 0), -6)})


def high_dive():
    return _dive_through({0.27: ((-0.2, 1.12, 0), -18), 0.48: ((-0.36, 1.25, 0), -30), 0.76: ((-0.5, 0.5, 0), -16)})


def dive():
    """To his right. The game carries him sideways, fastest at first, and the ball arrives at his capsule about half a
    second in: so his hips trail behind it, and it is his hands and chest that are there."""
    def hands_at(x, y, z, weight=1):
        return dict(held=(x, y, z, weight))

    lying = dict(hips=(-0.5, 0.19, 0), pelvis=(12, 0, 84), chest=(18, 0, 74), head=(8, 0, 54),
                 lfoot=(-1.2, 0.2, 0.14), rfoot=(-1.32, 0.08, -0.14), lankle=(20, 0, 76), rankle=(20, 0, 84),
                 larm=(112, 0, 10, 56), rarm=(118, 6, 0, 46), rhand=(0.1, 0.05, 0.25, 0), **hands_at(0.22, 0.2, 0.38))
    return [(0, dict(KEEPER_STANCE, rhand=(0.3, 0.05, 0.2, 0), **hands_at(0.1, 1.0, 0.4, 0))),
            (0.12, dict(hips=(-0.2, 0.72, -0.04), pelvis=(20, 0, 20), chest=(22, 0, 28), head=(2, 0, 12),
                        lfoot=(-0.76, 0.04, 0), rfoot=(-0.06, 0, 0), lankle=(26, -10, 18), rankle=(8, 24, 0),
                        larm=(62, 10, 14, 84), rarm=(46, 46, 0, 66))),
            (0.27, dict(hips=(-0.42, 0.84, 0), pelvis=(8, 0, 50), chest=(6, 0, 58), head=(-6, 0, 36),
                        lfoot=(-0.98, 0.5, 0.16), rfoot=(-1.0, 0.08, -0.08), lankle=(36, 0, 50), rankle=(52, 10, 36),
                        larm=(140, -4, 0, 44), rarm=(136, 14, 0, 34), **hands_at(0.28, 1.3, 0.32))),
            (0.48, dict(hips=(-0.56, 0.80, 0), pelvis=(2, 0, 80), chest=(0, 0, 84), head=(-12, 0, 64),
                        lfoot=(-1.34, 0.88, -0.14), rfoot=(-1.5, 0.52, -0.12), lankle=(60, 0, 88), rankle=(50, 0, 76),
                        lwrist=(-10, 70), rwrist=(-10, 70), larm=(170, -12, 0, 10), rarm=(164, -2, 0, 10),
                        **hands_at(0.46, 0.9, 0.18))),
            (0.76, dict(lying, hips=(-0.54, 0.2, 0), pelvis=(6, 0, 96), chest=(8, 0, 84), lfoot=(-1.32, 0.68, 0),
                        rfoot=(-1.42, 0.36, -0.1), lankle=(36, 0, 104), rankle=(36, 0, 98), **both_arms(148, -6, 0, 22),
                        **hands_at(0.4, 0.22, 0.28))),
            (0.85, dict(hips=(-0.52, 0.23, 0))), (1.0, lying),
            (1.27, dict(hips=(-0.3, 0.46, -0.06), pelvis=(28, 0, 44), chest=(40, 0, 36), head=(12, 0, 10),
                        lfoot=(-0.54, 0.02, 0.14), rfoot=(-0.7, 0.04, -0.36), lankle=(10, -10, 14), rankle=(50, 0, 62),
                        larm=(44, 16, 20, 60), rarm=(40, 40, 0, 20), **_on_ground("r", 0.22, 0.22),
                        **hands_at(0, 0.6, 0.4, 0))),
            (1.5, dict(hips=(-0.14, 0.64, -0.14), pelvis=(34, 0, 8), chest=(44, 0, 6), head=(8, 0, 0),
                       lfoot=KEEPER_STANCE["lfoot"], lankle=(0, -15, 0), rfoot=(0.04, 0.04, -0.34), rankle=(54, 15, 0),
                       **_on_ground("r", 0.22, 0.22, 0))),
            (1.66, dict(rfoot=KEEPER_STANCE["rfoot"], rankle=KEEPER_STANCE["rankle"])), (1.8, KEEPER_STANCE)]


def _blocking(pose):
    """A ball that comes straight at him: he hops behind it, sinks, and is in that pose by the time it comes."""
    airborne = dict(hips=(0, 0.86, -0.07), lfoot=(-0.3, 0.06, 0), rfoot=(0.3, 0.06, -0.04))
    landed = dict(hips=(0, 0.72, -0.1), lfoot=(-0.32, 0, 0), rfoot=(0.32, 0, -0.04))
    return _loop(KEEPER_STANCE, 1.0, (0.09, airborne), (0.19, landed), (0.42, pose), (0.64, pose))


def block():
    return _blocking(dict(KEEPER_STANCE, hips=(0, 0.78, -0.12), chest=(30, 0, 0), lfoot=(-0.34, 0, 0),
                          rfoot=(0.34, 0, -0.04), **both_arms(62, 10, 14, 52)))


def low_block():
    return _blocking(dict(KEEPER_STANCE | KNEELING, chest=(62, 0, 0), head=(24, 0, 0), **both_arms(70, 8, 0, 20)))


def high_block():
    return _blocking(dict(KEEPER_STANCE, hips=(0, 1.0, -0.02), pelvis=(2, 0, 0), chest=(0, 0, 0), head=(-16, 0, 0),
                          lfoot=(-0.16, 0.02, 0), rfoot=(0.16, 0.1, -0.08), lankle=(40, -9, 0), rankle=(50, 11, 0),
                          held=(0, 1.8, 0.36, 1), **both_arms(138, 8, 10, 36)))


def keeper_miss():
    """He throws up his hands, the ball knocks them back, and he looks round after it."""
    return _loop(KEEPER_STANCE, 0.85,
                 (0.1, dict(hips=(0, 0.90, -0.06), pelvis=(6, 0, 0), chest=(2, 0, 0), head=(-8, 0, 0),
                            lwrist=(-40, 80), rwrist=(-40, 80), **both_arms(88, 14, 10, 48))),
                 (0.17, dict(rfoot=(0.28, 0.07, -0.14))),
                 (0.3, dict(hips=(0.03, 0.88, -0.17), pelvis=(-4, 14, 0), chest=(-14, 24, 4), head=(-10, 40, 0),
                            rfoot=(0.28, 0, -0.3), larm=(96, 44, -10, 66), rarm=(70, 66, -20, 74))),
                 (0.52, dict(chest=(12, 20, 0), head=(10, 48, 0), rfoot=(0.28, 0, -0.3), **both_arms(26, 38, 0, 56))),
                 (0.68, dict(rfoot=(0.28, 0.05, -0.14))))


def low_save():
    """Down on one knee behind the ball, to scoop it to his chest."""
    return [(0, dict(KEEPER_STANCE, held=(0, 0.2, 0.5, 1))),
            (0.15, dict(KNEELING, chest=(68, 0, 0), head=(50, 0, 0), held=(0, 0.17, 0.46, 1),
                        **both_arms(66, 8, 0, 22))),
            (0.42, dict(KNEELING, chest=(50, 0, 0), head=(36, 0, 0), held=(0, 0.5, 0.36, 0.3),
                        **both_arms(36, 12, 10, 90))),
            (0.64, dict(hips=(-0.02, 0.78, -0.06), rfoot=(0.22, 0.06, -0.24), lfoot=KNEELING["lfoot"],
                        held=(0, 1, 0.3, 0))),
            (0.9, {})]


def joy():
    """Arms spread like wings as he wheels away, then both fists to the sky. Only the chest and above are shown."""
    def wings(bank):
        return dict(chest=(-8, 0, bank), head=(-14, 0, bank / 2), lwrist=(-10, 0), rwrist=(-10, 0),
                    **both_arms(-14, 94, 0, 8))

    def fists(stretch):
        return dict(chest=(-6 - 6 * stretch, 0, 0), head=(-14 - 10 * stretch, 0, 0), lwrist=(20, 0), rwrist=(20, 0),
                    **both_arms(150 + 16 * stretch, 48 - 22 * stretch, 20, 76 - 62 * stretch))

    pumps = [(3.0 + 0.36 * beat, fists(1 - beat % 2)) for beat in range(7)]
    return _loop(dict(STAND, **wings(0)), 5.8, (0.7, wings(16)), (1.7, wings(-16)), (2.5, wings(4)), *pumps)


def hands_on_head():
    def pose(pitch, yaw):
        return dict(STAND, chest=(-3, 0, 0), head=(pitch, yaw, 0), lwrist=(35, 0), rwrist=(35, 0),
                    lhand=(-0.125, 1.69, -0.03, 1), rhand=(0.125, 1.69, -0.03, 1), **both_arms(150, 58, 50, 110))
    return _loop(pose(-8, 0), 4, (1.3, pose(6, 8)), (2.6, pose(8, -8)))


def hands_on_hips():
    def pose(yaw):
        return dict(STAND, chest=(12, 0, 0), head=(44, yaw, 0), lwrist=(-62, 10), rwrist=(-62, 10),
                    lhand=(-0.205, 1.05, 0.0, 1), rhand=(0.205, 1.05, 0.0, 1), **both_arms(-24, 42, 70, 90))
    return _loop(pose(0), 4, (0.8, pose(16)), (1.6, pose(-16)), (2.4, pose(12)), (3.2, pose(-6)))


# Each as (keys, frames a second).
KEYED = {"Idle": (idle, 5), "Ready": (ready, 10), "OverTheBall": (over_the_ball, 10), "ThrowInIdle": (throw_in_idle, 5),
         "KeeperStance": (keeper_stance, 15), "GKMiss": (keeper_miss, 30), "GKBallSave_Low": (low_save, 30),
         "GKBlock": (block, 30), "LowGKBlock": (low_block, 30), "HighGKBlock": (high_block, 30),
         "Joy": (joy, 15), "HandsOnHead": (hands_on_head, 5), "HandsOnHips": (hands_on_hips, 8)}
DIVES = {"GKJump": dive, "LowGKJump": low_dive, "HighGKJump": high_dive}
# Each as (keys, when he stops sliding).
FALLS = {"Tackling": (slide, 0.95), "Tackled": (fall, 1.0)}
