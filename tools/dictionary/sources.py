"""The words of each language, as Debian's packages spell them."""

import re
import subprocess
from collections import defaultdict
from pathlib import Path

import german
import hunspell
import spanish
import spelling
from spelling import read_list

_LISTS = Path("/usr/share/dict")
_MODELS = Path("/usr/share/onboard/models")
_MODEL_NAMES = {"en": "en_US", "pt": "pt_BR", "es": "es_ES", "de": "de_DE", "fr": "fr_FR"}

# SCOWL comes in sizes: 10 holds the commonest words, 70 those of a large desk dictionary.
_SCOWL_SIZES = (10, 20, 35, 40, 50, 55, 60, 70)

# These suffix classes of the Portuguese dictionary coin words freely ("triangulador",
# "trianguladorona"), so only what is attested is taken from them.
_PORTUGUESE_DERIVATIONS = set("1234bjHIKLMNVWXYZ")
# Of those, superlatives and adverbs in -mente are regular, so an attested stem makes them all.
_PORTUGUESE_REGULAR = set("HIK")
# The class of gender and number also gives nouns a feminine ("lado", "lada"): that must be attested too.
_PORTUGUESE_GENDER = set("DF")
# Endings of persons and qualities, whose feminine is regular ("astrônomo", "astrônoma", "meritíssima").
# Not "-ário" or "-dor", which also end things ("armário", "redor").
_PORTUGUESE_PERSONAL_ENDINGS = ("ônomo", "ólogo", "ógrafo", "íssimo", "ico", "ivo", "oso")
# The class of the verb forms, of which some are cut before a hyphenated pronoun ("afundemo-nos").
_PORTUGUESE_CLITIC = "a"
# How often the body of text writes a form of a verb that no dictionary holds for the form to be a word of its own.
_PORTUGUESE_COMMON_FORM = 100
# The infinitive without its r, which a hyphenated pronoun follows ("amá-lo", "vendê-lo", "pô-lo").
_PORTUGUESE_CUT_INFINITIVES = {("ar", "á"), ("er", "ê"), ("or", "ô")}
# The classes of the French dictionary that only elide an article or a pronoun before the entry.
_FRENCH_ELISIONS = {"L'", "D'", "Q'", "Qj"}
_FRENCH_SHORT = 3
# The classes of the Spanish dictionary that make a plural and a feminine.
_SPANISH_PLURAL = "S"
_SPANISH_FEMININE = "G"
# The classes of the verbs' conjugations: Hunspell's, regular and irregular ("afreñir"), and aspell's.
_SPANISH_HUNSPELL_VERBS = set("RX")
_SPANISH_ASPELL_VERB = set("VWX")

def _word_list(name):
    return (_LISTS / name).read_text("utf-8").split()


def _lower_case(words):
    """Leaves out names and acronyms."""
    return {word for word in words if word.islower()}


def _inflected(dictionary, prefixed=False):
    for stem, flags in dictionary.stems(prefixed):
        if stem.islower():
            yield from dictionary.forms(stem, flags)


def frequencies(language):
    """How often each word occurs in a large body of text."""
    counts = {}
    for line in (_MODELS / f"{_MODEL_NAMES[language]}.lm").read_text("utf-8").splitlines():
        fields = line.split()
        if len(fields) == 2 and fields[0].isdigit():
            counts[fields[1]] = int(fields[0])
    return counts


def scowl(spellings=("english", "american")):
    """The size at which each English word first appears."""
    return {
        word: size
        for size in reversed(_SCOWL_SIZES)
        for spelling in spellings
        for word in _lower_case(_word_list(f"scowl/{spelling}-words.{size}"))
    }


def _english():
    # The second variants hold spellings that many people write ("snuck", "donut", "dwarves").
    return scowl(("english", "american", "british", "variant_1", "variant_2")).keys()


