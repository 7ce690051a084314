"""German words that neither word list spells out: nouns that pass for names, compounds, colloquial verbs."""

import functools
import re
import subprocess
from pathlib import Path

_LATIN = set(map(chr, range(256)))
_THESAURUS = Path("/usr/share/mythes/th_de_DE_v2.dat")
_PLACE_NAMES = Path(__file__).with_name("place_names_de.txt")
_COMPOUNDS = Path(__file__).with_name("compounds_de.txt")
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
    "heran": "ran",
    "herauf": "rauf",
    "hinauf": "rauf",
}


# A group of synonyms under one of these general terms names places, gods or stars; an adjective may come
# first ("Ostfriesische Insel").
_NAMED = re.compile(
    r"\|(?:\w+ )*(Stadt|Hauptstadt|Großstadt|Kreisstadt|Metropole|Land|Staat|Nation|Nationalstaat|Bundesland|"
    r"Kanton|Provinz|Region|Gegend|Landschaft|Gebiet|Insel|Inselgruppe|Halbinsel|Fluss|Strom|See|Meer|Gebirge|"
    r"Berg|Vulkan|Kontinent|Gemeinde|Ort|Ortschaft|Stadtteil|Gott|Göttin|Gottheit|Stern|Sternbild|Planet|Mond|"
    r"Vorname|Name|Marke) \(Oberbegriff\)"
)
# Of those, the general terms of towns, whose people are named after them ("Minsker"); a country's are nouns
# of their own ("Iraker").
_TOWN = re.compile(r"\|(?:\w+ )*(Stadt|Hauptstadt|Großstadt|Kreisstadt|Metropole|Gemeinde|Ort|Ortschaft) \(Oberbegriff\)")
# The endings of surnames made like compounds ("Silbermann", "Goldstein").
_SURNAME = re.compile("(mann|stein|feld|kopf)$")
# How often a noun occurs in a body of text to count as common.
COMMON_COUNT = 100
# A noun declined only for the genitive, with no plural, is as often a name ("Syratal", "Juist").
_GENITIVE_ONLY = set("STm")
# The suffixes of feminine nouns, which take no -s of their own: with one and an -s, a word is the first part of a
# compound written apart ("Bildungs-", "Landschafts-"), and the masculine entry that only spells the suffix ("Dung",
# "Schaft") gives them neither its -s nor the -e of its dative ("Landschafts", "Landschafte"). "Sprung", "Schwung"
# and "Scheit" only end alike.
_FEMININE = re.compile("((?<!spr|chw)ung|(?<!sc)heit|keit|schaft|tät|tion|sion)$")
# The endings of that masculine entry which a feminine compound does not take ("Landschafts", "Landschafte").
_MASCULINE_ENDINGS = ("s", "e")
# The classes that the spelling dictionary gives wrongly to an entry that ends compounds: it gives "Rat" the plural of
# "Rate" ("Stadtraten", "Vorraten" for "Stadträte", "Vorräten").
_WRONG_LAST_PART_FLAGS = {"Rat": {"P"}}
# And those that it gives an entry of two nouns, or by mistake, which the compounds that a list writes in one form
# and the hand-written ones do not take: "Steuer" ends taxes and "Bank" seats there ("Kirchensteuer", "Gartenbank",
# not "Kirchensteuers", "Gartenbanken"), "Held", "Mutter" and "Klage" take no -s ("Superhelden", "Leihmutter"), and
# "Heft" has no plural in -er ("Schulhefte", not "Schulhefter").
_WRONG_INFLECTED_FLAGS = {
    "Rat": {"P"}, "Bank": {"P"}, "Steuer": {"S"}, "Held": {"S"}, "Mutter": {"S"}, "Klage": {"S"}, "Heft": {"R"},
}
# The spelling dictionary's classes that derive words of their own from a noun, not its case and number
# ("Zeitung" of "Zeit", "Lehrerin" of "Lehrer", "Häuschen" of "Haus", "Schicht" of the infinitive "Schichten").
_DERIVATIONS = set("BFJLMWg")
# An inflected comparative or superlative of an adjective, and the endings after which the superlative is -est.
_COMPARED = re.compile("([a-zäöüß]+?)(er|e?st)(e|em|en|er|es)")
_EST_AFTER = re.compile("(d|t|s|ß|x|z|sch)$")
# The spelling dictionary's class of the comparative and the superlative, and the endings of an inflected
# superlative. The class gives a stem in -d the superlative in -st beside that in -est ("mildste", "mildeste"), and a
# stem in -k only that in -est ("schlankeste"), where German says "mildeste", "wildeste", "blödeste" and
# "schlankste", "keckste"; after -nd the -st is right ("bedeutendste"), and after -sk the -est ("groteskeste").
_COMPARISON = "C"
_INFLECTED_SUPERLATIVE = ("e", "em", "en", "er", "es")
_EST_ONLY = re.compile("[^n]d$")
_ST_ONLY = re.compile("[^s]k$")
# The endings of the names of places: valleys, brooks, villages and castles ("Syratal").
# "-au" and "-gau" name meadows and districts ("Wachau", "Emsgau"), but not in "Bau", "Frau", "Sau", "Tau", "Schau",
# "Pfau", "Blau", "Verhau", "Verdau" or "Rondeau".
_PLACE = re.compile(
    "((?<!kapi)tal|bach|hausen|ingen|heim|burg|berg|stedt|rode|[^hl]ow|[^s]itz"
    "|(?<![bfrste])(?<!bl)(?<!sch)(?<!erh|erd)au)$"
)
# The last parts of the names of one street, church, railway or range ("Goethestraße", "Jakobikirche",
# "Sülztalbahn", "Teckbahn", "Juragebirge"); with a common word before them, they are nouns ("Dorfstraße", "Pfarrkirche").
_STREET = re.compile("(straße|gasse|allee|kirche|kapelle|bahn|gebirge)$")
# The endings of villages' names that end no common noun of the word frequencies ("Neudorf", "Querfurt").
_VILLAGE = re.compile("(dorf|kirchen|furt|hain|stätten|münster|brücken)$")
# A lake without a plural is one lake ("Gardasee", "Biggesee"); "Plissee" only ends alike.
_LAKE = re.compile("(?<!s)see$")
# The class of the present participle, which adds -d to the infinitive ("rudernd"), and the infinitives that it
# fits: "tun" needs an e between ("wohltuend", not "nottund").
_PRESENT_PARTICIPLE = "D"
_ADDS_D = re.compile("(e|el|er)n$")
# The separable prefixes of verbs, which leave the verb's own forms as they are ("ansaufen", "soff an").
_PARTICLES = (
    "ab", "an", "auf", "aus", "bei", "da", "dar", "durch", "ein", "fort", "her", "herab", "hin", "los", "mit", "nach",
    "vor", "weg", "zu", "zurück", "zusammen", "entgegen", "empor", "voll", "tot", "leer", "heim", "hoch", "fest",
    "frei", "weiter", "wieder", "hinzu", "dazu", "davon", "daher", "dahin", "heran", "herauf", "heraus", "herein",
    "herum", "herunter", "hervor", "herüber", "hinab", "hinauf", "hinaus", "hinein", "hinüber", "hinunter", "hinweg",
    "vorbei", "vorüber", "vorweg", "umher",
)
# The spelling dictionary's classes of a verb's present ("saufe", "sauft") and of its weak past ("ansaufte").
_PRESENT = "I"
_WEAK_PAST = "Y"
# The endings that link the first part of a compound to the next ("Landes-", "Hallen-").
_LINKS = ("", "s", "n", "es", "en")
# The shortest first part of a compound that is taken for a name ("Eifel" in "Eifeltor"); shorter ones are as
# often words or parts of words.
_SHORTEST_NAME = 4
# The ending of the people of a place ("Memeler" of "Memel").
_PEOPLE = "er"
# The vowels that take an umlaut in a plural ("Tal", "Täler"; "Graben", "Gräben").
_UMLAUT = str.maketrans("aou", "äöü")
_UMLAUT_PLURAL_ENDINGS = ("", "e", "er", "en", "n")
# The spelling dictionary writes a plural with an umlaut as an entry of its own ("Klöster/NM", "Pläne/N") and gives
# the singular classes of plurals without it ("Kloster/N", "Plan/EP": "Klostern", "Planen"), which the noun does not
# have: a compound of such a last part takes only its other forms ("Tochterklöster", not "Tochterklostern"). The -e
# of those classes is also the dative ("dem Turme"), and stays.
_PLURAL_CLASSES = set("PNR")
_UMLAUT_PLURAL = ("", "e", "er")
# The nouns that have both plurals, of two senses or the rarer as a variant ("Worte", "Muttern" of screws, "Gehalte"
# of substances, "Banken" of money, "Denkmale", "Moraste"), or whose plural without the umlaut is of a noun spelt alike
# ("Marken" of the border lands), and the compounds of "Ton" that name a clay ("Schiefertone", not "Grundtöne").
_TWO_PLURALS = re.compile(
    "(wort|mutter|gehalt|mal|mahl|general|admiral|bank|bund|ross|morast|wulst|kluft|schwager|abtausch|wasser|mark"
    "|schieferton|ziegelton|bänderton|blähton|töpferton)$"
)
# The endings of a noun's case and number, by which a list that writes one form of a compound writes others too.
_ENDINGS = ("", "e", "s", "es", "n", "en", "ns", "er", "ern")


