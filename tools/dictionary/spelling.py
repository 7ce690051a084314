"""How words are spelt on tiles, and the hand-kept lists."""

import re
import unicodedata
from pathlib import Path

_LIGATURES = {"ß": "ss", "œ": "oe", "æ": "ae"}
_UMLAUTS = {"ä": "ae", "ö": "oe", "ü": "ue"}
_ACCENTS = {
    letter: unicodedata.normalize("NFD", letter)[0] for letter in map(chr, range(ord("à"), ord("ž") + 1))
}
_PLAIN = str.maketrans(_ACCENTS | _LIGATURES)
_GERMAN = str.maketrans(_ACCENTS | _LIGATURES | _UMLAUTS)
_PLAYABLE = re.compile("[A-Z]{2,15}")


def fold(word, language):
    """The word as tiles spell it."""
    return word.lower().translate(_GERMAN if language == "de" else _PLAIN).upper()


def playable(words, language):
    """The folded forms of those words that can lie on a board."""
    return set(filter(_PLAYABLE.fullmatch, (fold(word, language) for word in words)))


def read_list(kind, language):
    """The words of KIND_LANGUAGE.txt, in which "blog/s/ged" stands for blog, blogs and blogged."""
    text = Path(__file__).with_name(f"{kind}_{language}.txt").read_text("utf-8")
    words = set()
    for entry in re.sub("#.*", "", text).split():
        if not entry.replace("/", "").removesuffix("*").isalpha():
            raise ValueError(f"{kind}_{language}.txt: '{entry}' is not a word")
        stem, *endings = entry.split("/")
        words.update(stem + ending for ending in ["", *endings])
    return words
