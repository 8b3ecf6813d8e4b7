"""The crowd, built from single throats and single pairs of hands and then put in a stadium."""

import numpy as np

from dsp import (add, at_level, at_peak, bandpass, contour, finished, from_decibels, highpass, looped, noise, note,
                 panned, phase, reverb, samples, shaped, stereo_silence, strike, timeline, wander)
from effects import thump

# The first three formants of a raised male voice, in hertz.
AH, EH, EE, OH, OO = (780, 1250, 2650), (600, 1750, 2550), (350, 2150, 2850), (520, 900, 2550), (360, 780, 2400)
BED_SECONDS = 40


def mouth(vowels, size):
    """The gain of a mouth that moves through (time, vowel) points. A larger size is a smaller head."""

    def gain(hertz, time):
        total = 0.03
        for index, (strength, width) in enumerate(((1.0, 130), (0.7, 170), (0.4, 300))):
            centre = size * contour(time, *((at, vowel[index]) for at, vowel in vowels))
            total = total + strength / (1 + ((hertz - centre) / width) ** 2)
        return total / (1 + (hertz / 4500) ** 4)

    return gain


def throat(rng, hertz, rasp):
    """The buzz of the vocal folds at a changing pitch, and the breath that pulses with it."""
    cycle = phase(hertz) / (2 * np.pi) % 1
    return highpass(2 * cycle - 1, 450, order=1) + rasp * rng.standard_normal(len(cycle)) * cycle


