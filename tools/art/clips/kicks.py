"""Every way to send the ball off, with the right foot or to the left; the other side is the mirror image."""

from dataclasses import dataclass, replace

import numpy as np

from clips import gaits
from clips.rig import BALL_AT_FEET, BALL_OVER_HEAD, BALL_RADIUS, STAND, both_arms, foot_point, frame, turned

# Where each part meets the ball, and which way it faces there, on a flat right foot.
LACES = ((0.0, 0.075, 0.075), (0.0, 0.8, 0.6))
INSIDE = ((-0.04, 0.045, 0.04), (-1.0, 0.0, 0.0))

RUN_UP = replace(gaits.SPRINT, speed=4.6, duration=0.74, stance=0.25)
# The phase of the stride in which a running kicker lands again: the "exitPhase" of his state in Footballer.json.
LANDING_PHASE = 1 - RUN_UP.stance / 2
# The time he takes to fall back into his stride or his stance.
RECOVERY = 0.18


def striking(ball, ankle, part=LACES):
    """The right foot's controls that put that part of it against the ball."""
    point, normal = map(np.array, part)
    return dict(rfoot=ball - turned(ankle).apply(normal) * BALL_RADIUS - foot_point(ankle, point), rankle=ankle)


@dataclass(frozen=True)
class Kick:
    """A kick of a ball on the ground, as its three key poses."""
    contact: float
    landing: float  # when the kicking foot is down again
    back_lift: dict
    strike: dict
    follow_through: dict

    @property
    def duration(self):
        return self.landing + RECOVERY


_BALL = np.array((0.10, BALL_RADIUS, 0.44))

PASS = Kick(
    contact=0.20, landing=0.46,
    back_lift=dict(hips=(-0.04, 0.91, 0.04), pelvis=(6, 20, -3), chest=(10, 2, -2), head=(26, 4, 0),
                   rfoot=(0.22, 0.24, -0.52), rankle=(66, 36, 0), larm=(28, 42, 10, 40), rarm=(-18, 24, 10, 40)),
    strike=dict(hips=(-0.06, 0.875, 0.09), pelvis=(0, 16, -5), chest=(14, 8, -3), head=(34, 4, 0),
                larm=(8, 48, 10, 36), rarm=(4, 26, 10, 42), **striking(_BALL, (4, 72, -8), INSIDE)),
    follow_through=dict(hips=(-0.05, 0.90, 0.11), pelvis=(-6, 0, -5), chest=(9, 8, -2), head=(14, -4, 0),
                        rfoot=(0.0, 0.25, 0.70), rankle=(-18, 58, -12), larm=(14, 34, 15, 46), rarm=(-22, 26, 10, 40)))

SHOOT = Kick(
    contact=0.24, landing=0.56,
    back_lift=dict(hips=(-0.05, 0.92, 0.04), pelvis=(12, 28, -6), chest=(0, 22, -8), head=(26, 6, 0),
                   rfoot=(0.20, 0.66, -0.76), rankle=(150, 14, 0), larm=(35, 88, 10, 18), rarm=(-42, 30, 0, 30)),
    strike=dict(hips=(-0.10, 0.875, 0.13), pelvis=(-2, -2, -13), chest=(20, 8, -9), head=(40, 4, -3),
                larm=(22, 66, 25, 34), rarm=(-14, 30, 0, 32), **striking(_BALL, (56, 4, -22))),
    follow_through=dict(hips=(-0.07, 0.965, 0.18), pelvis=(-20, -26, -8), chest=(20, 18, -2), head=(14, -4, 0),
                        rfoot=(-0.2, 0.72, 1.04), rankle=(-32, -18, -8), larm=(58, 12, 50, 48), rarm=(-52, 42, 0, 26)))

