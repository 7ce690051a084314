#!/usr/bin/python3
"""Builds one language's dictionary, and the list of its commonest words for the level bot."""

import argparse
import sqlite3
from collections import Counter
from contextlib import closing, contextmanager
from itertools import groupby
from operator import itemgetter
from pathlib import Path

import sources
from offensive import OffensiveWords
from spelling import fold, playable, read_list

COMMON_WORDS = 20000


def collect(language):
    def listed(kind):
        return playable(read_list(kind, language), language)

    found = playable(sources.SOURCES[language](), language) - listed("removals")
    families = tuple(fold(word[:-1], language) for word in read_list("removals", language) if word[-1] == "*")
    found = {word for word in found if not word.startswith(families)}
    # What has no vowel is an abbreviation or a noise.
    found = {word for word in found if len(word) > 2 and not set(word).isdisjoint("AEIOUY")}
    # The policy on offensive words has the last word, over the additions too.
    offensive = OffensiveWords(language)
    return {word for word in found | listed("additions") | listed("two_letters") if not offensive.refuses(word)}


def by_frequency(words, language):
    counts = Counter()
    for word, count in sources.frequencies(language).items():
        if word.islower() or language == "de":
            counts[fold(word, language)] += count
    if language != "en":
        return sorted(words & counts.keys(), key=lambda word: (-counts[word], word))

    # The counts come from an encyclopedia; SCOWL's sizes know better what people say.
    sizes = {fold(word, language): size for word, size in sources.scowl().items()}
    return sorted(words & sizes.keys(), key=lambda word: (-(counts[word] + 1) / sizes[word] ** 2, word))


@contextmanager
def replacing(path):
    """A scratch path that takes the place of `path` once it is complete."""
    path.parent.mkdir(parents=True, exist_ok=True)
    scratch = path.with_name(f"{path.name}.part")
    scratch.unlink(missing_ok=True)
    try:
        yield scratch
        scratch.replace(path)
    finally:
        scratch.unlink(missing_ok=True)


def write_database(words, path):
    with closing(sqlite3.connect(path)) as database:
        database.executescript("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF")
        tables = {letter: list(group) for letter, group in groupby(sorted(words), itemgetter(0))}
        for letter in "abcdefghijklmnopqrstuvwxyz":
            table = f"words_{letter}"
            database.execute(f"CREATE TABLE {table} (word TEXT)")
            database.executemany(f"INSERT INTO {table} VALUES (?)", zip(tables.get(letter.upper(), [])))
            # Made after the rows, the index has full pages.
            database.execute(f"CREATE INDEX unique_words_index_{letter} ON {table} (word ASC)")
        database.commit()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("language", choices=sources.SOURCES)
    parser.add_argument("database", type=Path, help="the SQLite file to write")
    parser.add_argument("common", type=Path, help="the list to write: one word a line, commonest first")
    options = parser.parse_args()

    words = collect(options.language)
    with replacing(options.database) as path:
        write_database(words, path)
    with replacing(options.common) as path:
        common = by_frequency(words, options.language)[:COMMON_WORDS]
        path.write_text("".join(f"{word}\n" for word in common))


if __name__ == "__main__":
    main()