def _hyphenated_fragment(flag, affix, strip):
    """A verb form cut before a hyphenated pronoun ("afundemo" of "afundemo-nos", "rabequeá" of "rabequeá-lo"),
    which is no word alone, or a misspelt superlative ("-idíssmo"). Other classes make whole words in -mo
    ("durmo", "anarquismo"), and the cut infinitive of most verbs is spelt as another form ("ama", "vende")."""
    is_cut = flag == _PORTUGUESE_CLITIC and affix.endswith("mo") and not affix.endswith("íssimo")
    is_cut_infinitive = (strip, affix) in _PORTUGUESE_CUT_INFINITIVES
    return is_cut or is_cut_infinitive or affix.endswith("íssmo")


def _portuguese():
    """The plain lists lack everyday words, and the spelling dictionary abounds in obscure ones.

    So the lists choose, and the dictionary inflects what they chose.
    """
    attested = _lower_case([*_word_list("brazilian"), *_word_list("portuguese"), *frequencies("pt")])
    attested |= read_list("additions", "pt")
    dictionary = hunspell.Dictionary("pt_BR", unwanted_rule=_hyphenated_fragment)
    free = set(_PORTUGUESE_DERIVATIONS - _PORTUGUESE_REGULAR) | _PORTUGUESE_GENDER
    # Verbs that no desk dictionary holds ("apancar", "redopiar"): their forms go, but for those that another
    # entry makes too. Adjectives and nouns in -ar that the dictionary conjugates as well ("multicelulando") keep
    # only themselves and their plural. The dictionary spells some nouns only as a form of such a verb ("coluna"
    # of "colunar", "cinza" of "cinzar"): a form that the body of text writes often stays, with its plural.
    unknown = read_list("unknown_verbs", "pt")
    not_verbs = read_list("not_verbs", "pt")
    counts = frequencies("pt")
    found_unknown = set()
    words = set()
    for stem, flags in dictionary.stems(prefixed=True):
        if stem in unknown or stem in not_verbs:
            found_unknown.add(stem)
            forms = set(dictionary.forms(stem, flags))
            common = {form for form in forms - {stem} if counts.get(form, 0) >= _PORTUGUESE_COMMON_FORM}
            words |= common | forms & {form + "s" for form in common} | forms & {form[:-1] for form in common}
            if stem in not_verbs and stem in attested:
                words |= {stem, stem + "es"} & forms
            continue
        if stem in attested:
            # A person's or a quality's feminine is regular ("astrônoma"); a thing's is none ("lada").
            personal = stem.endswith(_PORTUGUESE_PERSONAL_ENDINGS)
            words.update(dictionary.forms(stem, set(flags) - free | (_PORTUGUESE_GENDER if personal else set())))
        forms = set(dictionary.forms(stem.lower(), flags))
        found = forms & attested
        words |= found | forms & {word + "s" for word in found}
    # A line that names no entry would leave out nothing, unseen.
    if strays := (unknown | not_verbs) - found_unknown:
        raise ValueError(f"unknown_verbs_pt.txt, not_verbs_pt.txt: not entries: {', '.join(sorted(strays))}")
    return _lower_case(words)


def _spanish():
    def aspell(*arguments, text=None):
        command = ["aspell", "--lang=es", "--encoding=utf-8", *arguments]
        return subprocess.run(command, input=text, stdout=subprocess.PIPE, encoding="utf-8", check=True).stdout

    entries = aspell("dump", "master").splitlines()
    # One line of forms for each entry, in the entries' order.
    expanded = dict(zip(entries, aspell("expand", text="\n".join(entries)).splitlines()))
    dictionary = hunspell.Dictionary("es_ES")
    words = _lower_case([*" ".join(expanded.values()).split(), *_inflected(dictionary, prefixed=True)])
    unknown = _unknown_spanish_verbs_forms(expanded, dictionary)
    return (words | _spanish_diminutives(dictionary)) - unknown - _regular_presents_of_changing_stems(expanded, dictionary)


# The endings of the present that stress the stem, where "contar" and "sentar" change it ("cuenten", "sienten").
_STRESSED_STEM_ENDINGS = ("o", "as", "a", "an", "es", "e", "en")