LONG_BALL = Kick(
    contact=0.26, landing=0.58,
    back_lift=dict(hips=(-0.06, 0.91, 0.02), pelvis=(8, 32, -9), chest=(0, 22, -11), head=(26, 6, 0),
                   rfoot=(0.28, 0.46, -0.68), rankle=(110, 28, 0), larm=(30, 84, 10, 20), rarm=(-36, 32, 0, 30)),
    strike=dict(hips=(-0.14, 0.855, 0.06), pelvis=(-10, 6, -17), chest=(-3, 10, -13), head=(32, 6, -4),
                larm=(18, 80, 15, 24), rarm=(-8, 34, 0, 30), **striking(_BALL, (36, 30, -30))),
    follow_through=dict(hips=(-0.10, 0.925, 0.10), pelvis=(-24, -30, -12), chest=(-4, 6, -8), head=(-4, -8, 0),
                        rfoot=(-0.26, 0.76, 0.94), rankle=(-50, -8, -14), larm=(42, 44, 40, 42), rarm=(-44, 48, 0, 24)))


def _key_poses(kick):
    rising = 0.45 * (kick.landing - kick.contact)
    # Between keys a foot goes straight, and a straight leg's goes round.
    struck, highest = np.array(kick.strike["rfoot"]), np.array(kick.follow_through["rfoot"])
    on_the_arc = struck + (highest - struck) * (0.3, 0.3, 0.75)
    return [(kick.contact - 0.11, kick.back_lift), (kick.contact, {**kick.strike, "ball": _BALL}),
            (kick.contact + 0.38 * rising, dict(rfoot=on_the_arc)), (kick.contact + rising, kick.follow_through),
            (kick.contact + 1.6 * rising, dict(rfoot=highest * (-0.2, 0.42, 0.72)))]


def standing(kick):
    """He steps up beside the ball, strikes it, and steps back."""
    planted = dict(lfoot=(-0.17, 0, 0.17), lankle=(0, -6, 0))
    rise = kick.follow_through["hips"][1] - 0.9
    return [(0.45 * (kick.contact - 0.08), dict(lfoot=(-0.16, 0.05, 0.1))), (kick.contact - 0.08, planted),
            *_key_poses(kick), (kick.contact + 0.02, planted),
            (kick.contact + 0.15, dict(lankle=(400 * rise, -6, 0))),
            (kick.landing, dict(planted, hips=(0, 0.925, 0.06), rfoot=STAND["rfoot"], rankle=(14, 14, 0))),
            (kick.landing + RECOVERY / 2, dict(lfoot=(-0.15, 0.04, 0.08)))]


def running(kick):
    """The standing foot passes under him with the ground; he flies on and lands on the foot that kicked."""
    def in_stride(phase):
        return frame(gaits.stride(RUN_UP, np.array([phase])), 0)

    def planted(offset, pitch):
        return kick.contact + offset, dict(lfoot=(-0.17, 0, 0.17 - RUN_UP.speed * offset), lankle=(pitch, -6, 0))

    flight = (kick.contact + 0.12 + kick.landing) / 2
    run_on = [(kick.landing + time, {**in_stride(LANDING_PHASE + time / RUN_UP.duration), "ball": _BALL})
              for time in np.linspace(0, RECOVERY, 7)]
    return [(0, {**in_stride(0.17), "ball": (0.08, BALL_RADIUS, 0.8)}),
            (kick.contact - 0.11, dict(lfoot=(-0.15, 0.09, 0.55), lankle=(-20, -6, 0))),
            planted(-0.065, -14), planted(-0.04, -2), planted(0, 0), planted(0.06, 12), planted(0.1, 40),
            planted(0.12, 56), (flight, dict(lfoot=(-0.12, 0.2, -0.62), lankle=(88, -6, 0))),
            *_key_poses(kick), *run_on]


def _feet(lift, pitch, back=0.0):
    return dict(lfoot=(-0.13, lift, -back), rfoot=(0.14, lift * 1.25, -0.03 - 1.3 * back),
                lankle=(pitch, -9, 0), rankle=(pitch * 1.15, 11, 0))


