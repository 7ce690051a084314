"""Mixes a score into a loop."""

from pathlib import Path

import dsp
import sampler
from score import Score

TRACKS = {path.stem: path for path in sorted(Path(__file__).with_name("scores").glob("*.score"))}

LOUDNESS = -21
CEILING = -6
_REVERB_SECONDS = 1.7


def _stem(voice):
    dry = dsp.filtered(sampler.play(voice.instrument, voice.notes), "bandpass", (35, 10000))
    stem = dsp.with_reverb(dsp.pan(dry, voice.pan), voice.reverb, _REVERB_SECONDS)
    return stem * dsp.gain(voice.level - dsp.loudness(stem))


def render(name):
    score = Score(TRACKS[name])
    length = dsp.frames(score.seconds)
    loop = sum(dsp.folded(_stem(voice), length) for voice in score.voices.values())
    return dsp.limited(loop * dsp.gain(LOUDNESS - dsp.loudness(loop)), CEILING)
