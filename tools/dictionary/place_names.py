#!/usr/bin/python3
"""Makes place_names_de.txt: the German place names that the spelling dictionary holds like nouns.

It reads the names of the railway stations and of the stops of buses and trams in Germany, from the two
packages `db-stations` 5.0.2 and `db-hafas-stations` 2.0.0, unpacked into a folder of each one's name (they
are data: `npm pack` fetches them, `tar` unpacks them, and no script of theirs is run). Each line of the list
is a single word and where it stands: "place" the name of a station or of the town a stop lies in ("Elten",
"Taunusstein"), "stop" a word of a stop's own name ("Karlsplatz", "Eifeltor"). Only the words that can pass
for nouns are kept: the capitalised entries of the spelling dictionary that the plain list does not spell, and,
of the places, the plain list's capitalised words ("Waldshut") and the common nouns of the word frequencies
that the spelling dictionary lacks ("Neuhof").
"""

import argparse
import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import hunspell  # noqa: E402
import sources  # noqa: E402
from german import COMMON_COUNT  # noqa: E402

LIST = Path(__file__).with_name("place_names_de.txt")
_STATIONS = Path("db-stations/package/full.ndjson")
_STOPS = Path("db-hafas-stations/package/data.ndjson")
_PLAIN = Path("/usr/share/dict/ngerman")
_WORD = re.compile(r"[A-ZÄÖÜ][a-zäöüß]+")


def _names(folder):
    """The words of the places' names, those of the stops' own names, and the words of the towns' names alone.

    A station is named by its town, then maybe a district or what lies there ("Hof-Neuhof", "Meckenheim
    Industriepark"): the first word, with the parts joined to it by hyphens, is the town's name.
    """
    places, stops, towns = set(), set(), set()
    for line in (folder / _STATIONS).read_text("utf-8").splitlines():
        name = json.loads(line)["name"]
        places.update(_WORD.findall(name))
        towns.update(_WORD.findall(name.split(" ")[0]))
    for line in (folder / _STOPS).read_text("utf-8").splitlines():
        # A stop is named "Stop, Town (Region)", or by the town alone.
        stop, _, town = json.loads(line)[1].rpartition(", ")
        places.update(_WORD.findall(town.split(" (")[0]))
        towns.update(_WORD.findall(town.split(" ")[0]))
        stops.update(_WORD.findall(stop))
    return places, stops - places, towns


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", type=Path, help="the folder that holds the two unpacked packages")
    options = parser.parse_args()

    dictionary = hunspell.Dictionary("de_DE_frami", "latin-1")
    stems = {stem for stem, _ in dictionary.entries}
    plain = set(_PLAIN.read_text("utf-8").split())
    entries = {stem for stem in stems if stem[0].isupper()} - plain
    lower_stems = {stem.lower() for stem in stems}
    common = {
        word
        for word, count in sources.frequencies("de").items()
        if count >= COMMON_COUNT and word.istitle() and word.lower() not in lower_stems
    }
    capitalised = {word for word in plain if word[0].isupper()}
    places, stops, towns = _names(options.folder)
    lines = [f"{word} place" for word in sorted(places & entries | towns & (capitalised | common))]
    lines += [f"{word} stop" for word in sorted(stops & entries)]
    header = "# Made by place_names.py from the station data of DB InfraGO (CC BY 4.0) and OpenStreetMap contributors\n"
    LIST.write_text(header + "".join(f"{line}\n" for line in lines), "utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
