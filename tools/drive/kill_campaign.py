#!/usr/bin/env python3
"""Kills the game while it saves and buys, and checks that nothing is lost or given twice.

    tools/drive/kill_campaign.py build/release/bin/ormelin-drive --trials 250 --jobs 3 >campaign.log

Each trial starts a device of its own, on a stand-in server of its worker's own, and does one of these:

- gold: a signed-in player with 350 buys 600 gold;
- lives: a signed-in player with 1,000 gold and 3 lives buys 2 lives for 480;
- connect: a guest with 275 gold and highest level 8 connects for the first time, to an account with nothing;
- level: a signed-in player wins the highest level, and half the time goes on from its result.

Each trial meets a fault of the server's saves, or of the network (not a connect), or none; every trial is killed a
moment after its last touch. The next start is then brought to rest, and the trial holds if the device shows what it
showed before the kill, the account has what the device shows (gold, lives and highest level), and, once an order
has claimed any purchase that was paid but not granted, each purchase sold was granted exactly once. A connect holds
if its prize was taken once when the account has the connect's flag, and never when it has not. A second start must
keep it so.

Every trial is one line of JSON on standard output; the last line is the summary: the trials by kind, fault and
moment, and those that did not hold. It exits non-zero if any did not.
"""

import argparse
import concurrent.futures
import json
import random
import sys

from play_through import Drive, WAYS_ON, names

KINDS = ["gold", "lives", "connect", "level"]
FAULTS = ["none", "late", "cut", "stall", "fail", "refuse", "offline"]
# A connect needs the network; a fault of its saves meets the gold's and the prize's.
CONNECT_FAULTS = [fault for fault in FAULTS if fault != "offline"]
# Seconds of the game between the last touch and the kill.
MOMENTS = [0, 0.05, 0.1, 0.2, 0.3, 0.5, 1, 2, 3]

GOLD_START, PACK_GOLD = 350, 600
LIVES_GOLD_START, LIVES_START, LIVES_PRICE = 1000, 3, 480
GUEST_GOLD, GUEST_LEVEL, CONNECT_PRIZE = 275, 8, 100
BRUNO, BRUNO_LEVEL = "1002", 24
# People without an account, who are given one afresh for each connect.
NEWCOMERS = ["1001", "1007", "1008", "1009"]
SETTLE_TRIES = 12


class QuietDrive(Drive):
    def run(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())