def header():
    """The ball is already there, so he springs at once, arches and snaps through it."""
    ball = (-0.02, 2.0, 0.35)
    return [(0, dict(hips=(0, 0.9, 0), ball=ball, **both_arms(20, 30, 0, 60))),
            (0.07, dict(hips=(0, 1.10, 0.03), pelvis=(-4, 6, 0), chest=(-18, 12, 0), head=(-22, 10, 0),
                        **_feet(0.09, 50, 0.12), **both_arms(62, 48, -10, 78))),
            (0.14, dict(hips=(0, 1.25, 0.0), pelvis=(4, 0, 0), chest=(12, -4, -2), head=(14, -8, -3), ball=ball,
                        **_feet(0.36, 72, 0.3), **both_arms(18, 52, 0, 84))),
            (0.26, dict(hips=(0, 1.27, -0.04), pelvis=(6, -6, 0), chest=(26, -16, -4), head=(22, -24, -6),
                        **_feet(0.34, 44, 0.04), **both_arms(-24, 40, 10, 72))),
            (0.45, dict(hips=(0, 0.98, -0.02), chest=(14, -6, 0), head=(4, -10, 0), **_feet(0, 26))),
            (0.55, dict(hips=(0, 0.82, -0.06), pelvis=(18, 0, 0), chest=(24, 0, 0), **_feet(0, 0),
                        **both_arms(14, 26, 10, 52))),
            (0.8, dict(ball=ball))]


def ground_header():
    """A lunge with the head at chest height."""
    ball = (-0.03, 1.30, 0.70)
    lunge = dict(lfoot=(-0.15, 0, 0.36), lankle=(0, -8, 0))
    return [(0, dict(ball=ball)),
            (0.06, dict(hips=(0, 0.87, -0.02), pelvis=(12, 6, 0), chest=(12, 10, 0), head=(-10, 8, 0),
                        lfoot=(-0.15, 0.07, 0.2), **both_arms(30, 36, 0, 70))),
            (0.14, dict(lunge, hips=(-0.02, 0.79, 0.08), pelvis=(34, 0, 0), chest=(46, -4, 0), head=(14, -8, 0),
                        ball=ball, rankle=(30, 11, 0), **both_arms(-22, 42, 0, 62))),
            (0.25, dict(hips=(-0.03, 0.77, 0.13), pelvis=(38, -6, 0), chest=(54, -14, -4), head=(20, -24, -4),
                        rankle=(38, 11, 0), **both_arms(-40, 40, 0, 46))),
            (0.38, lunge), (0.49, dict(lfoot=(-0.15, 0.06, 0.17))), (0.6, dict(ball=ball))]


def volley():
    """He falls away to the left to swing the leg over at hip height."""
    ball = np.array((0.34, 1.0, 0.78))
    return [(0, dict(ball=ball)),
            (0.08, dict(hips=(-0.06, 0.92, 0), pelvis=(4, 38, -24), chest=(4, 30, -24), head=(10, 20, -8),
                        rfoot=(0.64, 0.62, -0.30), rankle=(72, 50, -48), larm=(40, 80, 0, 24), rarm=(-30, 40, 0, 36))),
            (0.16, dict(hips=(-0.08, 0.95, 0.03), pelvis=(-10, -4, -40), chest=(6, 10, -34), head=(18, 18, -14),
                        ball=ball, lankle=(16, -20, 0), larm=(10, 74, 10, 30), rarm=(-10, 44, 0, 36),
                        **striking(ball, (22, 30, -68)))),
            (0.29, dict(hips=(-0.08, 0.96, 0.05), pelvis=(-18, -44, -26), chest=(10, -8, -18), head=(6, -6, -6),
                        rfoot=(-0.36, 0.8, 0.86), rankle=(-26, -36, -46), lankle=(24, -34, 0),
                        larm=(36, 30, 40, 50), rarm=(-48, 50, 0, 28))),
            (0.54, dict(hips=(-0.03, 0.90, 0.03), pelvis=(8, -14, -3), chest=(14, -6, -2), rfoot=(0.1, 0, 0.1),
                        rankle=(10, 0, 0), lankle=(0, -14, 0))),
            (0.8, dict(ball=ball))]


