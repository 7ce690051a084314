"""Runs ormelin-bot."""

import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from . import LANGUAGES

LEVELS_A_RUN = 60


@dataclass
class Bot:
    program: Path
    jobs: int

    def play(self, levels_by_language, *options):
        """Gives the bot's line by (level, language). What goes wrong in a play is printed, and is in its line."""
        runs = [
            (language, levels[first : first + LEVELS_A_RUN])
            for language, levels in levels_by_language.items()
            for first in range(0, len(levels), LEVELS_A_RUN)
        ]
        with ThreadPoolExecutor(self.jobs) as pool:
            reports = pool.map(lambda run: self.run(*run, options), runs)
            return {key: line for report in reports for key, line in report.items()}

    def run(self, language, levels, options):
        command = [self.program, "--language", language, "--levels", ",".join(map(str, levels)), *options]
        done = subprocess.run(list(map(str, command)), capture_output=True, text=True, check=False)
        lines = [json.loads(line) for line in done.stdout.splitlines()]
        if len(lines) != len(levels):
            raise RuntimeError(f"the bot stopped: {done.stderr[-500:]}")
        for line in lines:
            for error in line.get("errors", ()):
                print(f"level {line['level']} in {language}: {error}", file=sys.stderr, flush=True)
        return {(line["level"], language): line for line in lines}


def in_every_language(levels):
    return dict.fromkeys(LANGUAGES, list(levels))


def in_rotation(levels):
    """The language changes from level to level, and shifts every ten, so that the bosses rotate too."""
    count = len(LANGUAGES)
    return {code: [n for n in levels if (n + n // 10) % count == index] for index, code in enumerate(LANGUAGES)}
