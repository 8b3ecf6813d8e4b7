"""The menu tune: a dance beat in A minor, a hook, and a chorus for the terraces."""

import numpy as np

from crowd import clap, singing
from dsp import (add, at_level, bandpass, contour, from_decibels, highpass, looped, lowpass, modes, noise, note,
                 panned, phase, reverb, stereo_silence, strike, timeline)
from effects import whoosh

BEAT = 60 / 126  # A whole number of samples, so the loop closes exactly.
BAR = 4 * BEAT

# The bass note, and the chord above it.
CHORDS = {"Am": ("A1", "A3 C4 E4"), "F": ("F1", "A3 C4 F4"), "C": ("C2", "G3 C4 E4"), "G": ("G1", "G3 B3 D4")}
# The beat, the length in beats, and the multiple of the bass note.
BASS_LINE = ((0, 0.7, 1), (0.75, 0.7, 1), (1.5, 0.45, 2), (2.5, 0.45, 1), (3, 0.45, 1), (3.5, 0.45, 2))
VERSE_CHORDS = "Am F C G Am F C G"
CHORUS_CHORDS = "F G Am C F G Am G"

# Notes with their lengths in beats; "-" is a rest.
HOOK = """E5 .75 E5 .75 D5 .5 C5 .5 D5 .5 E5 1   C5 .75 C5 .75 A4 1.5 - .5 C5 .5
          G5 .75 G5 .75 E5 .5 D5 .5 C5 .5 E5 1   D5 2.5 - .5 B4 .5 D5 .5
          E5 .75 E5 .75 D5 .5 C5 .5 D5 .5 E5 1   C5 .75 C5 .75 A4 1.5 - .5 C5 .5
          G5 .75 E5 .75 G5 .5 A5 .5 G5 .5 E5 1   D5 .75 B4 .75 D5 .5 B4 .5 G4 1.5"""
CHORUS = """A4 1.5 C5 1.5 F5 1   D5 3 B4 1   C5 1.5 B4 .5 C5 1 D5 1   E5 4
            F5 1.5 E5 1.5 C5 1   D5 1.5 B4 1.5 G4 1   C5 1.5 B4 .5 A4 1 C5 1   B4 2 D5 2"""


def parse(score):
    words = score.split()
    return [(name, float(beats)) for name, beats in zip(words[::2], words[1::2])]


def saw(hertz, cutoff):
    """A sawtooth from its harmonics, so it cannot alias. Both arguments run sample by sample."""
    turn = phase(hertz)
    harmonics = range(1, min(int(9000 / hertz[0]), 28) + 1)
    return sum(np.sin(k * turn) / k / (1 + (k * hertz / cutoff) ** 3) for k in harmonics)


def held(t, seconds, attack, release):
    return contour(t, (0, 0), (attack, 1), (seconds, 0.8), (seconds + release, 0))


def marimba(hertz, seconds):
    t = timeline(seconds + 0.7)
    bar = modes(t, (hertz, 1, 0.2), (2 * hertz, 0.3, 0.13), (4 * hertz, 0.3, 0.045), (9.2 * hertz, 0.05, 0.012))
    return panned(bar * held(t, seconds + 0.5, 0.001, 0.2), 0.1)


def brass(hertz, seconds):
    t = timeline(seconds + 0.08)
    vibrato = 0.005 * np.sin(2 * np.pi * 5.5 * t) * contour(t, (0.2, 0), (0.5, 1)) - 0.02 * np.exp(-t / 0.02)
    cutoff = contour(t, (0, 700), (0.04, 3600), (0.3, 2100))
    envelope = held(t, seconds - 0.04, 0.015, 0.1)
    return sum(panned(saw(hertz * (detune + vibrato), cutoff) * envelope, side)
               for detune, side in ((0.996, -0.6), (1, 0), (1.004, 0.6)))


def pluck(hertz, seconds):
    t = timeline(seconds + 0.1)
    cutoff = 600 + 3400 * np.exp(-t / 0.07)
    envelope = strike(t, 0.16, 0.002) * held(t, seconds, 0.001, 0.1)
    return sum(panned(saw(np.full(len(t), hertz * detune), cutoff) * envelope, side)
               for detune, side in ((0.997, -0.8), (1.003, 0.8)))


def pad(hertz, seconds):
    t = timeline(seconds + 0.3)
    return sum(panned(saw(np.full(len(t), hertz * detune), 1300) * held(t, seconds, 0.2, 0.3), side)
               for detune, side in ((0.995, -1), (1.005, 1)))


def bass(hertz, seconds):
    t = timeline(seconds + 0.02)
    return panned(saw(np.full(len(t), hertz), 260 + 900 * np.exp(-t / 0.06)) * held(t, seconds - 0.03, 0.004, 0.04))