def _regular_presents_of_changing_stems(expanded, dictionary):
    """The present that aspell gives some verbs whose stem Hunspell changes, as if it did not change: "encorden",
    "semente" and "nevan", where the verb says "encuerden", "simiente" and "nievan". Only the forms that no other
    entry makes go, spelt as tiles spell them."""
    changing = {stem for stem, flags in dictionary.entries if {"I", "R"} <= set(flags)}
    made = {spelling.fold(form, "es") for stem, flags in dictionary.stems(prefixed=True) for form in dictionary.forms(stem, flags)}
    makers = defaultdict(set)
    for entry, forms in expanded.items():
        for form in forms.split():
            makers[spelling.fold(form, "es")].add(entry.partition("/")[0])
    gone = set()
    for entry, forms in expanded.items():
        verb = entry.partition("/")[0]
        if verb not in changing or verb.endswith(("uar", "iar")):
            continue
        regular = {verb[:-2] + ending for ending in _STRESSED_STEM_ENDINGS}
        gone |= {form for form in forms.split() if form in regular and spelling.fold(form, "es") not in made
                 and makers[spelling.fold(form, "es")] == {verb}}
    return gone


def _unknown_spanish_verbs_forms(expanded, dictionary):
    """The forms of the verbs that both spelling dictionaries conjugate and no desk dictionary holds ("devisar",
    "leñatear"), with the entries that join a pronoun to one of them ("devísalo"), and those of aspell's other
    entries that no desk dictionary holds ("casalero", "driver"), less the forms that another entry makes too."""
    unknown = read_list("unknown_verbs", "es")
    unknown_words = read_list("unknown_words", "es")
    gone, kept = set(), set()
    found, found_words = set(), set()
    for stem, flags in dictionary.stems(prefixed=True):
        # An entry of the bare infinitive is the verb's too.
        is_unknown = stem in unknown and (not _SPANISH_HUNSPELL_VERBS.isdisjoint(flags) or not flags)
        found |= {stem} if is_unknown else set()
        (gone if is_unknown else kept).update(dictionary.forms(stem, flags))
    joined = {}
    for entry, forms in expanded.items():
        stem, _, flags = entry.partition("/")
        if stem in unknown and not _SPANISH_ASPELL_VERB.isdisjoint(flags):
            found.add(stem)
            gone.update(forms.split())
        elif stem in unknown_words:
            found_words.add(stem)
            gone.update(forms.split())
        else:
            joined[entry] = forms.split()
    # A line that names no entry would leave out nothing, unseen.
    if strays := unknown - found:
        raise ValueError(f"unknown_verbs_es.txt: not verbs of the spelling dictionaries: {', '.join(sorted(strays))}")
    if strays := unknown_words - found_words:
        raise ValueError(f"unknown_words_es.txt: not entries of aspell's dictionary: {', '.join(sorted(strays))}")
    # An entry that joins a pronoun to a form ("devísalo", "devisándonos") is that verb's.
    bare_gone = {spanish.without_stress(form) for form in gone}
    for entry, forms in joined.items():
        stem = spanish.without_stress(entry.partition("/")[0])
        if any(stem.removesuffix(pronoun) in bare_gone for pronoun in spanish.JOINED_PRONOUNS if stem.endswith(pronoun)):
            gone.update(forms)
        else:
            kept.update(forms)
    return gone - kept


def _spanish_diminutives(dictionary):
    """Of the commonest nouns and adjectives: those that have a plural ("S"), some a feminine ("G")."""
    counts = frequencies("es")
    commonest = set(sorted(counts, key=counts.get, reverse=True)[: spanish.COMMONEST])
    flags = defaultdict(set)
    for stem, stem_flags in dictionary.entries:
        if stem in commonest:
            flags[stem].update(stem_flags)
    return {
        form
        for stem, stem_flags in flags.items()
        if _SPANISH_PLURAL in stem_flags
        for form in spanish.diminutives(stem, has_feminine=_SPANISH_FEMININE in stem_flags)
    }


# The shortest imperative made without an ending. Those of fewer letters are of verbs that nobody is told to do
# ("rag" of "ragen", "zag", "feg", "reu") and read as another language's words; the sources and the additions hold
# the everyday ones ("hol", "leb", "tu").
_SHORTEST_IMPERATIVE = 4


