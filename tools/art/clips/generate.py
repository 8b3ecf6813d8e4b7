#!/usr/bin/python3
"""Writes assets/Models/FootballerClips.glb: the footballer's skeleton, the ball's anchors and every clip."""

import sys
from pathlib import Path

import numpy as np

sys.path[0] = str(Path(__file__).resolve().parents[1])

from clips import actions, gaits, kicks, rig  # noqa: E402
from footballer.skeleton import BONES  # noqa: E402
from gltf import ASSETS, Gltf  # noqa: E402

STRIDE_FRAMES = 28
# Every contact falls on a frame at this rate.
HIT_FRAME_RATE = 50


def _times(duration, frame_rate):
    return np.linspace(0, duration, round(duration * frame_rate) + 1)


def _from_keys(keys, frame_rate, duration=None):
    keys = [(round(time, 6), pose) for time, pose in keys]
    times = _times(round(duration or max(time for time, _ in keys), 6), frame_rate)
    return times, rig.keyed(times, keys)


def _both_sides(right, left, times, motion, extras):
    yield right, times, motion, extras
    yield left, times, rig.mirrored(motion), extras


def all_clips():
    """Each as (name, times, motion, extras)."""
    phases = np.linspace(0, 1, STRIDE_FRAMES + 1)
    for name, gait, heading, hips_yaw in gaits.all_gaits():
        yield name, phases * gait.duration, gaits.stride(gait, phases, heading, hips_yaw), {"travelSpeed": gait.speed}

    for name, kick in kicks.GROUND_KICKS.items():
        standing = _from_keys(kicks.standing(kick), HIT_FRAME_RATE, kick.duration)
        yield from _both_sides(f"{name}_R", f"{name}_L", *standing, {"events": {"BallHitEvent": kick.contact}})
        yield from _both_sides(f"Running{name}_R", f"Running{name}_L", *_from_keys(kicks.running(kick), HIT_FRAME_RATE),
                               {"travelSpeed": kicks.RUN_UP.speed})
    for name, (contact, keys) in kicks.OTHER_HITS.items():
        yield from _both_sides(f"{name}_R", f"{name}_L", *_from_keys(keys(), HIT_FRAME_RATE),
                               {"events": {"BallHitEvent": contact}})

    for name, (keys, frame_rate) in actions.KEYED.items():
        yield name, *_from_keys(keys(), frame_rate), {}
    at_full_speed = {"travelSpeed": actions.FULL_SPEED}
    for name, (keys, down_at) in actions.FALLS.items():
        times, motion = _from_keys(keys(), 30)
        yield name, times, motion, {}
        yield "Running" + name, times, actions.coming_to_rest(times, motion, down_at), at_full_speed
    times, motion = _from_keys(actions.stumble(), 40)
    yield "Struggle", times, motion, {}
    yield "RunningStruggle", times, actions.running_stumble(times), {"travelSpeed": gaits.WALK.speed}
    for name, keys in actions.DIVES.items():
        yield from _both_sides(name + "Right", name + "Left", *_from_keys(keys(), 30), {})
    times = _times(actions.SPIN_DURATION, 50)
    yield "Spin", times, actions.spin(times), {}


def main():
    model = Gltf()
    model.add_skeleton([*BONES, *rig.ANCHORS])
    for name, times, motion, extras in all_clips():
        model.add_clip(name, times, *rig.solve(motion), extras)
    model.save(ASSETS / "Models/FootballerClips.glb")


if __name__ == "__main__":
    main()
