#!/usr/bin/python3
"""Checks the built dictionaries through the game's own lookup, and the lists of common words."""

import argparse
import re
import sqlite3
import sys
from contextlib import closing
from pathlib import Path
from string import ascii_lowercase

FEWEST_WORDS = {"en": 110_000, "pt": 400_000, "es": 790_000, "de": 400_000, "fr": 380_000}
FEWEST_COMMON_WORDS = 6000


def lookup(letter):
    return f"SELECT count(rowid) as wordCount FROM words_{letter} WHERE word = :word"


def holds(database, word):
    return database.execute(lookup(word[0].lower()), {"word": word}).fetchone()[0] > 0


def table_faults(database, language):
    total = 0
    for letter in ascii_lowercase:
        plan = database.execute(f"EXPLAIN QUERY PLAN {lookup(letter)}", {"word": ""}).fetchone()[-1]
        if f"unique_words_index_{letter}" not in plan:
            yield f"words_{letter} is searched without its index"
        well_formed = re.compile(letter.upper() + "[A-Z]{1,14}").fullmatch
        words = {word for (word,) in database.execute(f"SELECT word FROM words_{letter}")}
        yield from (f"words_{letter} holds '{word}'" for word in words if not well_formed(word))
        total += len(words)
    if total < FEWEST_WORDS[language]:
        yield f"only {total} words"


def word_faults(database, language):
    for line in Path(__file__).with_name("expected_words.txt").read_text().splitlines():
        if line.startswith(f"{language} "):
            _, sign, *words = line.split()
            for word in words:
                if holds(database, word) != (sign == "+"):
                    yield f"{word} is {'refused' if sign == '+' else 'accepted'}"


def common_faults(database, words):
    if len(set(words)) < FEWEST_COMMON_WORDS:
        yield f"only {len(set(words))} common words"
    yield from (f"the common word {word} is refused" for word in words if not holds(database, word))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("databases", type=Path, help="the folder of dictionary_<code>.db")
    parser.add_argument("common", type=Path, help="the folder of common_<code>.txt")
    options = parser.parse_args()

    faults = []
    for language in FEWEST_WORDS:
        address = (options.databases / f"dictionary_{language}.db").resolve().as_uri()
        common = (options.common / f"common_{language}.txt").read_text().split()
        with closing(sqlite3.connect(f"{address}?mode=ro", uri=True)) as database:
            found = [*table_faults(database, language), *word_faults(database, language)]
            faults += [f"{language}: {fault}" for fault in [*found, *common_faults(database, common)]]
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