def gripping(ball, back=0.05, below=0.09):
    """Both hands on the sides of the ball."""
    x, y, z = ball
    return dict(lhand=(x - 0.135, y - below, z - back, 1), rhand=(x + 0.135, y - below, z - back, 1))


THROW_STANCE = dict(STAND, hips=(0, 0.94, 0), pelvis=(-2, 0, 0), chest=(-5, 0, 0), head=(0, 0, 0),
                    lfoot=(-0.13, 0, 0.16), rfoot=(0.13, 0, -0.2), rankle=(8, 14, 0), lwrist=(10, 0), rwrist=(10, 0),
                    **both_arms(140, 24, 10, 70), **gripping(BALL_OVER_HEAD, back=-0.03))


def throw():
    """The ball waits over his head, so the body bows under it and whips through."""
    feet = {control: THROW_STANCE[control] for control in ("lfoot", "rfoot")}
    free = dict(lhand=(-0.14, 1.6, 0.5, 0), rhand=(0.14, 1.6, 0.5, 0))
    return [(0, THROW_STANCE),
            (0.17, dict(hips=(0, 0.90, 0.11), pelvis=(-12, 0, 0), chest=(-24, 0, 0), head=(-8, 0, 0),
                        **gripping(BALL_OVER_HEAD, back=0.02, below=0.11))),
            (0.28, dict(hips=(0, 0.95, 0.03), pelvis=(0, 0, 0), chest=(-2, 0, 0), rankle=(26, 14, 0),
                        **both_arms(156, 12, 10, 30), **gripping(BALL_OVER_HEAD, back=0.02))),
            (0.41, dict(free, hips=(0, 0.92, 0.04), pelvis=(14, 0, 0), chest=(28, -4, 0), head=(4, 0, 0),
                        rankle=(44, 14, 0), lwrist=(10, 70), rwrist=(10, 70), **both_arms(112, 8, 10, 10))),
            (0.56, dict(feet, chest=(18, 0, 0), **both_arms(42, 12, 15, 24))),
            (0.68, dict(lfoot=(-0.14, 0.03, 0.08), rfoot=(0.14, 0.03, -0.1))), (0.8, free)]


def drop_kick():
    """The keeper has let the ball fall and takes it on the half-volley, low enough to serve for a goal kick too."""
    ball = np.array((0.10, 0.2, 0.48))
    kick = replace(LONG_BALL, contact=0.28, landing=0.68,
                   strike={**LONG_BALL.strike, "hips": (-0.07, 0.9, 0.08), "pelvis": (-12, 0, -8), "chest": (2, 6, -5),
                           **striking(ball, (42, 10, -16))},
                   follow_through={**LONG_BALL.follow_through, "hips": (-0.06, 0.98, 0.12), "chest": (8, 12, -4),
                                   "rfoot": (-0.08, 1.2, 0.94), "rankle": (-70, -8, 0)})
    path = {0: (0.08, 0.3, BALL_AT_FEET[2]), 0.16: ball + (0, 0.1, 0), kick.contact: ball, kick.duration: ball}
    return standing(kick) + [(time, dict(held=(*place, 1), ball=place)) for time, place in path.items()]


GROUND_KICKS = {"Pass": PASS, "Shoot": SHOOT, "LongBall": LONG_BALL}
# Each as (time of contact, keys).
OTHER_HITS = {"Header": (0.14, header), "GroundHeader": (0.14, ground_header), "Volley": (0.16, volley),
              "Throw": (0.28, throw), "GKDegage": (0.28, drop_kick)}