def _entries(line):
    """The single words of a line of the thesaurus, as it writes them; notes in brackets are dropped."""
    for entry in line.split("|"):
        entry = re.sub(r"\([^)]*\)", "", entry).strip()
        # The spelling dictionary's letters are those of Latin-1.
        if entry.isalpha() and entry[1:].islower() and set(entry) <= _LATIN:
            yield entry


@functools.cache
def _thesaurus():
    """The thesaurus's words, those that it writes only as names of places, gods or stars, and of those the
    names of towns."""
    words, named, towns = set(), set(), set()
    for line in _THESAURUS.read_text("utf-8").splitlines()[1:]:
        # The general terms are words ("Stadt").
        words.update(_entries("|".join(entry for entry in line.split("|") if "(Oberbegriff)" in entry)))
        if not _NAMED.search(line):
            words.update(_entries(line))
            continue
        # A group of one word names a place ("Juist"); a group of several holds the synonyms of a kind of
        # place ("Kaff", "Nest").
        single = set(_entries("|".join(entry for entry in line.split("|") if "(Oberbegriff)" not in entry)))
        if len(single) == 1:
            named |= single
            if _TOWN.search(line):
                towns |= single
    return frozenset(words), frozenset(named - words), frozenset(towns - words)


def _thesaurus_words():
    return _thesaurus()[0]


