"""Signal processing. A signal is a float array of frames: (n,) is mono, (n, 2) is stereo."""

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(amplitude + 1e-12)


def peak(sound):
    return np.abs(sound).max()


def pan(sound, position=0.0):
    """Places a mono signal between left (-1) and right (1) at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, [np.cos(angle), np.sin(angle)])


def mix(*layers):
    """Sums (start in seconds, signal) pairs into one stereo signal."""
    placed = [(frames(start), sound if sound.ndim == 2 else pan(sound)) for start, sound in layers]
    total = np.zeros((max(start + len(sound) for start, sound in placed), 2))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def filtered(sound, kind, hertz):
    """A second-order "lowpass", "highpass" or "bandpass" filter."""
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def faded(sound, attack, release):
    """Rounds off both ends; the times are in seconds."""
    shape = np.ones(len(sound))
    rise, fall = frames(attack), frames(release)
    shape[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    shape[len(sound) - fall :] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return (sound.T * shape).T


def trimmed(sound, floor=-48):
    """Drops the tail that lies `floor` decibels under the peak."""
    audible = np.flatnonzero(np.abs(sound).max(axis=1) > peak(sound) * gain(floor))
    return sound[: audible[-1] + 1]


def with_reverb(sound, amount, decay):
    """Adds a soft, dark ambience that dies away in `decay` seconds."""
    time = timeline(decay)
    noise = np.random.default_rng(1).standard_normal((len(time), 2))
    tail = filtered(noise, "bandpass", (250, 4500)) * gain(-60 * time / decay)[:, None]
    tail = faded(tail, 0.03, 0.05)
    tail /= np.sqrt((tail**2).sum(axis=0))
    return mix((0, sound), (0.015, amount * signal.fftconvolve(sound, tail, axes=0)))


def folded(sound, length):
    """Wraps what rings on after `length` frames onto the start, which makes a seamless loop."""
    padded = np.pad(sound, ((0, -len(sound) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)


def limited(loop, ceiling):
    """Dips the level smoothly around the peaks of a loop that exceed `ceiling` decibels."""
    window = frames(0.02) | 1
    allowed = np.minimum(1, gain(ceiling) / (np.abs(loop).max(axis=1) + 1e-12))
    held = ndimage.minimum_filter1d(allowed, window, mode="wrap")
    return loop * ndimage.uniform_filter1d(held, window, mode="wrap")[:, None]


def _block_powers(sound, seconds):
    """Mean powers of overlapping blocks, weighted for the ear as in ITU-R BS.1770."""
    shelf = ([1.530841, -2.650980, 1.169079], [1, -1.663655, 0.712595])
    rumble = ([1, -2, 1], [1, -1.989170, 0.989199])
    size = frames(seconds)
    padded = np.pad(sound, ((0, size), (0, 0)))
    weighted = signal.lfilter(*rumble, signal.lfilter(*shelf, padded, axis=0), axis=0)
    energy = np.concatenate([[0], np.cumsum((weighted**2).sum(axis=1))])
    return (energy[size:] - energy[:-size])[:: size // 4] / size


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(sound):
    """Integrated loudness in LUFS; rests do not count."""
    powers = _block_powers(sound, 0.4)
    powers = powers[powers > 1e-7]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """Loudness of the loudest 0.2 s in LUFS, which is how a short effect is heard."""
    return _lufs(_block_powers(sound, 0.2).max())
