#!/usr/bin/env python3
"""Plays a fresh install through the map by touches, in one ormelin-drive process, and reports its memory.

    tools/drive/play_through.py build/release/bin/ormelin-drive --last 540 --memory-at 50,500 >run.log

Each level is opened from its button on the map and played by `autoplay`; windows that come up on the way are closed
as a player would close them, and a lost level is tried again, after waiting for lives if none is left. Every command
and its answer goes to standard output. It ends with a line of JSON: the levels won, the tries, the errors that the
game reported and the resident memory of the game (all, and private) after each level of --memory-at. It exits
non-zero if the game reported an error, a command failed that should not, or the player got stuck.

With --wrap the drive runs under another program, such as valgrind (which must then follow children, the game being
one); --at-memory runs a shell command after each reading of the memory, e.g. to take a snapshot of the heap.
"""

import argparse
import json
import os
import shlex
import subprocess
import sys
import time

# Tried in this order on whatever window is up.
WAYS_ON = ["$continue", "$button", "$ok", "$close", "close", "$cancel", "sandbox_cancel"]
# The bot plays on under any other window of a level, lessons included.
ENDS_OF_A_TRY = {"LevelResultView", "LevelResultContinueView", "LevelQuitView", "HeartsOverView", "StoreView"}
TRIES_TO_MOVE_ON = 60
LIFE_SECONDS = 1800


class Drive:
    def __init__(self, command, options):
        self.process = subprocess.Popen([*command, *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def run(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        print(line, "->", json.dumps(answer)[:300], flush=True)
        return answer

    def insist(self, line):
        answer = self.run(line)
        if not answer["ok"]:
            raise RuntimeError(f"{line}: {answer.get('error')}")
        return answer

    def value(self, path):
        return self.insist("state " + path).get("value")

    # The game runs in a child of the drive, beside the server.
    def game_pid(self):
        with open(f"/proc/{self.process.pid}/task/{self.process.pid}/children") as children:
            return next(child for child in children.read().split() if "server" not in program_of(child))

    # The game's resident memory, all and private.
    def resident_kib(self):
        with open(f"/proc/{self.game_pid()}/status") as status:
            fields = dict(line.split(":", 1) for line in status)
        return {name: int(fields[name].split()[0]) for name in ("VmRSS", "RssAnon")}

    def close(self):
        self.process.stdin.close()
        return self.process.wait()


# The file that a process runs: the game's is the drive's, or that of the program that runs the drive.
def program_of(pid):
    return os.path.basename(os.readlink(f"/proc/{pid}/exe"))


def names(values):
    return [item["name"] if isinstance(item, dict) else item for item in values or []]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("drive")
    parser.add_argument("--last", type=int, default=540)
    parser.add_argument("--memory-at", default="50,500")
    parser.add_argument("--language", default="en")
    parser.add_argument("--seed", default="1")
    parser.add_argument("--offline", action="store_true", help="without a server")
    parser.add_argument("--wrap", default="", help="a command to run the drive under, e.g. \"valgrind --tool=massif\"")
    parser.add_argument("--at-memory", default="",
                        help="a shell command run when the memory is read, with {pid} the game's and {level} the level")
    arguments = parser.parse_args()
    memory_at = {int(level) for level in arguments.memory_at.split(",") if level}

    drive = Drive(shlex.split(arguments.wrap) + [arguments.drive],
                  ["--language", arguments.language, "--seed", arguments.seed])
    if not arguments.offline:
        drive.insist("server start")
    drive.insist("start")
    drive.insist("wait 5")
    tries, memory, stuck, began = 0, {}, 0, time.time()
    level = drive.value("profile.maxLevel")
    while level <= arguments.last and stuck < TRIES_TO_MOVE_ON:
        screen, windows, buttons = drive.value("screen"), drive.value("windows"), names(drive.value("buttons"))
        if drive.value("level.hand") is not None and not set(windows) & ENDS_OF_A_TRY:
            if drive.insist("autoplay")["moves"] > 0:
                tries += 1
            drive.run("until windows contains \"LevelResultView\" 30")
        elif screen == "map" and not windows and f"level_{level}" in buttons:
            if drive.value("profile.lives") == 0:
                # As a player would, who comes back later.
                for line in ["background", f"clock {LIFE_SECONDS}", "foreground", "wait 1"]:
                    drive.insist(line)
                continue
            drive.run(f"press level_{level} 20")
            drive.run("press $play 10")
            drive.run("until level.hand != null 20")
            drive.run("until busy false 20")
        else:
            way = next((name for name in WAYS_ON if name in buttons), None)
            if way == "$continue" and "LevelResultContinueView" in windows:
                way = "$end" if "$end" in buttons else "$close"
            drive.run(f"press {way} 5" if way else "wait 1")
            drive.insist("wait 1")
            stuck += 1
        highest = drive.value("profile.maxLevel")
        if highest != level:
            stuck = 0
            # A whole state also empties the drive's list of the sounds played, which would grow with the run.
            drive.insist("state")
            for won in range(level, highest):
                if won in memory_at:
                    memory[won] = drive.resident_kib()
                    if arguments.at_memory:
                        subprocess.run(arguments.at_memory.format(pid=drive.game_pid(), level=won), shell=True)
            level = highest
            print(f"# level {level} reached after {tries} tries, {time.time() - began:.0f} s", flush=True)

    errors = drive.value("errors")
    drive.insist("stop")
    drive.close()
    report = {"reached": level, "tries": tries, "seconds": round(time.time() - began), "errors": errors,
              "resident_kib": memory}
    print(json.dumps(report), flush=True)
    return 0 if level > arguments.last and not errors else 1


if __name__ == "__main__":
    sys.exit(main())