@functools.cache
def _every_thesaurus_entry():
    """Every single word of the thesaurus, as it writes them, also those of the groups of places ("Tal", "Kur")."""
    return frozenset(word for line in _THESAURUS.read_text("utf-8").splitlines()[1:] for word in _entries(line))


@functools.cache
def _every_thesaurus_word():
    """Every single word of the thesaurus, in lower case."""
    return frozenset(word.lower() for word in _every_thesaurus_entry())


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


def names(dictionary, plain):
    """The capitalised entries that are names: those without a plural that the thesaurus writes only as
    names, the inhabitants of those places ("Minsker"), and the entries with no plural and the ending of
    a place's name ("Syratal") that only the extension of the spelling dictionary holds and the thesaurus
    does not write.
    """
    words, named, towns = _thesaurus()
    flags = _flags_by_stem(dictionary.entries)
    # Verbs and other words of their own, not the lower-case twins that only end compounds.
    lower_case = {stem for stem, _ in dictionary.stems() if stem.islower()}

    def is_name(stem):
        if not stem[1:].islower():
            return False
        # The thesaurus writes some lakes too, beside their dams ("Edersee", "Ederstausee"), and only as that lake.
        is_lake = _LAKE.search(stem) and flags[stem] <= _GENITIVE_ONLY and stem not in plain
        if stem in words and not is_lake:
            return False
        if stem.removesuffix("er") in towns:
            return True
        # Names have no plural; a general term has, and so have some places' synonyms ("Vulkane").
        if not flags[stem] <= _GENITIVE_ONLY:
            return False
        if stem in named:
            # The country may be named after its people ("Schweden", "Ungarn"), who are nouns.
            return stem[:-1] not in plain and stem[:-2] not in plain
        if stem in plain:
            return False
        street = _STREET.search(stem)
        if street:
            return not _is_word(stem[: street.start()], words)
        if not (_PLACE.search(stem) or _LAKE.search(stem)):
            return False
        # A verb made a noun ("Teamspringen") ends in the verb.
        tails = (stem[start:].lower() for start in range(len(stem) - _SHORTEST_FIRST))
        return not any(tail in lower_case and tail.endswith("n") for tail in tails)

    return {stem for stem in flags if stem[0].isupper() and is_name(stem)}