def _german_imperatives(words):
    """The short imperatives ("renn", "besuch"), of which the sources have only a few."""
    for word in words:
        stem = word.removesuffix("en")
        if len(stem) < _SHORTEST_IMPERATIVE:
            continue
        if stem != word and word.islower() and {stem + "e", stem + "st", stem + "t"} <= words:
            is_simple = f"ge{stem}t" in words or f"ge{word}" in words
            if is_simple or (stem.startswith(("be", "ent", "er", "ver", "zer")) and stem + "test" in words):
                yield stem


def _bare_superlative(flag, affix, strip):
    """The superlative stem without an ending ("stupidst"), which only its inflected forms use."""
    return flag == "C" and affix in ("st", "est")


# Superlatives that stand alone as adverbs ("möglichst bald", "Hör gefälligst zu").
_GERMAN_ADVERBS = {
    "möglichst", "gefälligst", "herzlichst", "freundlichst", "höflichst", "ergebenst", "innigst", "tiefst",
    "baldigst", "tunlichst", "schleunigst", "eiligst", "dringendst", "untertänigst", "gnädigst", "äußerst",
    "jüngst", "längst", "ehest", "übelst", "schwerst", "bitterst",
}


def _german_bare_superlatives(words):
    """Superlative stems without an ending ("feinst", "kessest"), which the plain list spells out too."""
    for word in words - _GERMAN_ADVERBS:
        if not (word.islower() and word.endswith("st") and {word + "e", word + "en"} <= words):
            continue
        # Neither an adjective of its own ("dreist") nor a past tense ("lackiertest").
        if word + "este" in words or (word.endswith("test") and {word[:-4] + "en", word[:-4] + "n"} & words):
            continue
        for ending in ("est", "st"):
            base = word.removesuffix(ending)
            # An adjective in -el or -er drops that e in its comparative ("heikel", "heikler").
            comparatives = {base + "er", base[:-2] + base[-1] + "er"} if base.endswith(("el", "er")) else {base + "er"}
            # An adjective with a comparative, and no verb of which this is a form ("du wachst", "du dunkelst").
            if word.endswith(ending) and comparatives & words and base + "t" not in words:
                yield word
                break


def _german():
    """Nouns are capitalised like names. In the spelling dictionary a noun can be told by its
    lower-case twin, the form that ends a compound, or by the thesaurus writing it, and a name by what
    `german.names` finds; the other names of the plain list are removed by hand.
    """
    dictionary = hunspell.Dictionary("de_DE_frami", "latin-1", unwanted_rule=_bare_superlative)
    stems = {stem for stem, _ in dictionary.entries}
    words = _word_list("ngerman")
    plain = set(words)
    listed_names = {word for word in read_list("removals", "de") if word[0].isupper()}
    names = german.names(dictionary, plain)
    places = german.place_names(dictionary, plain, names | listed_names)
    name_forms, other_forms = set(), set()
    for stem, flags in dictionary.stems():
        forms = set(dictionary.forms(stem, flags))
        if stem in names or stem in places:
            name_forms |= forms
        else:
            other_forms |= forms
            if stem.lower() in stems:
                words += forms
    words += german.nouns(dictionary)
    words += german.compounds(
        dictionary,
        frequencies("de"),
        names | listed_names,
        spelled_out=name_forms | other_forms,
        plain=plain,
        listed=read_list("compounds", "de"),
    )
    # The plain list spells out the names' forms too, but a form may also be a noun's ("Schweden", "Ungarn").
    words = {word for word in words if word[1:].islower()} - (name_forms - other_forms)
    words -= german.abbreviations() - other_forms
    words -= set(_german_bare_superlatives(words))
    words -= set(german.weak_pasts_of_strong_verbs(dictionary, plain, words))
    words -= set(german.wrong_present_participles(dictionary))
    wrong, right = german.superlatives(dictionary)
    words = (words - wrong) | right
    words |= set(german.colloquial(words))
    return words.union(_german_imperatives(words))


