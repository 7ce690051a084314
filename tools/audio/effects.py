"""The recipes of the effects. All pitched ones are in C major, so they agree with the music."""

from functools import partial
from typing import Callable, NamedTuple

import numpy as np

import dsp
from dsp import mix, pan
from synth import bell, drop, knock, phrase, puff, whistle, whoosh, wood

# Loudness in LUFS. The more often an effect is heard, the softer it is.
SUBTLE, PLAIN, FESTIVE = -22, -17, -14
CEILING = -3

LETTER_SCALE = "C5 D5 E5 F5 G5 A5 B5 C6".split()
_COUNTER_PITCHES = "C6 G5 E6 G5 D6 G5 E6 G5".split()
_COUNTER_STEP = 0.06


def run(instrument, pitches, step):
    """Notes in a row that wander from left to right."""
    names = pitches.split()
    places = np.linspace(-0.35, 0.35, len(names))
    return mix(*((i * step, pan(instrument(name), places[i])) for i, name in enumerate(names)))


def crackle(count, seconds, low, high):
    """Scattered small knocks that die away."""
    random = np.random.default_rng(count)
    layers = []
    for share in np.sort(random.random(count)):
        tick = knock(random.uniform(low, high), 0.05) * (1 - 0.8 * share)
        layers.append((share * seconds, pan(tick, random.uniform(-0.6, 0.6))))
    return mix(*layers)


def click():
    return mix((0, wood("G5", 0.1)), (0, 0.5 * drop(330, 520, 0.05)))


def window_show():
    return mix((0, whoosh(350, 1700, 0.28)), (0.09, 0.3 * run(wood, "G4 C5", 0.07)))


def window_hide():
    return mix((0, whoosh(1500, 320, 0.24)), (0.04, 0.22 * run(wood, "C5 G4", 0.07)))


def start_level():
    return mix(
        (0, phrase("marimba", "C4 E4 G4 C5 - E4+G4+C5", 0.09)),
        (0.27, 0.55 * phrase("flute", "G5 A5 C6", 0.09, 0.35)),
    )


def letter(pitch):
    return mix((0, wood(pitch, 0.5)), (0, 0.25 * knock(260, 0.05)))


def word_correct():
    return mix((0, phrase("marimba", "C5 E5 G5", 0.075)), (0.15, 0.3 * bell("G5", 0.6)))


def long_word_correct():
    return mix(
        (0, phrase("marimba", "C5 E5 G5 A5 E5+C6", 0.07)),
        (0.28, 0.3 * run(bell, "C6 E6", 0.07)),
    )


def longest_word_correct():
    return mix(
        (0, phrase("marimba", "G4 C5 E5 G5 A5 C6 C5+G5+E6", 0.065)),
        (0.26, 0.45 * phrase("flute", "G5 A5 C6", 0.065, 0.4)),
        (0.39, 0.22 * run(bell, "C6 E6 G6 C7", 0.08)),
    )


def word_error():
    return mix((0, wood("F4", 0.3)), (0.14, wood("D4", 0.5)), (0.14, 0.4 * drop(190, 130, 0.2)))


def rocket():
    return mix((0, whoosh(400, 2800, 0.7)), (0.03, 0.22 * whistle(600, 1600, 0.65)))


def explosion():
    return mix(
        (0, 0.8 * drop(190, 55, 0.35)),
        (0, puff(150, 1400, 0.6)),
        (0.09, 0.2 * crackle(14, 0.45, 900, 2200)),
    )


def box_break():
    return mix(
        (0, knock(230, 0.2)),
        (0, 0.7 * puff(500, 3000, 0.16)),
        (0.035, 0.7 * knock(340, 0.16)),
        (0.07, 0.5 * crackle(7, 0.24, 380, 950)),
    )


def moss():
    return mix(
        (0, 0.35 * puff(600, 2600, 0.25)),
        (0, drop(220, 560, 0.11)),
        (0.07, 0.7 * drop(330, 800, 0.1)),
        (0.14, 0.4 * drop(500, 1100, 0.08)),
    )


def hat():
    return mix(
        (0, 0.45 * whistle(900, 380, 0.18)),
        (0.15, drop(260, 620, 0.1)),
        (0.21, 0.45 * run(bell, "G5 C6", 0.07)),
    )


def hammer():
    return mix((0, 0.7 * drop(200, 70, 0.22)), (0, knock(310, 0.22)), (0, 0.35 * puff(300, 1800, 0.12)))


def bonus_tile():
    return mix((0, 0.6 * wood("C5", 0.25)), (0, run(partial(bell, seconds=0.5), "G5 C6", 0.06)))


def ranking():
    return mix((0, 0.9 * whoosh(600, 2000, 0.22)), (0.02, 0.4 * run(wood, "G5 A5 C6", 0.05)))


def earn_star():
    return mix((0, run(bell, "G5 C6 G6", 0.06)), (0, 0.6 * wood("C5")))


def three_stars():
    return mix(
        (0, phrase("marimba", "C5 D5 E5 G5 A5 C6 D6 E6", 0.04)),
        (0.3, 0.4 * run(partial(bell, seconds=1.2), "C6 E6 G6 C7", 0.07)),
    )