def place_names(dictionary, plain, known_names):
    """The capitalised entries that name a station, a town or a stop ("Taunusstein", "Karlsplatz", "Eifeltor"), or
    the people of a place, and are no noun as well.

    Only the entries that the plain list does not spell and that have no plural are taken for names; of them,
    a word of a stop's own name only where it begins with a name (`known_names`, "Karl", "Eifel") and with no
    ordinary word ("Nackenkissen" of "Nacken" and "Kissen", though a town is called Nacken).
    """
    flags = _flags_by_stem(dictionary.entries)
    lower_case = {stem for stem, _ in dictionary.stems() if stem.islower()}
    every = _every_thesaurus_word()

    def has_plural(stem):
        if not flags.get(stem, _GENITIVE_ONLY) <= _GENITIVE_ONLY:
            return True
        vowel = max(stem.rfind(letter) for letter in "aou")
        # The umlaut of "au" is "äu" ("Baum", "Bäume").
        vowel -= stem[vowel - 1 : vowel + 1] == "au"
        umlauted = stem[:vowel] + stem[vowel].translate(_UMLAUT) + stem[vowel + 1 :]
        return vowel > 0 and any(umlauted + ending in flags for ending in _UMLAUT_PLURAL_ENDINGS)

    def is_ordinary(word):
        return word.lower() in every or word.lower() in lower_case or has_plural(word)

    names = {name for name in known_names if len(name) >= _SHORTEST_NAME and not is_ordinary(name)}
    places, stops = _listed_places()
    names |= {place for place in places - plain - flags.keys() if len(place) >= _SHORTEST_NAME}

    def is_place(stem):
        if stem in plain or stem not in flags or is_ordinary(stem):
            return False
        first_parts = set(_first_parts(stem, flags))
        if any(is_ordinary(part) for part in first_parts):
            return False
        return stem in places or (stem in stops and not first_parts.isdisjoint(names))

    found = {stem for stem in places | stops if is_place(stem)}
    # The people of those places and of the other names ("Taunussteiner", "Memeler"), as "Minsker" above; where
    # the entry has a plural, as most peoples have ("Oberauer"), the place must be no noun ("Planer" are not the
    # people of Plan).
    names |= found | places

    def is_people(stem):
        place = stem[: -len(_PEOPLE)]
        if place not in names or stem in plain:
            return False
        is_word = stem.lower() in every or stem.lower() in lower_case
        return not is_ordinary(stem) or not (is_word or is_ordinary(place))

    return found | {stem for stem in flags if stem.endswith(_PEOPLE) and is_people(stem)}


def _flags_by_stem(entries):
    """Every flag of each stem, over all its (stem, flags) entries: a stem may have several."""
    flags = {}
    for stem, stem_flags in entries:
        flags.setdefault(stem, set()).update(stem_flags)
    return flags


@functools.cache
def _listed_places():
    """The names of stations and towns, and the words of stops' own names, that the station data gives."""
    places, stops = set(), set()
    for line in _PLACE_NAMES.read_text("utf-8").splitlines():
        if line and not line.startswith("#"):
            word, kind = line.split()
            (places if kind == "place" else stops).add(word)
    return frozenset(places), frozenset(stops)