class Trial:
    def __init__(self, drive, number, kind, fault, moment, person):
        self.drive, self.kind, self.fault, self.moment, self.person = drive, kind, fault, moment, person
        self.device = f"trial-{number}"
        self.number = number
        self.record = {"trial": number, "kind": kind, "fault": fault, "moment": moment, "problems": []}
        self.prizes = 0

    def run(self):
        drive = self.drive
        for line in ("server mend", "server release", "online on"):
            drive.insist(line)
        if self.kind == "connect":
            self.connect()
        elif self.kind == "level":
            self.win()
        else:
            self.buy()
        drive.insist("kill")
        for line in ("server release", "server mend", "online on", "start"):
            drive.insist(line)
        self.settle()
        after = self.look("after the kill")
        self.check(after["gold"] - self.prizes == self.shown["gold"] and after["lives"] == self.shown["lives"],
                   f"the device showed {self.shown} before the kill and {after} after")
        if self.kind == "gold":
            self.claim()
        self.check_totals(self.look("at the end"))
        drive.insist("stop")
        drive.insist("start")
        self.settle()
        self.check_totals(self.look("after one more start"))
        self.record["held"] = not self.record["problems"]
        return self.record

    def sign_in_bruno(self, fields):
        drive = self.drive
        fields.update({"max_level": BRUNO_LEVEL, "daily": {"received": "true", "days": 1}})
        drive.insist(f"server account {BRUNO} {json.dumps(fields)}")
        drive.insist(f"device {self.device}")
        for line in ("start", f"sandbox social signin {BRUNO}", "wait 0.1", "stop", "start"):
            drive.insist(line)
        self.settle()

    def buy(self):
        drive = self.drive
        if self.kind == "gold":
            self.sign_in_bruno({"coins": GOLD_START, "hearts": 5})
            self.sold_before = self.sold()
            drive.insist("press gold 20")
            drive.insist('until windows contains "StoreView"')
        else:
            self.sign_in_bruno({"coins": LIVES_GOLD_START, "hearts": LIVES_START})
        self.trouble_saves()
        # For gold, the network goes while the app store's dialog is open: the store needs it to open.
        steps = ["press buy_1", "online off", "press sandbox_buy"] if self.kind == "gold" else \
            ["online off", "press lives", "press $buy"]
        for step in steps:
            if step != "online off" or self.fault == "offline":
                drive.insist(step)
        drive.insist(f"wait {self.moment}")
        self.shown = self.profile()

    def win(self):
        drive = self.drive
        self.sign_in_bruno({"coins": GOLD_START, "hearts": 5})
        self.trouble_saves()
        if self.fault == "offline":
            drive.insist("online off")
        for line in (f"press level_{BRUNO_LEVEL}", "press $play", "until level.moves >= 1", "wait 8", "autoplay"):
            drive.insist(line)
        if self.number % 2:
            drive.insist("wait 2")
            self.move_on()
        drive.insist(f"wait {self.moment}")
        self.shown = self.profile()

    def connect(self):
        drive = self.drive
        drive.insist(f"server account {self.person} " + json.dumps(
            {"coins": 0, "max_level": 1, "hearts": 5, "daily": {"received": "true", "days": 1},
             "has_facebook_connect": False}))
        drive.insist(f"device {self.device}")
        for key, value in (("ormelin_user_data_max_level", GUEST_LEVEL), ("ormelin_user_data_coins", GUEST_GOLD)):
            drive.insist(f"set {key} {value}")
        drive.insist("start")
        self.settle()
        drive.insist(f"press level_{GUEST_LEVEL}")
        drive.insist('until buttons contains "connect"')
        self.trouble_saves()
        for line in ("press connect", f"press sandbox_{self.person}", "press sandbox_allow"):
            drive.insist(line)
        drive.insist(f"wait {self.moment}")
        self.shown = self.profile()
        # The server has granted the prize that its window names: the next start credits it if the kill comes first.
        if "RewardView" in names(drive.value("windows")):
            self.prizes += CONNECT_PRIZE

    # Closes what comes up, as a player would; a prize is taken.
    def settle(self):
        drive = self.drive
        for _ in range(SETTLE_TRIES):
            drive.insist("wait 1")
            windows = names(drive.value("windows"))
            if not windows and not drive.value("busy"):
                return
            buttons = names(drive.value("buttons"))
            if "RewardView" in windows and "$play" in buttons:
                before = drive.value("profile.gold")
                drive.run("tap $play")
                drive.insist("wait 2")
                self.prizes += drive.value("profile.gold") - before
                continue
            self.move_on()
        self.check(False, f"the game did not come to rest: {drive.value('windows')}")

    # The gold's save, and the lives' after it.
    def trouble_saves(self):
        if self.fault not in ("none", "offline"):
            self.drive.insist(f"server {self.fault} object/save 2")

    def move_on(self):
        buttons = names(self.drive.value("buttons"))
        way = next((name for name in WAYS_ON if name in buttons), None)
        self.drive.run(f"tap {way}" if way else "back")

    def claim(self):
        drive = self.drive
        drive.insist("press gold 20")
        drive.insist('until windows contains "StoreView"')
        drive.insist("sandbox billing next cancel")
        drive.insist("press buy_1")
        drive.insist("wait 2")
        self.settle()

    def sold(self):
        return self.drive.insist("sandbox billing owned")["sold"]

    def profile(self):
        return self.drive.value("profile")

    def look(self, when):
        device = self.profile()
        account = self.drive.insist(f"server account {self.person}")["user"]
        seen = {"device": device, "account": {key: account[key] for key in ("coins", "hearts", "max_level")}}
        self.record[when] = seen
        if device["signedIn"]:
            self.check(device["gold"] == account["coins"] and device["lives"] == account["hearts"] and
                       device["maxLevel"] == account["max_level"], f"{when}, the device and the account differ")
        return device

    def check_totals(self, device):
        if self.kind == "gold":
            granted = self.sold() - self.sold_before
            self.check(device["gold"] == GOLD_START + PACK_GOLD * granted,
                       f"{granted} purchase(s) sold, and the gold is {device['gold']}")
        elif self.kind == "lives":
            bought = device["lives"] == LIVES_START + 2
            self.check(device["gold"] == LIVES_GOLD_START - (LIVES_PRICE if bought else 0) and
                       device["lives"] in (LIVES_START, LIVES_START + 2),
                       f"lives {device['lives']} for gold {device['gold']}")
        elif self.kind == "level":
            self.check(device["maxLevel"] in (BRUNO_LEVEL, BRUNO_LEVEL + 1), f"highest level {device['maxLevel']}")
        else:
            self.check(device["gold"] == GUEST_GOLD + self.prizes and device["maxLevel"] == GUEST_LEVEL and
                       self.prizes in (0, CONNECT_PRIZE), f"the guest's {GUEST_GOLD} gold became {device['gold']}, "
                       f"with prizes of {self.prizes}")
            connected = bool(self.drive.insist(f"server account {self.person}")["user"].get("has_facebook_connect"))
            self.check(connected == (self.prizes == CONNECT_PRIZE),
                       f"the account's connect flag is {connected}, with prizes of {self.prizes}")

    def check(self, holds, problem):
        if not holds:
            self.record["problems"].append(problem)


def work(drive_command, options, plans):
    drive = QuietDrive(drive_command, options)
    drive.insist("server start")
    records = []
    try:
        for plan in plans:
            try:
                record = Trial(drive, *plan).run()
            except (RuntimeError, KeyError, TypeError) as error:
                record = {"trial": plan[0], "kind": plan[1], "fault": plan[2], "moment": plan[3], "held": False,
                          "problems": [f"the trial broke off: {error}"]}
            print(json.dumps(record), flush=True)
            records.append(record)
    finally:
        drive.close()
    return records


def count(records, key):
    counts = {}
    for record in records:
        entry = counts.setdefault(str(record[key]), {"tried": 0, "held": 0})
        entry["tried"] += 1
        entry["held"] += record["held"]
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("drive")
    parser.add_argument("--trials", type=int, default=250)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    chooser = random.Random(arguments.seed)
    plans = []
    for number in range(arguments.trials):
        kind = KINDS[number % len(KINDS)]
        fault = chooser.choice(CONNECT_FAULTS if kind == "connect" else FAULTS)
        plans.append((number, kind, fault, chooser.choice(MOMENTS),
                      NEWCOMERS[number % len(NEWCOMERS)] if kind == "connect" else BRUNO))
    options = ["--no-pixels", "--seed", str(arguments.seed)]
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        shares = [pool.submit(work, [arguments.drive], options, plans[job::arguments.jobs])
                  for job in range(arguments.jobs)]
        records = [record for share in shares for record in share.result()]

    failed = [record for record in records if not record["held"]]
    print(json.dumps({"trials": len(records), "kills": len(records), "held": len(records) - len(failed),
                      "by_kind": count(records, "kind"), "by_fault": count(records, "fault"),
                      "by_moment": count(records, "moment"),
                      "failed": [{key: record[key] for key in ("trial", "kind", "fault", "moment", "problems")}
                                 for record in failed]}))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
