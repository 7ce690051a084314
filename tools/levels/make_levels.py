#!/usr/bin/python3
"""Writes, tunes and measures the levels. README.md tells how the steps fit together."""

import argparse
from pathlib import Path

from levels import LEVEL_FOLDER, PLAYABLE, ROOT, maker


def level_range(text):
    ranges = [part.partition("-") for part in text.split(",")]
    return [number for first, _, last in ranges for number in range(int(first), int(last or first) + 1)]


def write_all():
    for number, tuning in maker.read_tunings().items():
        maker.write_level(maker.make(number, tuning), LEVEL_FOLDER)


if __name__ == "__main__":
    write_all()