def _first_parts(word, stems):
    """The first parts of a compound that end before an entry, without the links ("Karls-", "Eifel-")."""
    for start in range(_SHORTEST_FIRST, len(word) - _SHORTEST_LAST + 1):
        if word[start:].capitalize() in stems or word[start:] in stems:
            for link in _LINKS + ("e",):
                part = word[:start].removesuffix(link)
                if len(part) >= _SHORTEST_FIRST:
                    yield part


def _is_word(first_part, words):
    """Whether the first part of a compound is a word of the thesaurus, with or without its link."""
    for link in _LINKS:
        word = first_part.removesuffix(link)
        if len(word) >= _SHORTEST_FIRST and (word in words or word.lower() in words):
            return True
    return False


def abbreviations():
    """The entries that the spelling dictionary writes with a full stop ("Aufl.", "insbes."): the plain list spells
    some of them without it, as if they were words."""
    lines = Path(f"{_SPELLING}.dic").read_text("latin-1").splitlines()[1:]
    entries = (line.split("/")[0].strip() for line in lines)
    return {entry[:-1] for entry in entries if entry.endswith(".") and entry[:-1].isalpha()}


def nouns(dictionary):
    """The capitalised entries that the thesaurus also writes, which are nouns: names are left out above."""
    words = _thesaurus_words()
    for stem, flags in dictionary.stems():
        if stem in words:
            yield from dictionary.forms(stem, flags)


def compounds(dictionary, attested=None, names=frozenset(), spelled_out=frozenset(), plain=(), listed=()):
    """Compounds that the thesaurus writes or a hand-written list (`listed`) holds and the spelling dictionary
    allows, inflected as their last part, the common nouns of a body of text (`attested`: how often each word
    occurs) that the compound rules allow, as written there, and the other forms of those nouns and of the
    compounds that the plain list spells (`plain`, less what the spelling dictionary makes: `spelled_out`).

    What a list made by people or a body of text shares with the compound rules is a word in use; the
    spelling dictionary knows only some compounds as entries, and builds the others by its compound rules.
    A body of text writes inflected forms, and so does the plain list in places ("Zahnbürsten", not
    "Zahnbürste"), so the noun that such a form is of ("Bürste") gives the compound its other forms. A body of text
    writes names too, so those that end in a name ("Südschweden") or a place's or a surname's ending are left out,
    and the first parts of compounds written apart ("Landschafts- und Naturschutz"), which the compound rules allow
    too. The entry that ends a compound may only be spelt like its last part ("Abbildung" ends in "Dung"), so an
    inflected form is taken only where the compound rules allow it as well ("Abbildungen", not "Abbildungs"),
    and a feminine compound takes no -s or -e of a masculine last part ("Landschafte").

    A hand-written compound that the compound rules refuse, or whose last part no entry spells, is a typo or
    no compound, and fails the build.
    """
    stems = {}
    for stem, flags in dictionary.stems():
        stems.setdefault(stem, flags)
    lower_stems = {stem.lower() for stem in stems}
    thesaurus = {word for word in _thesaurus_words() if word.lower() not in lower_stems}
    common = {
        word
        for word, count in (attested or {}).items()
        if count >= COMMON_COUNT and word.istitle() and set(word) <= _LATIN and word.lower() not in lower_stems
    }
    # A common noun that only the word frequencies write, that names a station or a town and ends like a
    # village's name is that place ("Neudorf", "Holzkirchen"); "Stadtpark" or "Bürgerhaus" name stops as well,
    # and "Pfarrkirchen" is the plural of a common noun too.
    places = _listed_places()[0]
    common -= {word for word in common if word in places and _VILLAGE.search(word) and word[:-1] not in attested}
    listed = set(listed)
    allowed = _spelled_right(thesaurus | common | listed)
    derived = _derived_last_parts(dictionary, {word for word in listed & allowed if not _head(word, stems)})
    _check_listed(listed, allowed, lambda word: _head(word, stems) or word in derived)

    def is_part(word):
        is_linked = word.endswith("s") and _FEMININE.search(word[:-1])
        return _PLACE.search(word) or _SURNAME.search(word) or is_linked

    # Each compound to inflect in the form that the last part's entry spells, with where that part begins.
    last_parts = {}
    one_form = set()
    for word in allowed:
        found = _head(word, stems)
        if word in thesaurus or word in listed:
            yield word
            if found and word not in stems:
                last_parts[word] = found
        elif not (is_part(word) or (found and found[1] in names)):
            yield word
            one_form.add(word)
    one_form |= {
        word for word in plain if word[:1].isupper() and word[1:].islower() and word not in spelled_out
    } - names - thesaurus - _thesaurus()[1] - places
    for word, (start, head) in _last_forms(dictionary, one_form, stems, one_form | set(plain)).items():
        compound = word[:start] + head.lower()
        if not (is_part(compound) or head in names or compound in names or compound in places):
            last_parts.setdefault(compound, (start, head))

    inflected = {word[:start] + form.lower() for word, (start, forms) in derived.items() for form in forms}
    umlaut_plurals = _umlaut_plurals(dictionary)
    for word, (start, head) in last_parts.items():
        # "-schaft" and the like end feminine nouns, whose plural is in -en ("Zeugenschaften"), not "Schäfte".
        has_umlaut = head in umlaut_plurals and not (_FEMININE.search(word) or _TWO_PLURALS.search(word.lower()))
        wrong = _PLURAL_CLASSES if has_umlaut else set()
        if word in thesaurus:
            forms = dictionary.forms(head, set(stems[head]) - _WRONG_LAST_PART_FLAGS.get(head, set()) - wrong)
        else:
            forms = _inflections(dictionary, head, set(stems[head]) - wrong)
        if has_umlaut:
            # The plural is the umlauted entry's: "Busfahrpläne", "Busfahrplänen".
            forms = [*forms, *_inflections(dictionary, *umlaut_plurals[head])]
        for form in forms:
            if not (form.endswith(_MASCULINE_ENDINGS) and _FEMININE.search(word)):
                inflected.add(word[:start] + (form.lower() if word[0].isupper() else form))
    spelled = _spelled_right(inflected)
    yield from spelled
    yield from (form for form in inflected - spelled if _is_compared(form, spelled))


