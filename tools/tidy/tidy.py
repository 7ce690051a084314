#!/usr/bin/env python3
"""Runs clang-tidy with the project's settings over every file of a build, and fails on any finding.

A file found clean is remembered by the hash of its preprocessed text, its command and the settings, so that a later
run only looks at what changed. Findings in headers are printed once, however many files include them.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

TIDY = "clang-tidy-16"
CLANG = "clang++-16"
# Flags that only g++ knows, or that only matter to its precompiled headers.
GCC_ONLY = re.compile(r"^-(fpch-preprocess|Wno-(restrict|maybe-uninitialized|stringop-overread|array-bounds))$")
# The optional check's solver now and then runs away on a function, depending on where memory lands: a run that
# takes this long is tried again.
TIME_LIMIT_SECONDS = 300
TRIES = 2
FINDING = re.compile(r"^(\S+?):(\d+):(\d+): (warning|error): (.*) \[([\w.,-]+)\]$")


def clang_arguments(entry):
    words = shlex.split(entry["command"])
    arguments, skip = [CLANG], False
    for word in words[1:]:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word != "-c" and not GCC_ONLY.match(word):
            arguments.append(word)
    return arguments


def cache_key(entry, settings):
    preprocessed = subprocess.run(clang_arguments(entry) + ["-E", "-P"], cwd=entry["directory"],
                                  capture_output=True, check=False)
    if preprocessed.returncode != 0:
        return None
    digest = hashlib.sha256(settings)
    digest.update(entry["command"].encode())
    digest.update(preprocessed.stdout)
    return digest.hexdigest()


def tidy(entry, build, root, settings, cache):
    key = cache_key(entry, settings)
    if key and (cache / key).exists():
        return entry["file"], [], True
    command = [TIDY, "-p", str(build), "--quiet", "--extra-arg=-Wno-unknown-warning-option", entry["file"]]
    result = None
    for _ in range(TRIES):
        try:
            result = subprocess.run(command, cwd=root, capture_output=True, text=True, check=False,
                                    timeout=TIME_LIMIT_SECONDS)
            break
        except subprocess.TimeoutExpired:
            pass
    if result is None:
        return entry["file"], [f"{entry['file']}: clang-tidy took over {TIME_LIMIT_SECONDS} s, {TRIES} times. "
                               "The optional check's solver can run away on an optional that a loop updates: "
                               "keep a flag beside a plain value there instead."], False
    findings = []
    lines = result.stdout.splitlines()
    for index, line in enumerate(lines):
        match = FINDING.match(line)
        if match:
            # The source line and its caret follow the finding.
            findings.append("\n".join([os.path.realpath(match[1]) + line[len(match[1]):]] + lines[index + 1:index + 3]))
    if result.returncode != 0 and not findings:
        findings.append(f"{entry['file']}: clang-tidy failed:\n{result.stderr.strip()}")
    if not findings and key:
        (cache / key).touch()
    return entry["file"], findings, False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="a build folder configured without precompiled headers")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--cache", type=Path,
                        default=Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "ormelin-tidy")
    parser.add_argument("files", nargs="*", help="only these files (default: every file of the build)")
    options = parser.parse_intermixed_args()

    root = Path(__file__).resolve().parents[2]
    build = options.build.resolve()
    entries = json.loads((build / "compile_commands.json").read_text())
    if options.files:
        wanted = {str(Path(name).resolve()) for name in options.files}
        entries = [entry for entry in entries if entry["file"] in wanted]
    version = subprocess.run([TIDY, "--version"], capture_output=True, check=True).stdout
    settings = version + (root / ".clang-tidy").read_bytes()
    options.cache.mkdir(parents=True, exist_ok=True)

    seen, remembered = set(), 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        jobs = [pool.submit(tidy, entry, build, root, settings, options.cache) for entry in entries]
        for job in concurrent.futures.as_completed(jobs):
            _, findings, cached = job.result()
            remembered += cached
            for finding in findings:
                if finding not in seen:
                    seen.add(finding)
                    print(finding, flush=True)

    print(f"clang-tidy: {len(entries)} files, {len(entries) - remembered} looked at, {len(seen)} findings")
    return 1 if seen else 0


if __name__ == "__main__":
    sys.exit(main())
