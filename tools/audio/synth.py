"""The small instruments from which the effects are built. Each returns a mono signal."""

import numpy as np

import dsp
import sampler

# Partials as (frequency ratio, strength, share of the ring time).
_WOOD = ((1, 1, 1), (4, 0.2, 0.3), (9.9, 0.03, 0.1))
_BELL = ((1, 1, 1), (2, 0.25, 0.6), (3, 0.07, 0.35), (4.2, 0.03, 0.2))
_BLOCK = ((1, 1, 1), (1.62, 0.5, 0.6), (2.7, 0.3, 0.4), (4.3, 0.1, 0.3))


def _decay(time, seconds):
    return dsp.gain(-55 * time / seconds)


def _struck(partials, hertz, seconds):
    time = dsp.timeline(seconds)
    sound = sum(
        strength * np.sin(2 * np.pi * hertz * ratio * time) * _decay(time, seconds * share)
        for ratio, strength, share in partials
        if hertz * ratio < 12000
    )
    return dsp.faded(sound, 0.002, 0.01)


def wood(pitch, seconds=0.45):
    """A tuned bar under a soft mallet."""
    return _struck(_WOOD, sampler.hertz_of(pitch), seconds)


def bell(pitch, seconds=0.8):
    return _struck(_BELL, sampler.hertz_of(pitch), seconds)


def knock(hertz, seconds=0.09):
    """A hollow piece of wood."""
    return _struck(_BLOCK, hertz, seconds)


def _sweep(start, end, seconds):
    return np.sin(2 * np.pi * np.cumsum(np.geomspace(start, end, dsp.frames(seconds))) / dsp.RATE)


def drop(start, end, seconds):
    """A dying tone that slides between two frequencies: upward a bubble, downward a thud."""
    sound = _sweep(start, end, seconds) * _decay(dsp.timeline(seconds), seconds * 1.6)
    return dsp.faded(sound, 0.003, seconds / 3)


def whistle(start, end, seconds):
    return dsp.faded(_sweep(start, end, seconds), seconds * 0.3, seconds * 0.6)


def _noise(low, high, seconds):
    white = np.random.default_rng(round(low + high)).standard_normal(dsp.frames(seconds))
    noise = dsp.filtered(white, "bandpass", (low, high))
    return noise / (3 * noise.std())


def puff(low, high, seconds):
    """A burst of noise between two frequencies."""
    return dsp.faded(_noise(low, high, seconds) * _decay(dsp.timeline(seconds), seconds), 0.004, 0.01)


def whoosh(start, end, seconds, bands=8):
    """Moving air whose colour slides between two frequencies."""
    place = np.linspace(0, bands - 1, dsp.frames(seconds))
    sound = sum(
        _noise(centre * 0.75, centre * 1.3, seconds) * np.exp(-((place - index) ** 2))
        for index, centre in enumerate(np.geomspace(start, end, bands))
    )
    return dsp.faded(sound, seconds * 0.35, seconds * 0.6)


def phrase(instrument, pitches, step, hold=0.4):
    """Sampled notes `step` seconds apart, the last one held; "+" joins a chord and "-" rests."""
    symbols = pitches.split()
    notes = [
        sampler.Note(i * step, hold if i == len(symbols) - 1 else step * 0.95, sampler.key_of(name), 88)
        for i, symbol in enumerate(symbols)
        if symbol != "-"
        for name in symbol.split("+")
    ]
    sound = sampler.play(instrument, notes)
    return sound / dsp.peak(sound)