def _french():
    """An entry of few letters that only takes an elided article ("l'sin", "d'env") is an abbreviation
    or a foreign word, unless the plain list spells it too ("l'as", "d'os")."""
    plain = _word_list("french")
    dictionary = hunspell.Dictionary("fr_FR")
    abbreviations = {
        stem
        for stem, flags in dictionary.entries
        if len(stem) <= _FRENCH_SHORT and flags and set(flags) <= _FRENCH_ELISIONS
    } - set(plain)
    inflected = {word for word in _inflected(dictionary) if word not in abbreviations}
    words = _lower_case([*_without_agreed_invariable_participles(plain, inflected), *inflected])
    return words - _unknown_verbs_forms(dictionary, set(plain)) - _unknown_words_forms(dictionary, set(plain))


def _unknown_words_forms(dictionary, plain):
    """The forms of the spelling dictionary's other entries that no desk dictionary holds, which the plain list does
    not spell ("buffer", "anatase"), less those that another entry makes too."""
    unknown = read_list("unknown_words", "fr")
    gone, kept = set(), set()
    for stem, flags in dictionary.stems():
        (gone if stem in unknown else kept).update(dictionary.forms(stem, flags))
    # A line that names no entry would leave out nothing, unseen.
    if strays := unknown - {stem for stem, _ in dictionary.entries}:
        raise ValueError(f"unknown_words_fr.txt: not entries of the spelling dictionary: {', '.join(sorted(strays))}")
    return gone - kept - plain


def _unknown_verbs_forms(dictionary, plain):
    """The forms of the verbs that no desk dictionary holds ("abomber", "piter", "vacher"), less those that another
    entry of the spelling dictionary makes too: "verger" the orchard stays when the verb goes. A verb of the plain
    list alone is conjugated as the spelling dictionary's verb with the longest ending in common ("vacher" as
    "cacher")."""
    unknown = read_list("unknown_verbs", "fr")
    verbs = {}
    for line in (hunspell.FOLDER / "fr_FR.dic").read_text("utf-8").splitlines():
        stem, _, rest = line.partition("/")
        if re.search(r"\spo:v", rest):
            verbs.setdefault(stem, rest.split()[0])
    plain_verbs = {verb for verb in unknown - verbs.keys() if verb in plain}
    # A line that names no verb would leave out nothing, unseen.
    if strays := unknown - verbs.keys() - plain_verbs:
        raise ValueError(f"unknown_verbs_fr.txt: not verbs of the spelling dictionary or the list: {', '.join(sorted(strays))}")
    listed = {(stem, verbs[stem]) for stem in unknown & verbs.keys()}
    gone, kept = set(), set()
    for stem, flags in dictionary.stems():
        forms = gone if (stem, "".join(flags)) in listed else kept
        forms.update(dictionary.forms(stem, flags))
    flags_by_stem = dict(dictionary.stems())
    for verb in plain_verbs:
        model = max((stem for stem in verbs if stem in flags_by_stem), key=lambda stem: _common_ending(stem, verb))
        forms = set(dictionary.forms(verb, flags_by_stem[model]))
        # The plain list agrees the participles of every verb, also where the model's never agree.
        forms |= {form + ending for form in forms if form.endswith(("é", "i", "u")) for ending in ("e", "s", "es")}
        gone.update(forms & plain)
    return gone - kept


def _common_ending(first, second):
    length = 0
    while length < min(len(first), len(second)) and first[-1 - length] == second[-1 - length]:
        length += 1
    return length


def _without_agreed_invariable_participles(plain, inflected):
    """The plain list's words less the feminine and plural of past participles that never agree: the spelling
    dictionary gives the verb's participle ("larmoyé", "hésité") but not "larmoyée" or "hésités", which only
    an object before "avoir" could make, and intransitive verbs have none."""
    for word in plain:
        if word not in inflected:
            stem = word.removesuffix("s").removesuffix("e")
            if stem != word and stem.endswith("é") and stem in inflected:
                continue
        yield word


SOURCES = {"en": _english, "pt": _portuguese, "es": _spanish, "de": _german, "fr": _french}