def _check_listed(listed, allowed, has_last_part):
    """Fails on a hand-written compound that the compound rules refuse or whose last part no entry spells."""
    faults = [f"'{word}' is refused by the compound rules" for word in sorted(listed - allowed)]
    faults += [f"'{word}' ends in no entry" for word in sorted(listed & allowed) if not has_last_part(word)]
    if faults:
        raise ValueError(f"{_COMPOUNDS.name}: " + "; ".join(faults))


def _derived_last_parts(dictionary, words):
    """Of compounds that end in a noun that an entry derives ("Lehrerin" of "Lehrer", "Wohnung" of "wohnen", not
    "Halle" of "Hall", which is its dative), where that noun begins and its forms ("Lehrerinnen", "Wohnungen")."""
    tails = {word[start:].capitalize() for word in words for start in range(_SHORTEST_FIRST, len(word) - 1)}
    families = {}
    for stem, flags in dictionary.stems():
        for flag in _DERIVATIONS.intersection(flags):
            family = {form.capitalize() for form in dictionary.forms(stem, (flag,))} - {stem.capitalize()}
            for form in family & tails:
                families.setdefault(form, set()).update(family)
    found = {}
    for word in words:
        for start in range(_SHORTEST_FIRST, len(word) - _SHORTEST_LAST + 1):
            if word[start:].capitalize() in families:
                found[word] = start, families[word[start:].capitalize()]
                break
    return found


