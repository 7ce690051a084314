"""Spanish diminutives, which neither word list forms: "perrito", "casita", "poquito"."""

import re
import unicodedata

# Only the commonest nouns and adjectives take them, as speech does; of the rarer ones they sound coined.
COMMONEST = 5000
# Abstract and learned endings, participles and numbers, whose diminutive nobody says ("libertadita",
# "clasificadita", "treintita"), and endings whose diminutive is irregular ("agüita", "limpiecito").
_WITHOUT_DIMINUTIVE = (
    "ismo", "ista", "ia", "io", "ua", "uo", "ea", "eo", "ico", "ica", "ivo", "iva", "miento", "ado", "ada", "ido",
    "ida", "uesto", "uesta", "crito", "crita", "bierto", "bierta", "enta", "inta",
)
# Determiners, numbers and ordinals that take a plural but no diminutive.
_DETERMINERS = set(
    "este esta esto ese esa eso aquel uno una alguno alguna ninguno ninguna cualquiera otro otra nuestro nuestra "
    "vuestro vuestra cuyo cuya tercero tercera cuatro cinco ocho ciento mucho "
    "cuarto quinto sexto séptimo octavo noveno décimo".split()
)
# Before the ending, c, g and z keep their sound ("poquito", "amiguito", "tacita").
_SOUNDS = {"c": "qu", "g": "gu", "z": "c"}
_ENDING = "it"
_STRESSED = "áéíóú"
_VOWEL_GROUPS = re.compile("[aeiouáéíóú]+")


# The pronouns that the verb's forms take joined, alone and in pairs ("dámelo").
_PRONOUNS = ("me", "te", "se", "nos", "os", "lo", "la", "le", "los", "las", "les")
JOINED_PRONOUNS = sorted({*_PRONOUNS, *(a + b for a in _PRONOUNS[:5] for b in _PRONOUNS[5:])}, key=len, reverse=True)


def without_stress(word):
    """The word without its stress mark, which moves to the ending; ñ and ü stay."""
    return "".join(unicodedata.normalize("NFD", letter)[0] if letter in _STRESSED else letter for letter in word)


def _is_proparoxytone(word):
    """Whether the stress mark lies before the last two syllables ("código", "ámbito"): such words are
    mostly learned, and the diminutive of the everyday ones is an addition ("pajarito", "numerito")."""
    marked = next((i for i, letter in enumerate(word) if letter in _STRESSED), None)
    return marked is not None and len(_VOWEL_GROUPS.findall(word[marked + 1 :])) >= 2


def diminutives(word, has_feminine=False):
    """The diminutives of a noun or adjective in -o or -a ("perro", "casa", "poco"), and their plurals; with
    `has_feminine` ("amigo", "amiga"), those of the feminine too. Of the other endings the diminutive is
    less regular ("cafecito", "pancito", "panecillo"): the few in use are additions."""
    plain = without_stress(word)
    if len(word) < 3 or plain[-1] not in "oa" or plain.endswith(_WITHOUT_DIMINUTIVE) or word in _DETERMINERS:
        return []
    if _is_proparoxytone(word):
        return []
    stem = plain[:-2] + _SOUNDS.get(plain[-2], plain[-2])
    genders = {plain[-1], "a"} if has_feminine else {plain[-1]}
    return [f"{stem}{_ENDING}{gender}{number}" for gender in genders for number in ("", "s")]
