#!/usr/bin/python3
"""Renders the game's music and effects to Ogg files, and measures what it wrote."""

import argparse
import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

import dsp
import effects
import music

SOUNDS = Path(__file__).resolve().parents[2] / "data/assets/sounds"
HIGHEST_PEAK = -1
SHORTEST_TRACK = 45


def encode(sound, path):
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    serial = zlib.crc32(path.stem.encode()) >> 1  # Fixed, so that the same sound gives the same file.
    quality = 4 if path.stem in music.TRACKS else 6
    command = ["oggenc", "-Q", "--raw", f"-R{dsp.RATE}", f"-q{quality}", f"-s{serial}", "-o", path, "-"]
    subprocess.run(command, input=pcm, check=True)


def decode(path):
    pcm = subprocess.run(["oggdec", "-Q", "--raw", "-o", "-", path], capture_output=True, check=True)
    return np.frombuffer(pcm.stdout, "<i2").reshape(-1, 2) / 32768


def seam(loop):
    """The step from the last frame to the first, over the largest step within 10 ms of it."""
    near = dsp.frames(0.01)
    steps = [np.diff(part, axis=0) for part in (loop[-near:], loop[:near])]
    return dsp.peak(loop[0] - loop[-1]) / dsp.peak(np.concatenate(steps))


def measure(path):
    """Prints the figures of a file and returns whether they are sound."""
    sound = decode(path)
    is_track = path.stem in music.TRACKS
    seconds, peak = len(sound) / dsp.RATE, dsp.decibels(dsp.peak(sound))
    loudness = dsp.loudness(sound) if is_track else dsp.burst_loudness(sound)
    line = f"{path.stem:20} {seconds:7.2f} s  peak {peak:5.1f} dB  {loudness:5.1f} LUFS"
    good = peak <= HIGHEST_PEAK and (not is_track or seconds >= SHORTEST_TRACK)
    if is_track or effects.EFFECTS[path.stem].loop_seconds:
        line += f"  seam {seam(sound):.2f}"
        good = good and seam(sound) <= 1
    print(line if good else f"{line}  FAULTY")
    return good


def main():
    known = [*effects.EFFECTS, *music.TRACKS]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="the sounds to make (default: all)")
    parser.add_argument("--output", type=Path, default=SOUNDS, metavar="DIR")
    options = parser.parse_args()
    if unknown := set(options.names) - set(known):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")

    options.output.mkdir(parents=True, exist_ok=True)
    good = True
    for name in options.names or known:
        path = options.output / f"{name}.ogg"
        encode(music.render(name) if name in music.TRACKS else effects.render(name), path)
        good &= measure(path)
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main())
