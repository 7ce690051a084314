"""Spanish diminutives, which neither word list forms: "perrito", "hombrecillo", "florecita"."""

import unicodedata

# Only the commonest nouns and adjectives take them, as speech does; of the rarer ones they sound coined.
COMMONEST = 25000
# Abstract and learned endings, whose diminutive nobody says ("libertadita", "presidentito"), and endings
# whose diminutive is irregular ("agüita", "limpiecito").
_WITHOUT_DIMINUTIVE = (
    "cion", "sion", "dad", "tad", "tud", "ismo", "ista", "ia", "io", "ua", "uo", "ble", "nte", "aje", "ez",
    "ncia", "ura", "ico", "ica", "ivo", "iva",
)
# Nouns that end in -e or a consonant and are feminine ("la flor", "la noche"); the others of the
# commonest are masculine, or adjectives, which take the masculine diminutive as well.
_FEMININE = set(
    "flor labor mujer piel miel sal cárcel señal imagen razón voz luz paz cruz nariz raíz vez nuez noche "
    "calle leche gente carne tarde fuente llave madre nube nieve sangre parte muerte suerte mente frente clase "
    "base fase frase torre serpiente liebre hambre fiebre sede col red sed ley tos fe nave ave sartén "
    "costumbre cumbre lumbre mugre catedral postal".split()
)
# Before the ending, c, g and z keep their sound ("poquito", "amiguito", "tacita").
_SOUNDS = {"c": "qu", "g": "gu", "z": "c"}
_ENDINGS = ("it", "ill")
_STRESSED = "áéíóú"
_VOWELS = "aeiou" + _STRESSED
# Of the consonants, these end words that take -cito ("amorcito", "camioncito"); after l it is -ito
# ("papelito", "arbolito").
_TAKING_CITO = "nr"


def _plain(word):
    """The word without its stress mark, which moves to the ending; ñ and ü stay."""
    return "".join(unicodedata.normalize("NFD", letter)[0] if letter in _STRESSED else letter for letter in word)


def _syllables(word):
    groups, previous = 0, False
    for letter in word:
        vowel = letter in _VOWELS
        groups += vowel and not previous
        previous = vowel
    return groups


def _stem(word):
    """What the ending follows, and the gender of the diminutive."""
    plain = _plain(word)
    if plain[-1] in "oa":
        return plain[:-2] + _SOUNDS.get(plain[-2], plain[-2]), plain[-1]
    gender = "a" if word in _FEMININE else "o"
    if _syllables(plain) == 1 and plain[-1] in "nrlz":
        # A word of one syllable adds -ec- ("florecita", "panecito", "lucecita").
        return plain[:-1] + _SOUNDS.get(plain[-1], plain[-1]) + "ec", gender
    if plain[-1] == "e" or plain[-1] in _TAKING_CITO:
        return plain + "c", gender
    if plain[-1] == "l":
        return plain, gender
    return None, None


def diminutives(word, has_feminine=False):
    """The diminutives of a noun or adjective in the singular ("perro", "flor"), and their plurals; with
    `has_feminine` ("amigo", "amiga"), those of the feminine too."""
    if len(word) < 3 or _plain(word).endswith(_WITHOUT_DIMINUTIVE):
        return []
    stem, gender = _stem(word)
    if not stem:
        return []
    genders = {gender, "a"} if has_feminine else {gender}
    return [f"{stem}{ending}{kind}{number}" for ending in _ENDINGS for kind in genders for number in ("", "s")]