class Song:
    """Collects the parts on separate tracks, bar by bar."""

    # Each track's level, relative to the others.
    MIX = {"kick": 0.62, "clap": 0.2, "hats": 0.075, "bass": 0.55, "chords": 0.3, "pad": 0.2, "mallets": 0.42,
           "brass": 0.42, "choir": 0.17, "sweeps": 0.05}
    # These duck under each beat, which is what makes the tune pump.
    DUCKED = ("bass", "chords", "pad", "choir")
    DRY = ("kick", "bass")

    def __init__(self, rng, bars):
        self.rng = rng
        self.seconds = bars * BAR
        self.tracks = {name: stereo_silence(self.seconds) for name in self.MIX}
        self.notes = {}

    def put(self, track, sound, bar, beat=0.0):
        add(self.tracks[track], sound, bar * BAR + beat * BEAT, loop=True)

    def play(self, track, instrument, hertz, beats, bar, beat):
        key = (instrument, hertz, beats)
        if key not in self.notes:
            self.notes[key] = instrument(hertz, beats * BEAT)
        self.put(track, self.notes[key], bar, beat)

    def melody(self, track, instrument, score, bar, octave=0):
        beat = 0
        for name, beats in parse(score):
            if name != "-":
                self.play(track, instrument, note(name) * 2**octave, beats, bar, beat)
            beat += beats

    def harmony(self, chords, first_bar, with_pad):
        for bar, chord in enumerate(chords.split(), first_bar):
            root, tones = CHORDS[chord]
            for beat, beats, multiple in BASS_LINE:
                self.play("bass", bass, note(root) * multiple, beats, bar, beat)
            for tone in tones.split():
                for beat in (0, 0.75, 1.5, 2.5, 3.25):
                    self.play("chords", pluck, note(tone), 0.5, bar, beat)
                if with_pad:
                    self.play("pad", pad, note(tone), 4, bar, 0)

    def hat(self, decay):
        return panned(bandpass(noise(self.rng, 0.3), 6000, 12000) * strike(timeline(0.3), decay), 0.3)

    def hands(self, bar, beat, strength=1.0):
        for late in (0, 0.02, 0.04, 0.055):
            self.put("clap", strength * panned(clap(self.rng), self.rng.uniform(-0.5, 0.5)), bar, beat + late - 0.02)

    def drums(self, bars, with_kick=True):
        t = timeline(0.4)
        kick = panned(np.tanh(1.6 * np.sin(phase(52 + 130 * np.exp(-t / 0.022))) * strike(t, 0.075)))
        for bar in bars:
            for beat in range(4):
                self.put("kick", with_kick * kick, bar, beat)
                for step, strength, decay in ((0.25, 0.35, 0.012), (0.5, 1, 0.04), (0.77, 0.5, 0.012)):
                    self.put("hats", strength * self.hat(decay), bar, beat + step)
            self.hands(bar, 1)
            self.hands(bar, 3)

    def lead_into(self, bar):
        for index, beat in enumerate((2.5, 3.25, 3.5, 3.75)):
            self.hands(bar - 1, beat, 0.5 + 0.12 * index)
        self.put("sweeps", panned(whoosh(self.rng, BAR, 6000, 500)[::-1]), bar - 1, 1.0)
        cymbal = highpass(self.rng.standard_normal((len(timeline(2)), 2)), 4500) * strike(timeline(2), 0.35)[:, None]
        self.put("sweeps", 0.35 * lowpass(cymbal, 11000), bar)

    def mix(self):
        since_beat = timeline(self.seconds) % BEAT
        duck = contour(since_beat, (0, 0.45), (0.03, 0.45), (0.2, 1), (BEAT - 0.01, 1), (BEAT, 0.45))[:, None]
        dry, wet = stereo_silence(self.seconds), stereo_silence(self.seconds)
        for name, track in self.tracks.items():
            playing = track[np.abs(track).max(axis=1) > 1e-4]
            track = track * self.MIX[name] / np.sqrt(np.mean(playing**2)) * (duck if name in self.DUCKED else 1)
            if name in ("mallets", "brass"):
                track = track + 0.22 * np.roll(track, len(timeline(0.75 * BEAT)), axis=0)[:, ::-1]
            bus = dry if name in self.DRY else wet
            bus += track
        sound = at_level(dry + looped(lambda x: reverb(x, 1.7, 0.55), wet), from_decibels(-19))
        return 0.7 * np.tanh(sound / 0.7)


def menu_tune(rng):
    song = Song(rng, bars=28)
    verse, chorus, reprise, breather = 0, 8, 16, 24

    song.harmony(VERSE_CHORDS, verse, with_pad=False)
    song.melody("mallets", marimba, HOOK, verse)

    song.harmony(CHORUS_CHORDS, chorus, with_pad=True)
    song.melody("brass", brass, CHORUS, chorus)
    an_octave_down = [(name[:-1] + str(int(name[-1]) - 1), beats) for name, beats in parse(CHORUS)]
    song.put("choir", singing(rng, an_octave_down, BEAT), chorus, -0.1)

    song.harmony(VERSE_CHORDS, reprise, with_pad=True)
    song.melody("brass", brass, HOOK, reprise, octave=-1)
    song.melody("mallets", marimba, HOOK, reprise)

    song.harmony("Am F C G", breather, with_pad=True)
    song.drums(range(breather))
    song.drums(range(breather, breather + 4), with_kick=False)
    for bar in (chorus, reprise, breather + 4):
        song.lead_into(bar)
    return song.mix()
