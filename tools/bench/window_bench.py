#!/usr/bin/env python3
"""Measures the real window under Xvfb, drawn by Mesa in software, beside the floor: a bare window that is cleared
and presented 60 times a second, from tools/floor. The floor also runs in the ways that the game costs the least:
drawing pictures of the sizes of what moves on one of the game's screens, 60 times a second, and showing only the
rectangle that holds them, as the game shows a part of its frame: the map's arrow ("floor-arrow"), the same under the
day's prize window ("floor-prize"), the first level's lesson ("floor-lesson"); the map and the lesson drawn from
pictures of the sizes of the game's own there, at its places and sampled as it samples them ("floor-arrow-as-drawn",
"floor-lesson-as-drawn"); running the frame loop while presenting nothing ("floor-still"); and clearing the window
with a GL context whose depth buffer has 16 bits, as the game's has ("floor-depth16").

    tools/bench/window_bench.py [--build DIR]... [--runs 5] [--seconds 5] >figures.json

Each run takes every build given (build/release by default) and the floor in turn, the order turning from run to run,
at two window sizes: the stage's (540x960, on a display that holds it) and scaled to fit a 1280x800 display
(427x760). A build's tour, at each size:

- a fresh install, which starts in the first level and its lesson: the first picture, CPU in the lesson;
- a player at level 24, who starts on the map with the day's prize open: the first picture, the first button to
  touch, CPU under the prize, which is then taken; CPU on the map, where the arrow over the next level bobs, and
  resident memory there; level 24 entered from its button and Play: CPU and memory in the level at rest;
  minimised: CPU in the background;
- the worst frames that the window logged: at the returning player's launch (up to the first button) and over the
  rest of the tour, and over the fresh install's launch into its first level.

A tour whose log does not show level 24 started, as when a touch missed its button, gives no figures from the map
on.

The floor and the stand-in server come from the first build given, which must have them; each way of the floor takes
its turn among the builds. CPU is the share of one
core, the game's own, over --seconds. The load average is given with each figure. Every run
prints a line of JSON to standard error; the last line on standard output holds the medians and ranges of all runs,
and the memory of each build above the floor's, each run's difference taken first.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STAGE = (540, 960)

# The displays: one that holds the stage, and a laptop's, in which the window is scaled to fit.
DISPLAYS = {"stage": "1200x1200x24", "scaled": "1280x800x24"}

# Where the day's prize, level 24 and Play lie, in stage pixels.
PRIZE_BUTTON = (271, 714)
LEVEL_24 = (208, 509)
PLAY = (270, 605)

SETTLING_SECONDS = 4

# The ways of the floor, by their names in the figures, and the options that run them.
FLOORS = {"floor": [], "floor-arrow": ["--arrow"], "floor-prize": ["--prize"], "floor-lesson": ["--lesson"],
          "floor-arrow-as-drawn": ["--arrow-as-drawn"], "floor-lesson-as-drawn": ["--lesson-as-drawn"],
          "floor-still": ["--still"], "floor-depth16": ["--depth", "16"]}
LAUNCH_TIMEOUT = 20


def load():
    with open("/proc/loadavg") as average:
        return float(average.read().split()[0])


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def cpu_percent(pid, seconds):
    """The share of one core over the seconds given, and the load meanwhile."""
    before, start, load_before = cpu_ticks(pid), time.monotonic(), load()
    time.sleep(seconds)
    used = cpu_ticks(pid) - before
    elapsed = time.monotonic() - start
    return round(100 * used / os.sysconf("SC_CLK_TCK") / elapsed, 2), round((load_before + load()) / 2, 1)


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return round(int(line.split()[1]) / 1024, 1)
    return None


def seconds_logged(log, text, timeout=LAUNCH_TIMEOUT):
    """The seconds after launch that a line of the window's log gives, waiting for it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        with open(log) as lines:
            for line in lines:
                if text in line:
                    return float(line.split(" s after launch")[0].rsplit(" ", 1)[1])
        time.sleep(0.02)
    return None


def logged(log, text):
    with open(log) as lines:
        return any(text in line for line in lines)


def frame_times(log):
    """The frames that the window logged as longer than a 60th of a second, in order, in ms."""
    times = []
    with open(log) as lines:
        for line in lines:
            if "a frame took" in line:
                times.append(float(line.split("a frame took ")[1].split(" ms")[0]))
            elif "first button to touch" in line:
                times.append(None)
    return times