def voices(rng, seconds, pitch, loudness, vowels, count=96, spread=0.2, lag=0.25, rasp=0.5):
    """Many people making one sound. `pitch` (hertz) and `loudness` are (time, value) points that each follows in his
    own range (`spread`, in octaves) and up to `lag` seconds late."""
    t = timeline(seconds)
    sound = stereo_silence(seconds)
    sections = 8
    for section in range(sections):
        is_high = section % 4 == 3
        buzz = np.zeros(len(t))
        for _ in range(count // sections):
            own = t - lag * rng.random() ** 2
            octaves = is_high + rng.normal(0, spread) + 0.03 * wander(rng, t, 5) + 0.3 * spread * wander(rng, t, 1.3)
            effort = rng.uniform(0.3, 1) * (1 + 0.45 * wander(rng, t, 2.2))
            buzz += throat(rng, contour(own, *pitch) * 2**octaves, rasp) * contour(own, *loudness) * effort
        size = rng.uniform(0.92, 1.08) * (1.15 if is_high else 1)
        sound += panned(shaped(buzz, mouth(vowels, size)), rng.uniform(0.2, 0.9) * (-1) ** (section + section // 4))
    return at_level(sound)


def remark(rng):
    """One person calling out a few syllables."""
    beats = np.cumsum(rng.uniform(0.12, 0.34, rng.integers(2, 6)))
    seconds = beats[-1] + 0.25
    t = timeline(seconds)
    hertz = rng.uniform(130, 290) * 2 ** (0.22 * wander(rng, t, 3.5) - 0.15 * t / seconds)
    syllables = np.abs(np.sin(np.pi * np.interp(t, [0, *beats[:-1], seconds], range(len(beats) + 1)))) ** 0.8
    vowels = [(at, (AH, AH, EH, EE, OH, OH, OO)[rng.integers(7)]) for at in beats - 0.1]
    return at_level(shaped(throat(rng, hertz, 0.45) * syllables, mouth(vowels, rng.uniform(0.9, 1.2))))


def clap(rng):
    centre = rng.uniform(800, 2300)
    return at_peak(bandpass(noise(rng, 0.06), 0.6 * centre, 1.7 * centre) * strike(timeline(0.06), 0.007, 0.0004))


def hands(rng):
    return [clap(rng) for _ in range(40)]


def scatter(rng, seconds, bank, times, loop=False):
    """Sounds from a bank at the given times, from all round the ground: most far away, a few near."""
    track = stereo_silence(seconds)
    for at in times:
        sound = bank[rng.integers(len(bank))] * rng.lognormal(0, 0.45)
        add(track, panned(sound, rng.uniform(-1, 1)), max(at, 0), loop)
    return track


def applause(rng, seconds, start, height, claps):
    times = rng.triangular(start, height, seconds - 0.6, claps)
    return at_level(scatter(rng, seconds, hands(rng), times))


def finger_whistle(rng):
    seconds = rng.uniform(0.5, 1.0)
    t = timeline(seconds)
    bend = contour(t / seconds, (0, 0.72), (0.2, 1), (0.7, rng.uniform(0.95, 1.08)), (1, 0.75))
    hertz = rng.uniform(1900, 2500) * bend * (1 + 0.012 * wander(rng, t, 14))
    return np.sin(phase(hertz)) * np.sin(np.pi * t / seconds)


def whistling(rng, seconds, times):
    return at_peak(scatter(rng, seconds, [finger_whistle(rng) for _ in range(8)], times))


def in_the_stadium(sound):
    return reverb(highpass(sound, 70), 2.4, 2.2)


def reaction(sound, peak):
    return finished(in_the_stadium(sound), peak, fade=1.0)


def goal(rng):
    """An instant's intake of breath, "yeah!", and a roar that breaks up into applause."""
    seconds = 8
    swell = ((0, 0), (0.25, 1), (2.6, 0.9), (4.5, 0.45), (7, 0))
    pitch = ((0, 190), (0.35, 300), (2.5, 280), (7, 200))
    roar = voices(rng, seconds, pitch, swell, ((0, EE), (0.3, EH), (1.1, AH), (5, AH), (7, OH)), count=160, rasp=0.9)
    rumble = np.stack([bandpass(noise(rng, seconds), 80, 350) for _ in range(2)], axis=1)
    roar += 0.3 * at_level(rumble * contour(timeline(seconds), *swell)[:, None])
    roar += 0.5 * applause(rng, seconds, 0.8, 4, 3200) + 0.7 * whistling(rng, seconds, rng.uniform(1, 5.5, 9))
    return reaction(roar, -3)


def save(rng):
    """The "ooh" of a chance gone, and a hand for the keeper."""
    top = rng.uniform(0.35, 0.55)
    pitch = ((0, 190), (top, rng.uniform(260, 290)), (1.9, 145))
    loudness = ((0, 0), (top, 1), (1.1, 0.7), (2.1, 0))
    groan = voices(rng, 4.5, pitch, loudness, ((0, OO), (top, OH), (1.8, OO)), spread=0.13)
    return reaction(groan + 0.3 * applause(rng, 4.5, 1.0, 2.0, 700), -6)


def long_pass(rng):
    """Hope rising with the ball."""
    top = rng.uniform(1.0, 1.4)
    pitch = ((0, 150), (top, rng.uniform(220, 250)), (2.6, 180))
    loudness = ((0, 0), (0.4, 0.35), (top, 1), (2.6, 0))
    return reaction(voices(rng, 3.6, pitch, loudness, ((0, OO), (0.7, OH), (top + 0.3, AH)), spread=0.17), -12)


def throw_in(rng):
    """Everybody knows whose ball it is."""
    pitch = ((0, 200), (0.25, 250), (0.9, 190))
    appeal = voices(rng, 3, pitch, ((0, 0), (0.15, 1), (0.9, 0)), ((0, EH), (0.8, EE)), count=40)
    return reaction(appeal + 0.6 * applause(rng, 3, 0.3, 0.9, 220), -14)


def goal_kick(rng):
    """A sigh for the one that went wide."""
    sigh = voices(rng, 3.8, ((0, 235), (0.3, 225), (1.7, 130)), ((0, 0), (0.25, 1), (1.8, 0)), ((0, AH), (1.2, OH)))
    return reaction(sigh + 0.3 * applause(rng, 3.8, 0.8, 1.6, 350), -10)


def singing(rng, tune, beat):
    """A terrace singing (note, beats) pairs on "oh" and "eh", not quite in tune or together."""
    pitch, loudness, vowels, at = [], [(0, 0)], [], 0.0
    for index, (name, beats) in enumerate(tune):
        end = at + beats * beat
        pitch += [(at + 0.06, note(name)), (end - 0.02, note(name))]
        loudness += [(at + 0.07, 1), (end - 0.1, 0.8), (end - 0.01, 0.25)]
        vowels += [(at + 0.1, EH if index % 3 == 2 else OH), (end, OH)]
        at = end
    loudness.append((at + 0.3, 0))
    return voices(rng, at + 0.6, pitch, loudness, vowels, count=48, spread=0.018, lag=0.12, rasp=0.35)


def terrace(rng):
    """What the ends get up to over one round of the loop: a song to a drum, and later some rhythmic clapping."""
    track = stereo_silence(BED_SECONDS)
    beat = 0.5
    call = [("A3", 1.5), ("G3", 0.5), ("A3", 1), ("C4", 1), ("A3", 1), ("G3", 1), ("E3", 2)]
    answer = [("G3", 1.5), ("E3", 0.5), ("G3", 1), ("A3", 1), ("G3", 1), ("E3", 1), ("D3", 2)]
    song = singing(rng, call + answer + call, beat)
    add(track, song * contour(np.linspace(0, 1, len(song)), (0, 0.4), (0.4, 0.95), (0.75, 0.85), (1, 0.3))[:, None], 5)

    drum = panned(thump(timeline(0.6), 82, 0.09), -0.4)
    for at in np.arange(3, 17, 2 * beat):
        add(track, 1.7 * drum, at)

    claps = hands(rng)
    for bar, strength in enumerate((0.5, 0.9, 1.0, 0.6)):
        for step in (0, 1, 2, 2.5, 3):
            at = 26 + (4 * bar + step) * beat
            add(track, 1.5 * strength * scatter(rng, 0.3, claps, rng.normal(0.06, 0.018, 60)), at - 0.06)
            add(track, 1.3 * strength * drum, at)
    return track


def bed(rng):
    """The loop that lies under the whole match."""
    chatter = scatter(rng, BED_SECONDS, [remark(rng) for _ in range(260)], rng.uniform(0, BED_SECONDS, 4200), loop=True)
    turn = 2 * np.pi * timeline(BED_SECONDS) / BED_SECONDS
    mood = 1 + 0.14 * np.sin(3 * turn + 1) + 0.1 * np.sin(5 * turn) + 0.06 * np.sin(11 * turn + 2)
    far_side = looped(lambda x: bandpass(x, 110, 750, order=1), rng.standard_normal((samples(BED_SECONDS), 2)))

    sound = (at_level(chatter) + 0.35 * at_level(far_side)) * mood[:, None] + terrace(rng)
    sound += 0.2 * at_level(scatter(rng, BED_SECONDS, hands(rng), rng.uniform(0, BED_SECONDS, 1400)))
    sound += 1.0 * whistling(rng, BED_SECONDS, rng.uniform(0, BED_SECONDS - 1, 7))
    return at_level(looped(in_the_stadium, sound), from_decibels(-21))
