#!/usr/bin/python3
"""Has the strong bot win every playable level in the real game, the language rotating."""

import os
import sys
from pathlib import Path

from levels import PLAYABLE
from levels.bot import Bot, in_rotation

# A level is left at its first win. With this many tries, a change to the game's random draws does not fail the test.
MOST_PLAYS = 30


def main(program):
    lines = Bot(Path(program), os.cpu_count()).play(
        in_rotation(range(1, PLAYABLE + 1)), "--player", "strong", "--plays", MOST_PLAYS, "--until-stars", 0
    )
    failed = sorted(key for key, line in lines.items() if line.get("errors") or not line["wins"])
    print(f"{len(lines)} levels in {sum(line.get('plays', 0) for line in lines.values())} plays; failed: {failed}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