def goal():
    return mix(
        (0, 0.7 * pan(phrase("flute", "G5 E5 G5 A5 - F5 B5 - C6", 0.115, 0.65), 0.2)),
        (0, pan(phrase("marimba", "C4+E4 G4 C5 F4+C5 - A4 G4+D5 - E4+G4+C5", 0.115), -0.2)),
        (0, 0.6 * phrase("bass", "C2 - - F2 - - G2 - C2", 0.115, 0.6)),
        (0.92, 0.18 * run(bell, "C6 E6 G6 C7", 0.07)),
    )


def fireworks():
    """Far away and without a tune, because it follows a lost level too."""
    layers = []
    for start, place, hertz in ((0, -0.5, 170), (0.3, 0.5, 210), (0.52, 0, 150)):
        layers.append((start, 0.6 * pan(drop(hertz, 65, 0.25), place)))
        layers.append((start, pan(puff(hertz, 1500, 0.4), place)))
    return mix(*layers, (0.2, 0.2 * crackle(36, 1.0, 1200, 3000)))


def star(chord, top):
    return mix(
        (0, 0.4 * drop(180, 90, 0.14)),
        (0, phrase("marimba", chord, 0.1)),
        (0, 0.6 * run(partial(bell, seconds=1.1), top, 0.06)),
    )


def counter():
    return mix(
        *(
            (0.004 + i * _COUNTER_STEP, wood(pitch, 0.1) * (0.7 if i % 2 else 1))
            for i, pitch in enumerate(_COUNTER_PITCHES)
        )
    )


def gold():
    coins = run(partial(bell, seconds=0.3), "E6 G6 D6 A6 E6 G6 C7", 0.055)
    return mix((0, coins), (0, 0.25 * crackle(9, 0.35, 1800, 2800)))


def purchase():
    return mix(
        (0, 0.3 * crackle(6, 0.12, 1500, 2600)),
        (0, phrase("marimba", "G4+C5 E5+G5", 0.11)),
        (0.11, 0.5 * run(bell, "C6 E6 G6", 0.05)),
    )


class Effect(NamedTuple):
    recipe: Callable
    loudness: float
    reverb: float = 0.15
    loop_seconds: float = 0


EFFECTS = {
    "sClick": Effect(click, SUBTLE, reverb=0.03),
    "sWindowShow": Effect(window_show, SUBTLE),
    "sWindowHide": Effect(window_hide, SUBTLE),
    "sStartLevel": Effect(start_level, FESTIVE, reverb=0.25),
    **{
        f"sLetter{number}": Effect(partial(letter, pitch), PLAIN, reverb=0.08)
        for number, pitch in enumerate(LETTER_SCALE, 1)
    },
    "sWordCorrect": Effect(word_correct, FESTIVE - 2),
    "sWordCorrect2": Effect(long_word_correct, FESTIVE - 1, reverb=0.2),
    "sWordCorrect3": Effect(longest_word_correct, FESTIVE, reverb=0.25),
    "sWordError": Effect(word_error, PLAIN, reverb=0.08),
    # The game plays these two at 20 % and 40 % of the volume.
    "sRocket": Effect(rocket, FESTIVE + 3),
    "sPieceSpecial1": Effect(bonus_tile, FESTIVE + 3),
    "sFireworksExplosion": Effect(explosion, PLAIN, reverb=0.25),
    "sBoxBreak": Effect(box_break, PLAIN),
    "sLimo": Effect(moss, PLAIN - 2),
    "sHat": Effect(hat, PLAIN),
    "sPowerHammer": Effect(hammer, PLAIN - 2),
    "sRankingAnim": Effect(ranking, SUBTLE),
    "sEarnStar": Effect(earn_star, PLAIN, reverb=0.25),
    "s3Stars": Effect(three_stars, FESTIVE - 1, reverb=0.3),
    "sGoal": Effect(goal, FESTIVE, reverb=0.25),
    "sFireworks": Effect(fireworks, PLAIN - 3, reverb=0.45),
    "sStar1": Effect(partial(star, "E4+C5", "C6"), FESTIVE - 2, reverb=0.25),
    "sStar2": Effect(partial(star, "G4+E5", "C6 E6"), FESTIVE - 1, reverb=0.25),
    "sStar3": Effect(partial(star, "C5+G5", "E6 G6 C7"), FESTIVE, reverb=0.3),
    "sCounter": Effect(counter, SUBTLE, reverb=0.05, loop_seconds=len(_COUNTER_PITCHES) * _COUNTER_STEP),
    "sGold": Effect(gold, PLAIN - 1),
    "sPurchase": Effect(purchase, FESTIVE - 2, reverb=0.2),
}


def render(name):
    effect = EFFECTS[name]
    sound = dsp.filtered(dsp.with_reverb(effect.recipe(), effect.reverb, 0.8), "bandpass", (45, 9000))
    if effect.loop_seconds:
        sound = dsp.folded(sound, dsp.frames(effect.loop_seconds))
    else:
        sound = dsp.trimmed(sound)
        sound = dsp.faded(sound, 0.001, len(sound) / dsp.RATE / 4)
    wanted = dsp.gain(effect.loudness - dsp.burst_loudness(sound))
    return sound * min(wanted, dsp.gain(CEILING) / dsp.peak(sound))
