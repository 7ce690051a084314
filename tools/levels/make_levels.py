#!/usr/bin/python3
"""Writes, tunes and measures the levels. docs/level-design.md tells how the steps fit together."""

import argparse
import os
from pathlib import Path

from levels import LEVEL_FOLDER, PLAYABLE, ROOT, maker, report, tuner
from levels.bot import Bot

TUNING_SEED = 100
MEASURING_SEED = 9000


def level_list(text):
    ranges = [part.partition("-") for part in text.split(",")]
    return [number for first, _, last in ranges for number in range(int(first), int(last or first) + 1)]


def write(tunings):
    maker.write_tunings(tunings)
    for number, tuning in tunings.items():
        maker.write_level(maker.make(number, tuning), LEVEL_FOLDER)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("step", choices=("write", "tune", "help", "measure", "report"))
    parser.add_argument("--levels", type=level_list, default=f"1-{PLAYABLE}", help="such as 11-20,45")
    parser.add_argument("--plays", type=int, default=20, help="of each level in each language")
    parser.add_argument("--seed", type=int)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--bot", type=Path, default=ROOT / "build/release/bin/ormelin-bot")
    options = parser.parse_args()

    bot = Bot(options.bot, options.jobs)
    if options.step == "write":
        write(maker.read_tunings())
    elif options.step == "tune":
        tuner.tune(bot, maker.read_tunings(), options.levels, options.plays, options.seed or TUNING_SEED, write)
    elif options.step == "help":
        tuner.help_lagging(bot, maker.read_tunings(), options.levels, options.plays, options.seed or TUNING_SEED, write)
    elif options.step == "measure":
        report.measure(bot, options.levels, options.plays, options.seed or MEASURING_SEED)
    else:
        table = report.read_table()
        report.write_plot(table)
        print(report.summary(table))


if __name__ == "__main__":
    main()