def _last_forms(dictionary, words, stems, written):
    """Of capitalised compounds in any form ("Zahnbürsten"), where the last part begins and the noun it is a form
    of ("Bürste"), for those that the words spell in one form only: the plain list inflects many compounds, and
    where it spells more than one form ("Kirchensteuer", "Kirchensteuern") it gives all of them, where the noun that
    ends them may have more ("Steuers" of "das Steuer"); `written` holds all that the lists write.

    The last part is the longest that ends the compound; where several nouns spell it alike, it is the one whose
    own spelling it is ("Reife", not the dative of "Reif"), else the only other ("Bürste" of "Bürsten"). None is
    taken where two other nouns spell it alike, nor an infinitive made a noun, which has no other forms that the
    plain list would lack ("Bürsten", "Mieten"; "Zähneputzen")."""
    tails = {word[start:].capitalize() for word in words for start in range(_SHORTEST_FIRST, len(word) - 1)}
    nouns = {}
    for stem, flags in stems.items():
        if stem[0].isupper():
            for form in set(_inflections(dictionary, stem, flags)) & tails:
                nouns.setdefault(form, set()).add(stem)

    def is_infinitive(head):
        forms = set(_inflections(dictionary, head, stems[head]))
        return head.endswith("n") and head.lower() in stems and forms <= {head, f"{head}s"}

    # Some nouns are no entry of their own: "Decke", "Halle" and "Truppe" pass for the dative and the plural of
    # "Deck", "Hall" and "Trupp", which the thesaurus tells from them.
    thesaurus = _every_thesaurus_entry()
    found = {}
    for word in words:
        for start in range(_SHORTEST_FIRST, len(word) - _SHORTEST_LAST + 1):
            tail = word[start:].capitalize()
            if tail not in nouns:
                continue
            heads = {head for head in nouns[tail] if not is_infinitive(head)}
            lemmas = {tail, tail.removesuffix("n")} & thesaurus
            if tail in heads:
                heads = {tail}
            if len(heads) == 1 and lemmas <= heads:
                found[word] = start, heads.pop()
            break

    def forms_written(word, start, head):
        compound = word[:start] + head.lower()
        return sum(compound + ending in written for ending in _ENDINGS)

    return {word: (start, head) for word, (start, head) in found.items() if forms_written(word, start, head) <= 1}


def _umlaut_plurals(dictionary):
    """The nouns whose plural has an umlaut, which the spelling dictionary writes as an entry of its own ("Kloster",
    "Klöster"; "Plan", "Pläne"; "Mann", "Männer"), each with that entry and its classes.

    That entry takes no genitive, no -en and no other affix, and is the plural of no shorter entry ("Bäder" is of
    "Bad", not of "Bader"); one without -er is no noun of its own that the thesaurus writes ("Fährte", "Säge", not
    "Fahrt", "Sage").
    """
    flags = _flags_by_stem(dictionary.stems())
    thesaurus = _every_thesaurus_entry()

    def umlauted(stem):
        vowel = max(stem.rfind(letter) for letter in "aou")
        # The umlaut of "au" is "äu" ("Strauß", "Sträuße").
        vowel -= stem[vowel - 1 : vowel + 1] == "au"
        return vowel > 0 and stem[:vowel] + stem[vowel].translate(_UMLAUT) + stem[vowel + 1 :]

    def is_plural(plural, stem, ending):
        plural_flags = flags.get(plural)
        # The classes of the genitive and of -en, and that of an entry that only ends a compound ("Zähl-").
        if plural_flags is None or not plural_flags.isdisjoint("STPh") or (ending != "er" and plural in thesaurus):
            return False
        shorter = (stem.removesuffix(end) for end in _UMLAUT_PLURAL if end and stem.endswith(end))
        return not any(part in flags and f"{umlauted(part)}{stem[len(part) :]}" == plural for part in shorter)

    found = {}
    for stem, stem_flags in flags.items():
        # A noun in -e has its plural in -n ("Platte", "Platten"; "Plätte" is another word).
        is_noun = stem[0].isupper() and stem[1:].islower() and not stem.endswith("e")
        if not is_noun or _PLURAL_CLASSES.isdisjoint(stem_flags) or _TWO_PLURALS.search(stem.lower()):
            continue
        base = umlauted(stem)
        plurals = [base + ending for ending in _UMLAUT_PLURAL if base and is_plural(base + ending, stem, ending)]
        if plurals:
            found[stem] = plurals[0], flags[plurals[0]]
    return found


def _inflections(dictionary, stem, flags):
    """The stem's forms of case and number, without the nouns that its other classes derive ("Zeitung" of "Zeit",
    "Lehrerin" of "Lehrer", "Häuschen" of "Haus")."""
    return dictionary.forms(stem, set(flags) - _DERIVATIONS - _WRONG_INFLECTED_FLAGS.get(stem, set()))