class Display:
    """An Xvfb of its own, with its number in DISPLAY for the programs started on it."""

    def __init__(self, screen):
        self.process = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        number = self.process.stdout.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.environment = dict(os.environ, DISPLAY=f":{number}", LIBGL_ALWAYS_SOFTWARE="1")

    def close(self):
        self.process.terminate()
        self.process.wait()


class Window:
    """A program running in a window of the display, its log in a file."""

    def __init__(self, command, display, log):
        self.display = display
        self.log = log
        with open(log, "w") as output:
            self.process = subprocess.Popen(command, env=display.environment, stdout=subprocess.DEVNULL,
                                            stderr=output)
        self.pid = self.process.pid
        self.window = None

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.display.environment, capture_output=True, text=True,
                              check=True).stdout

    def find(self):
        if not self.window:
            self.window = self.xdotool("search", "--sync", "--pid", str(self.pid)).split()[0]
            geometry = self.xdotool("getwindowgeometry", "--shell", self.window)
            values = dict(line.split("=") for line in geometry.split())
            self.scale = int(values["WIDTH"]) / STAGE[0]
        return self.window

    def tap(self, point):
        window = self.find()
        x, y = (round(value * self.scale) for value in point)
        self.xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

    # A window manager would set this on minimising; SDL then tells the game that it is in the background.
    def minimise(self):
        subprocess.run(["xprop", "-id", self.find(), "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
                        "_NET_WM_STATE_HIDDEN"], env=self.display.environment, check=True)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Bench:
    def __init__(self, options, work):
        self.options = options
        self.work = work
        self.seconds = options.seconds
        server_bin = os.path.join(options.builds[0], "bin", "ormelin-server")
        self.server = subprocess.Popen([server_bin, "--port", "0", "--data-dir", os.path.join(work, "server")],
                                       stdout=subprocess.PIPE, text=True)
        self.url = self.server.stdout.readline().strip()
        self.players = {build: self.player_at_level_24(build, index) for index, build in enumerate(options.builds)}

    def player_at_level_24(self, build, index):
        folder = os.path.join(self.work, f"player{index}")
        script = "set ormelin_user_data_max_level 24\nstart\nuntil screen \"map\"\nstop\n"
        subprocess.run([os.path.join(build, "bin", "ormelin-drive"), "--no-pixels", "--server", self.url,
                        "--data-dir", folder], input=script, text=True, stdout=subprocess.DEVNULL, check=True)
        return folder

    def game(self, build, display, data, log):
        size = f"{STAGE[0]}x{STAGE[1]}"
        return Window([os.path.join(build, "bin", "ormelin"), "--verbose", "--size", size, "--server", self.url,
                       "--data-dir", data], display, log)

    def tour(self, build, display, name):
        figures = {}
        fresh = os.path.join(self.work, f"{name}.fresh")
        fresh_log = os.path.join(self.work, f"{name}.fresh.log")
        game = self.game(build, display, fresh, fresh_log)
        try:
            figures["first_pixels_fresh_s"] = seconds_logged(fresh_log, "first picture shown")
            time.sleep(2 * SETTLING_SECONDS)
            figures["cpu_lesson"], figures["load_lesson"] = cpu_percent(game.pid, self.seconds)
        finally:
            game.stop()
        # A fresh install starts in the first level, and its lesson: every frame up to then counts as its launch.
        figures["worst_frame_fresh_launch_ms"] = max((frame for frame in frame_times(fresh_log) if frame), default=0)

        log = os.path.join(self.work, f"{name}.log")

        data = os.path.join(self.work, f"{name}.player")
        shutil.copytree(self.players[build], data)
        game = self.game(build, display, data, log)
        try:
            figures["first_pixels_s"] = seconds_logged(log, "first picture shown")
            figures["first_touchable_s"] = seconds_logged(log, "first button to touch")
            time.sleep(SETTLING_SECONDS)
            figures["cpu_prize"], figures["load_prize"] = cpu_percent(game.pid, self.seconds)
            game.tap(PRIZE_BUTTON)
            time.sleep(SETTLING_SECONDS)
            figures["cpu_map"], figures["load_map"] = cpu_percent(game.pid, self.seconds)
            figures["rss_map_mib"] = resident_mib(game.pid)
            game.tap(LEVEL_24)
            time.sleep(SETTLING_SECONDS)
            game.tap(PLAY)
            time.sleep(3 * SETTLING_SECONDS)
            figures["cpu_still_level"], figures["load_still_level"] = cpu_percent(game.pid, self.seconds)
            figures["rss_level_mib"] = resident_mib(game.pid)
            game.minimise()
            time.sleep(SETTLING_SECONDS / 2)
            figures["cpu_background"], figures["load_background"] = cpu_percent(game.pid, self.seconds)
        finally:
            game.stop()
        frames = frame_times(log)
        touchable = frames.index(None) if None in frames else len(frames)
        figures["worst_frame_launch_ms"] = max(frames[:touchable], default=0)
        figures["worst_frame_tour_ms"] = max(frames[touchable + 1:], default=0)
        # Level 24 is reached only through the map, once the prize is taken: a touch that missed would give the
        # figures of another screen under these names, which are left out.
        if not logged(log, "Word tracking started for level 24"):
            for key in ("cpu_map", "load_map", "rss_map_mib", "cpu_still_level", "load_still_level", "rss_level_mib",
                        "cpu_background", "load_background", "worst_frame_tour_ms"):
                figures[key] = None
        return figures

    def floor(self, display, name, options):
        log = os.path.join(self.work, f"{name}.log")
        floor = Window([os.path.join(self.options.builds[0], "bin", "ormelin-floor"), *options], display, log)
        try:
            figures = {"first_pixels_s": seconds_logged(log, "first picture shown")}
            time.sleep(SETTLING_SECONDS)
            figures["cpu"], figures["load"] = cpu_percent(floor.pid, self.seconds)
            figures["rss_mib"] = resident_mib(floor.pid)
        finally:
            floor.stop()
        return figures

    def run(self, number, displays):
        subjects = [*FLOORS, *self.options.builds]
        turn = number % len(subjects)
        result = {}
        for size, display in displays.items():
            for subject in subjects[turn:] + subjects[:turn]:
                name = f"run{number}-{size}-{len(result)}"
                if subject in FLOORS:
                    result[f"{subject}/{size}"] = self.floor(display, name, FLOORS[subject])
                else:
                    result[f"{subject}/{size}"] = self.tour(subject, display, name)
                    subprocess.run(["rm", "-rf", os.path.join(self.work, f"{name}.player"),
                                    os.path.join(self.work, f"{name}.fresh")])
        for build in self.options.builds:
            for size in displays:
                game, floor = result[f"{build}/{size}"], result[f"floor/{size}"]
                for place in ("map", "level"):
                    if game[f"rss_{place}_mib"] and floor["rss_mib"]:
                        game[f"own_rss_{place}_mib"] = round(game[f"rss_{place}_mib"] - floor["rss_mib"], 1)
        return result

    def close(self):
        self.server.terminate()
        self.server.wait()


