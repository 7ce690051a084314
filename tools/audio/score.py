"""Reads a score (the notation is described in README.md) into notes for each voice."""

import random
import re
from dataclasses import dataclass, field

from sampler import DRUMS, Note, key_of, pitch_class

STEPS_PER_BAR = 16

# Third, fifth and colour tone of each kind of chord, in semitones above the root.
_CHORDS = {
    "": (4, 7, 12),
    "m": (3, 7, 12),
    "6": (4, 7, 9),
    "7": (4, 7, 10),
    "m7": (3, 7, 10),
    "maj7": (4, 7, 11),
    "sus": (5, 7, 10),
}
_DRUM_VELOCITIES = {"X": 104, "x": 82, "o": 58}


@dataclass
class Voice:
    instrument: str
    level: float
    pan: float
    reverb: float
    lowest: int
    notes: list = field(default_factory=list)


def _chord_keys(chord, degree, lowest):
    """The keys that a degree ("1", "3", "5", "7", "8", or "c" for all) stands for."""
    name, kind = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    third, fifth, colour = _CHORDS[kind]

    def above_lowest(interval):
        return lowest + (pitch_class(name) + interval - lowest) % 12

    if degree == "c":
        return sorted(above_lowest(interval) for interval in (third, fifth, colour))
    return [above_lowest(0) + {"1": 0, "3": third, "5": fifth, "7": colour, "8": 12}[degree]]


def _strokes(bar):
    """(step, length in steps, symbol) for each note of a bar."""
    step = 0
    for token in bar.split():
        symbol, length = token.split("/")
        if symbol != "-":
            yield step, int(length), symbol
        step += int(length)
    if step != STEPS_PER_BAR:
        raise ValueError(f"the bar '{bar}' has {step} steps")


class Score:
    def __init__(self, path):
        self.voices = {}
        self._bars = 0
        self._random = random.Random(path.name)
        sections = {}
        for line in path.read_text().splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            head, rest = line.split(maxsplit=1)
            if head == "tempo":
                self._step_seconds = 60 / float(rest) / 4
            elif head == "voice":
                self._add_voice(*rest.split())
            elif head == "section":
                name, *base = rest.split(" like ")
                inherited, own = sections[base[0]] if base else {}, {}
                sections[name] = dict(inherited)
            else:
                own.setdefault(head, []).extend(bar.strip() for bar in rest.split("|"))
                sections[name].update(own)
        for section in sections.values():
            self._add_section(section)

    @property
    def seconds(self):
        return self._bars * STEPS_PER_BAR * self._step_seconds

    def _add_voice(self, name, instrument, level, pan, reverb, lowest="C4"):
        self.voices[name] = Voice(instrument, float(level), float(pan), float(reverb), key_of(lowest))

    def _add_section(self, section):
        for index, chords in enumerate(section["chords"]):
            for name, bars in section.items():
                bar = bars[index % len(bars)]
                if name != "chords" and bar != "-":
                    self._add_bar(self.voices[name], bar, chords.split())
            self._bars += 1

    def _add_bar(self, voice, bar, chords):
        if voice.instrument in DRUMS:
            if len(bar) != STEPS_PER_BAR:
                raise ValueError(f"the bar '{bar}' has {len(bar)} steps")
            for step, hit in enumerate(bar):
                if hit != ".":
                    self._add_note(voice, step, 1, DRUMS[voice.instrument], _DRUM_VELOCITIES[hit])
            return
        for step, length, symbol in _strokes(bar):
            chord = chords[step * len(chords) // STEPS_PER_BAR]
            is_pitch = symbol[0].isupper()
            for key in [key_of(symbol)] if is_pitch else _chord_keys(chord, symbol, voice.lowest):
                self._add_note(voice, step, length, key, 86 if step % 8 == 0 or length > 2 else 78)

    def _add_note(self, voice, step, length, key, velocity):
        """Adds a note as a person would play it: never exactly on time, never twice alike."""
        start = (self._bars * STEPS_PER_BAR + step) * self._step_seconds
        start += self._random.uniform(0.004, 0.012)
        velocity += self._random.randint(-4, 4)
        voice.notes.append(Note(start, length * self._step_seconds - 0.02, key, velocity))
