"""The ball, the bodies, the referee's whistle and the menus' blips."""

import numpy as np

from dsp import (add, at_peak, bandpass, contour, finished, highpass, lowpass, modes, noise, note, panned, phase,
                 reverb, samples, shaped, strike, timeline, wander)

# The resonances of the air inside a ball, as multiples of the lowest: they give a kick its hollow ring.
BALL_CAVITY = (1.0, 1.6, 2.17, 2.71, 2.85)


def on_the_pitch(x, peak=-3, wet=0.16):
    """A close sound, with a little of the stands answering it."""
    return finished(reverb(panned(x), 1.1, wet), peak, fade=0.15)


def thump(t, hertz, decay):
    """A soft, heavy blow, whose pitch drops as the surfaces settle."""
    return np.sin(phase(hertz * (1 + 1.1 * np.exp(-t / 0.009)))) * strike(t, decay, 0.0007)


def ball_contact(rng, seconds, hardness):
    """The ball struck: 0 is a cushioned touch and 1 a full volley."""
    t = timeline(seconds)
    size = rng.uniform(0.92, 1.08)
    body = thump(t, (150 - 35 * hardness) * size, 0.022 + 0.02 * hardness)
    shell = modes(t, (238 * size, 0.55, 0.026), (352 * size, 0.45, 0.02), (505 * size, 0.3, 0.014))
    ring = modes(t, *((1030 * size * ratio, 0.09 / ratio, 0.04) for ratio in BALL_CAVITY))
    slap = at_peak(bandpass(noise(rng, seconds), 450, 1800 + 2800 * hardness) * strike(t, 0.012, 0.0003))
    return np.tanh((1 + hardness) * at_peak(0.6 * body + shell + hardness * ring + (1.0 + hardness) * slap))


def rustle(rng, seconds, low, high, *envelope):
    """Grass, cloth or netting: noise that comes in small uneven bursts."""
    t = timeline(seconds)
    grain = (1 + 0.7 * wander(rng, t, 90)) * (1 + 0.4 * wander(rng, t, 17))
    return at_peak(bandpass(noise(rng, seconds), low, high) * grain * contour(t, *envelope) ** 2)


def whoosh(rng, seconds, start_hertz, end_hertz):
    def band(hertz, time):
        centre = start_hertz * (end_hertz / start_hertz) ** (time / seconds)
        return np.exp(-np.log2((hertz + 1) / centre) ** 2 / 0.7)

    envelope = contour(timeline(seconds), (0, 0), (0.3 * seconds, 1), (seconds, 0)) ** 2
    return at_peak(shaped(noise(rng, seconds), band) * envelope)


def kick(rng, hardness, air=0.0):
    sound = ball_contact(rng, 0.7, hardness)
    add(sound, 0.06 * rustle(rng, 0.12, 2000, 7000, (0, 1), (0.12, 0)), 0)
    add(sound, air * whoosh(rng, 0.4, 1500, 500), 0.01)
    return on_the_pitch(sound, wet=0.1 + 0.25 * hardness)


def catch(rng):
    """Two gloves, one a moment after the other."""
    sound = lowpass(ball_contact(rng, 0.5, 0.45), 2400)
    t = timeline(0.1)
    add(sound, 0.6 * at_peak(bandpass(noise(rng, 0.1), 600, 3000) * strike(t, 0.012)), rng.uniform(0.012, 0.022))
    add(sound, 0.1 * rustle(rng, 0.25, 900, 4000, (0, 1), (0.25, 0)), 0.03)
    return on_the_pitch(sound)


def woodwork(rng):
    """A hollow metal post: each mode is split in two, which makes it beat."""
    t = timeline(1.4)
    base = rng.uniform(300, 340)
    partials = [(base * ratio * detune, gain, decay)
                for ratio, gain, decay in ((1, 0.5, 0.28), (2.76, 0.6, 0.2), (4.1, 0.25, 0.1), (5.4, 0.35, 0.12),
                                           (8.93, 0.16, 0.07))
                for detune in (1, 1.012)]
    return on_the_pitch(0.7 * ball_contact(rng, 1.4, 0.8) + at_peak(modes(t, *partials)), wet=0.35)


def net(rng, give):
    """The ball caught by netting that yields for `give` seconds and then swings back."""
    sound = 0.5 * thump(timeline(1.0), 95, 0.05)
    add(sound, rustle(rng, give, 900, 5500, (0, 0), (0.02, 1), (give, 0)), 0)
    add(sound, 0.25 * rustle(rng, give, 700, 3500, (0, 0), (0.3 * give, 1), (give, 0)), 0.55 * give)
    return on_the_pitch(sound)


