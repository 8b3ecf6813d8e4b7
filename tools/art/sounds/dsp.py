"""The building blocks of every sound. A signal is an array of samples: one column, or two for stereo."""

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def noise(rng, seconds):
    return rng.standard_normal(samples(seconds))


def contour(t, *points):
    """Straight lines through (time, value) points."""
    times, values = zip(*points)
    return np.interp(t, times, values)


def wander(rng, t, per_second):
    """A smooth random curve between about -1 and 1 that turns that many times a second."""
    knots = rng.uniform(-1, 1, int(t[-1] * per_second) + 2)
    position = t * per_second
    index = position.astype(int)
    share = position - index
    return knots[index] + (knots[index + 1] - knots[index]) * share * share * (3 - 2 * share)


def strike(t, decay, attack=0.001):
    """The envelope of something hit: up at once, then dying away with that time constant."""
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay)


def phase(hertz):
    """The running phase of a tone whose frequency changes from sample to sample."""
    return 2 * np.pi * np.cumsum(hertz) / RATE


def modes(t, *partials):
    """A ringing body, as (hertz, gain, decay) partials."""
    return sum(gain * np.sin(2 * np.pi * hertz * t) * strike(t, decay, 0.0004) for hertz, gain, decay in partials)


def _filtered(x, kind, hertz, order):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), x, axis=0)


def lowpass(x, hertz, order=2):
    return _filtered(x, "lowpass", hertz, order)


def highpass(x, hertz, order=2):
    return _filtered(x, "highpass", hertz, order)


def bandpass(x, low, high, order=2):
    return _filtered(x, "bandpass", (low, high), order)


def shaped(x, gain):
    """Filters a mono signal by `gain(hertz, seconds)`, which may change as it goes."""
    hertz, seconds, spectrum = signal.stft(x, RATE, nperseg=1024)
    return signal.istft(spectrum * gain(hertz[:, None], seconds[None, :]), RATE)[1][: len(x)]


def panned(x, side=0.0):
    """Stereo from mono; -1 is left and 1 is right."""
    angle = (side + 1) * np.pi / 4
    return np.outer(x, (np.cos(angle), np.sin(angle))) * np.sqrt(2)


def stereo_silence(seconds):
    return np.zeros((samples(seconds), 2))


def add(track, sound, at, loop=False):
    """Mixes a sound in at a time. What runs past the end is cut off, or in a loop comes round to the start."""
    start = samples(at) % len(track) if loop else samples(at)
    fitting = max(min(len(sound), len(track) - start), 0)
    track[start : start + fitting] += sound[:fitting]
    if loop and fitting < len(sound):
        add(track, sound[fitting:], 0, loop)


def looped(effect, x):
    """Applies an effect with a memory as it would sound on the loop's second time round."""
    lead = samples(4)
    return effect(np.concatenate([x[-lead:], x]))[lead : lead + len(x)]


def reverb(x, seconds, wet, seed=1):
    """A stereo signal in a space that takes that long to fall silent. Its length stays the same."""
    rng = np.random.default_rng(seed)
    t = timeline(seconds)
    channels = []
    for dry in x.T:
        # The air takes the highs first.
        tail = lowpass(noise(rng, seconds), 2200) * np.exp(-6.9 * t / seconds)
        tail += 0.3 * bandpass(noise(rng, seconds), 2200, 7000) * np.exp(-14 * t / seconds)
        tail *= contour(t, (0.012, 0), (0.05, 1))
        tail *= np.sqrt(0.12 / np.sum(tail**2))
        channels.append(dry + wet * signal.fftconvolve(dry, tail)[: len(dry)])
    return np.stack(channels, axis=1)


def rms(x):
    return np.sqrt(np.mean(x**2))


def at_level(x, level=1.0):
    """Scaled to that root mean square."""
    return x * level / rms(x)


def at_peak(x, peak=1.0):
    return x * peak / np.abs(x).max()


def from_decibels(decibels):
    return 10 ** (decibels / 20)


def finished(x, peak_decibels, fade=0.03):
    """A one-shot at its final level, without rumble and ending in silence."""
    x = highpass(x, 35)
    ramp = np.minimum(np.arange(len(x))[::-1] / samples(fade), 1) ** 2
    return at_peak((x.T * ramp).T, from_decibels(peak_decibels))


def note(name):
    """The frequency of a note such as "A4"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#") + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)
