"""German words that neither word list spells out: nouns that pass for names, compounds, colloquial verbs."""

import functools
import re
import subprocess
from pathlib import Path

_LATIN = set(map(chr, range(256)))
_THESAURUS = Path("/usr/share/mythes/th_de_DE_v2.dat")
_SPELLING = "/usr/share/hunspell/de_DE_frami"
# The first part of a compound has three letters at least, the last two ("Weichei").
_SHORTEST_FIRST = 3
_SHORTEST_LAST = 2

# Speech shortens the directional prefixes: "herausfinden" is said "rausfinden".
_COLLOQUIAL_PREFIXES = {
    "heraus": "raus",
    "hinaus": "raus",
    "herüber": "rüber",
    "hinüber": "rüber",
    "herum": "rum",
    "herein": "rein",
    "hinein": "rein",
    "herunter": "runter",
    "hinunter": "runter",
}


# A group of synonyms under one of these general terms names places, gods or stars.
_NAMED = re.compile(
    r"\|(Stadt|Hauptstadt|Großstadt|Kreisstadt|Metropole|Land|Staat|Nation|Nationalstaat|Bundesland|Kanton|"
    r"Provinz|Region|Gegend|Landschaft|Gebiet|Insel|Inselgruppe|Halbinsel|Fluss|Strom|See|Meer|Gebirge|Berg|"
    r"Vulkan|Kontinent|Gemeinde|Ort|Ortschaft|Stadtteil|Gott|Göttin|Gottheit|Stern|Sternbild|Planet|Mond|"
    r"Vorname|Name|Marke) \(Oberbegriff\)"
)


@functools.cache
def _thesaurus_words():
    """The single words of the thesaurus, as it writes them; notes in brackets are dropped."""
    words = set()
    for line in _THESAURUS.read_text("utf-8").splitlines()[1:]:
        if _NAMED.search(line):
            continue
        for entry in line.split("|"):
            entry = re.sub(r"\([^)]*\)", "", entry).strip()
            # The spelling dictionary's letters are those of Latin-1.
            if entry.isalpha() and entry[1:].islower() and set(entry) <= _LATIN:
                words.add(entry)
    return frozenset(words)


def _spelled_right(words):
    """Those of the words that the spelling dictionary accepts, also as compounds of its entries."""
    command = ["hunspell", "-d", _SPELLING, "-i", "utf-8", "-G"]
    text = "".join(f"{word}\n" for word in sorted(words))
    found = subprocess.run(command, input=text, stdout=subprocess.PIPE, encoding="utf-8", check=True).stdout
    return set(found.split()) & words


def _head(word, stems):
    """Where the last part of a compound begins, the longest entry of the dictionary that ends it."""
    for start in range(_SHORTEST_FIRST, len(word) - _SHORTEST_LAST + 1):
        tail = word[start:]
        head = tail.capitalize() if word[0].isupper() else tail
        if head in stems:
            return start, head
    return None


def nouns(dictionary):
    """The capitalised entries that the thesaurus also writes, which are nouns: names are left out above."""
    words = _thesaurus_words()
    for stem, flags in dictionary.stems():
        if stem in words:
            yield from dictionary.forms(stem, flags)


def compounds(dictionary):
    """Compounds that the thesaurus writes and the spelling dictionary allows, inflected as their last part.

    Both lists are made by people, so what they share is a word in use; the spelling dictionary knows only
    some compounds as entries, and builds the others by its compound rules.
    """
    stems = {}
    for stem, flags in dictionary.stems():
        stems.setdefault(stem, flags)
    lower_stems = {stem.lower() for stem in stems}
    candidates = {word for word in _thesaurus_words() if word.lower() not in lower_stems}
    for word in _spelled_right(candidates):
        yield word
        found = _head(word, stems)
        if not found:
            continue
        start, head = found
        for form in dictionary.forms(head, stems[head]):
            yield word[:start] + (form.lower() if word[0].isupper() else form)


def colloquial(words):
    """The short forms of the verbs with a directional prefix, and the prefixes themselves."""
    yield from set(_COLLOQUIAL_PREFIXES.values())
    for word in words:
        if word.islower():
            for prefix, short in _COLLOQUIAL_PREFIXES.items():
                if word.startswith(prefix) and len(word) > len(prefix) + _SHORTEST_FIRST:
                    yield short + word.removeprefix(prefix)