def footfall(rng, weight):
    t = timeline(0.3)
    turf = at_peak(bandpass(noise(rng, 0.3), 150, 900) * strike(t, 0.03 * weight, 0.003))
    return weight * (thump(t, rng.uniform(80, 100), 0.035 * weight) + 0.8 * turf)


def slide(rng):
    sound = 0.8 * rustle(rng, 0.9, 500, 4200, (0, 0), (0.07, 1), (0.3, 0.8), (0.75, 0))
    add(sound, 0.5 * footfall(rng, 1.0), 0)
    return on_the_pitch(sound)


def stumble(rng):
    sound = 0.3 * rustle(rng, 0.7, 900, 4500, (0, 0), (0.05, 1), (0.45, 0))
    for at, weight in ((0, 0.9), (0.13, 0.6), (0.24, 0.7)):
        add(sound, footfall(rng, weight), at * rng.uniform(0.85, 1.15))
    return on_the_pitch(sound)


def fall(rng):
    """Boots clash, and a body lands."""
    sound = 0.5 * ball_contact(rng, 1.0, 0.2)
    landing = rng.uniform(0.2, 0.28)
    add(sound, footfall(rng, 1.4), landing)
    add(sound, 0.4 * rustle(rng, 0.4, 700, 4000, (0, 1), (0.4, 0)), landing)
    return on_the_pitch(sound)


def throw(rng):
    sound = 0.4 * rustle(rng, 0.6, 1000, 4000, (0, 0), (0.03, 1), (0.15, 0))
    add(sound, whoosh(rng, 0.34, 500, 1300), 0.02)
    return on_the_pitch(sound)


def whistle_blast(rng, seconds):
    """A pea whistle. The pea circles the chamber and chokes the note each time it passes the slot."""
    t = timeline(seconds)
    breath = contour(t, (0, 0), (0.018, 0.9), (0.06, 1), (seconds - 0.06, 0.92), (seconds, 0))
    pea = phase((26 + 16 * breath) * (1 + 0.16 * wander(rng, t, 22)))
    hertz = rng.uniform(2700, 2790) * (0.89 + 0.11 * np.sqrt(breath)) * (1 + 0.035 * np.sin(pea))
    tone = phase(hertz * (1 + 0.004 * wander(rng, t, 300)))
    choke = 1 - 0.6 * (0.5 + 0.5 * np.sin(pea + 0.9)) ** 2
    air = 0.22 * bandpass(noise(rng, seconds), 1800, 4500)
    return breath * (choke * (np.sin(tone) + 0.07 * np.sin(2 * tone) + 0.025 * np.sin(3 * tone)) + air)


def whistle(rng, *blasts):
    """Blasts as (start, length) in seconds."""
    sound = np.zeros(samples(sum(blasts[-1]) + 0.9))
    for start, length in blasts:
        add(sound, whistle_blast(rng, length), start)
    return finished(reverb(panned(sound), 1.6, 0.55), -3, fade=0.3)


def chime(name, seconds, decay):
    hertz = note(name)
    return modes(timeline(seconds), (hertz, 1, decay), (2 * hertz, 0.25, decay / 2), (4 * hertz, 0.08, decay / 5))


def arpeggio(names, gap, decay, peak):
    seconds = gap * len(names) + 6 * decay
    sound = np.zeros(samples(seconds))
    for index, name in enumerate(names):
        add(sound, chime(name, seconds, decay), index * gap)
    return finished(reverb(panned(sound), 0.8, 0.25), peak)


def tick(rng, hertz, peak):
    t = timeline(0.09)
    wood = modes(t, (hertz, 1, 0.011), (2.4 * hertz, 0.3, 0.005), (hertz / 2, 0.4, 0.014))
    return finished(wood + 0.15 * highpass(noise(rng, 0.09), 2500) * strike(t, 0.0015, 0.0002), peak)


def swish(rng, start_hertz, end_hertz):
    return finished(whoosh(rng, 0.24, start_hertz, end_hertz), -15)


def splash(rng):
    """The title's sting: a run-up, a strike, and a chord that rings on."""
    sound = np.zeros(samples(2.8))
    add(sound, 0.35 * whoosh(rng, 0.9, 300, 3000)[::-1], 0)
    add(sound, ball_contact(rng, 0.6, 1.0) + 0.7 * thump(timeline(0.6), 55, 0.13), 0.65)
    for index, name in enumerate(("A3", "E4", "A4", "C5", "E5", "A5")):
        add(sound, 0.2 * chime(name, 2.2, 0.45), 0.65 + 0.045 * index)
    return finished(reverb(panned(sound), 2.0, 0.6), -4, fade=0.5)
