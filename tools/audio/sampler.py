"""Plays notes on a General MIDI soundfont through fluidsynth."""

import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

import dsp

SOUNDFONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")

PROGRAMS = {
    "vibraphone": 11,
    "marimba": 12,
    "guitar": 24,
    "bass": 32,
    "pizzicato": 45,
    "strings": 49,
    "bassoon": 70,
    "flute": 73,
}
DRUMS = {
    "kick": 36,
    "rim": 37,
    "low_tom": 41,
    "mid_tom": 45,
    "low_bongo": 61,
    "high_conga": 63,
    "low_conga": 64,
    "claves": 75,
    "woodblock": 77,
    "shaker": 82,
}

_DRUM_CHANNEL = 9
_TICKS_PER_BEAT = 1000
_TICKS_PER_SECOND = 2 * _TICKS_PER_BEAT  # A MIDI file runs at 120 beats a minute by default.
_RING_SECONDS = 3
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Note(NamedTuple):
    start: float
    seconds: float
    key: int
    velocity: int


def pitch_class(name):
    """Semitones above C of a name such as "F#" or "Bb"."""
    return _SEMITONES[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:]]


def key_of(name):
    """The MIDI key of a name such as "C4", middle C."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz_of(name):
    return 440 * 2 ** ((key_of(name) - 69) / 12)


def _variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.append(number & 0x7F | 0x80)
    return bytes(reversed(digits))


def _midi_file(instrument, notes):
    channel = _DRUM_CHANNEL if instrument in DRUMS else 0
    events = [(0, bytes([0xC0 | channel, PROGRAMS.get(instrument, 0)]))]
    for note in notes:
        events.append((note.start, bytes([0x90 | channel, note.key, note.velocity])))
        events.append((note.start + note.seconds, bytes([0x80 | channel, note.key, 0])))
    events.sort(key=lambda event: event[0])
    end = events[-1][0] + _RING_SECONDS
    events += [(end, bytes([0xB0 | channel, 123, 0])), (end, b"\xff\x2f\x00")]

    track, now = bytearray(), 0
    for seconds, message in events:
        tick = round(seconds * _TICKS_PER_SECOND)
        track += _variable_length(tick - now) + message
        now = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, _TICKS_PER_BEAT)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def play(instrument, notes):
    """The dry mono signal of one instrument."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        midi.write_bytes(_midi_file(instrument, notes))
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-g1", f"-r{dsp.RATE}", "-Traw", "-Ofloat"]
            + ["-o", "synth.dynamic-sample-loading=1", "-F", raw, SOUNDFONT, midi],
            check=True,
        )
        return np.fromfile(raw, "<f4").reshape(-1, 2).mean(axis=1, dtype=float)