def summary(runs):
    """The median and range of each figure over the runs."""
    keys = {}
    for run in runs:
        for subject, figures in run.items():
            for key, value in figures.items():
                if value is not None:
                    keys.setdefault(subject, {}).setdefault(key, []).append(value)
    return {subject: {key: {"median": round(statistics.median(values), 3), "least": min(values),
                            "most": max(values)} for key, values in figures.items()}
            for subject, figures in keys.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", dest="builds", action="append", help="a build folder; build/release by default")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=5, help="how long each CPU figure is taken over")
    parser.add_argument("--size", choices=sorted(DISPLAYS), action="append", help="both by default")
    options = parser.parse_args()
    options.builds = [os.path.abspath(build) for build in options.builds or [os.path.join(ROOT, "build/release")]]
    for program in ("Xvfb", "xdotool", "xprop"):
        if not shutil.which(program):
            sys.exit(f"{sys.argv[0]}: {program} is missing")

    with tempfile.TemporaryDirectory() as work:
        displays = {size: Display(DISPLAYS[size]) for size in options.size or DISPLAYS}
        bench = Bench(options, work)
        try:
            runs = []
            for number in range(options.runs):
                runs.append(bench.run(number, displays))
                print(json.dumps(runs[-1]), file=sys.stderr, flush=True)
        finally:
            bench.close()
            for display in displays.values():
                display.close()
    print(json.dumps(summary(runs)))


if __name__ == "__main__":
    main()