def _is_compared(form, spelled):
    """Whether the form is an inflected comparative or superlative of an adjective whose comparative is
    spelled right.

    The compound rules take the comparative of a compound adjective ("unbarmherziger") but not its
    inflections ("unbarmherzigeres") or its superlative ("unbarmherzigste"), which are as regular; the
    superlative has -est after a hissing or a dental sound ("festeste").
    """
    found = _COMPARED.fullmatch(form)
    if not found:
        return False
    base, degree = found.group(1, 2)
    return base + "er" in spelled and (degree == "er" or (degree == "est") == bool(_EST_AFTER.search(base)))


def superlatives(dictionary):
    """The inflected superlatives of the adjectives in -d and -k that the class of the comparison gets wrong
    ("mildste", "schlankeste"), wherever else they are spelt, and the right ones that it lacks ("schlankste"), as
    (wrong, right)."""
    wrong, right = set(), set()
    for stem, flags in dictionary.stems():
        if _COMPARISON not in flags or not stem.islower():
            continue
        with_st = {f"{stem}st{ending}" for ending in _INFLECTED_SUPERLATIVE}
        with_est = {f"{stem}est{ending}" for ending in _INFLECTED_SUPERLATIVE}
        if _EST_ONLY.search(stem):
            wrong |= with_st
        elif _ST_ONLY.search(stem):
            wrong |= with_est
            right |= with_st
    return wrong, right


def weak_pasts_of_strong_verbs(dictionary, plain, spelled):
    """The weak past forms that the spelling dictionary gives to a strong verb with a separable prefix ("ansaufte",
    "nachreitete"), which the verb without the prefix never has ("soff", "ritt"), and that the plain list does not
    spell.

    A verb is strong when no entry gives it a weak past and no list (`spelled`) spells one or its weak participle
    ("gesauft"); the prefixed verb is weak after all when its own weak participle is spelled ("ausgepreist" of
    "auspreisen", which comes from "Preis", not from "preisen", "pries").
    """
    flags = _flags_by_stem(dictionary.stems())
    verbs = {
        stem for stem, stem_flags in flags.items() if stem.islower() and stem.endswith("n") and _PRESENT in stem_flags
    }

    def weak_pasts(verb):
        return set(dictionary.forms(verb, (_WEAK_PAST,))) - {verb}

    def participle(prefix, verb):
        stem = verb.removesuffix("n").removesuffix("e")
        # After a d or a t, an e comes between ("geleitet").
        return f"{prefix}ge{stem}{'e' if stem.endswith(('d', 't')) else ''}t"

    def is_strong(verb):
        has_weak = _WEAK_PAST in flags[verb] or not weak_pasts(verb).isdisjoint(spelled)
        return not (verb.endswith("ieren") or has_weak or participle("", verb) in spelled)

    for verb in verbs:
        if _WEAK_PAST not in flags[verb]:
            continue
        prefixes = [particle for particle in _PARTICLES if verb.startswith(particle) and verb[len(particle) :] in verbs]
        if not prefixes:
            continue
        prefix = max(prefixes, key=len)
        base = verb[len(prefix) :]
        if is_strong(base) and participle(prefix, base) not in spelled:
            yield from weak_pasts(verb) - plain


def wrong_present_participles(dictionary):
    """The present participles that the spelling dictionary makes by adding -d to an infinitive that needs an e
    between ("nottund", "großtundes" of "nottun", "großtun", for "nottuend"), wherever else they are spelt."""
    for stem, flags in dictionary.stems():
        if _PRESENT_PARTICIPLE in flags and stem.islower() and not _ADDS_D.search(stem):
            yield from set(dictionary.forms(stem, (_PRESENT_PARTICIPLE,))) - {stem}


def colloquial(words):
    """The short forms of the verbs with a directional prefix, and the prefixes themselves."""
    yield from set(_COLLOQUIAL_PREFIXES.values())
    for word in words:
        if word.islower():
            for prefix, short in _COLLOQUIAL_PREFIXES.items():
                if word.startswith(prefix) and len(word) > len(prefix) + _SHORTEST_FIRST:
                    yield short + word.removeprefix(prefix)
