#!/usr/bin/env python3
"""Gold targets from a measuring lab run, tuned on the tuning seeds only.

A level's play does not depend on its target until the target is reached, so a player wins a
level exactly when the gold it would earn over the whole clock reaches the target, and its time
left is the clock less the moment its earnings first reach it. `brimvale-lab --measure --runs
RUNS.csv` plays every level twice from each seed's own arrival save: once as the campaign has it
(to move the player on to the next level) and once with the target out of reach, writing what
the player earned over the whole clock and by each second of it. This script reads the tuning
range's rows of RUNS.csv and prints, per level, the target that lets the casual player win the
share of seeds asked for in CASUAL_WINS, kept below what the skilled player earns on its worst
seed (less a margin) and lowered until each floor of TIME_LEFT holds. The held-out rows, if the
run has them, are never used to choose a target: they only show what the same choice predicts
on seeds it was not tuned on. The real check is a lab run on the rewritten levels.

Targets move the arrival saves of the levels after them (a level won sooner leaves more gold,
fewer retries less), so tune, compose, measure again, and stop when the targets hold still.
"""
import argparse
import csv
import statistics
from collections import defaultdict

# Share of seeds the casual player should win, level by level: falling, each new machine
# (levels 2, 5, 7, 9, 11, 13) on a level easier than the one before it and a harder one after
# it, never more than 25 points down from one level to the next, 35-70 % at the end.
CASUAL_WINS = [1.0, 1.0, 1.0, 0.9, 1.0, 0.87, 0.98, 0.86, 0.99, 0.88, 0.97, 0.8,
               1.0, 0.98, 0.8, 0.88, 0.72, 0.78, 0.86, 0.74, 0.7, 0.55, 0.47, 0.38]
SKILLED_MARGIN = 0.94
# (model, level): the least median share of the clock left when that model's runs end.
TIME_LEFT = {("casual", 1): 0.15, ("skilled", 1): 0.30}


class Run:
    def __init__(self, row):
        self.clock = float(row["clock"])
        self.whole = float(row["earned_whole_clock"])
        self.by_second = [float(e) for e in row["earned_by_second"].split(";")] if row["earned_by_second"] else []

    def wins(self, target):
        return self.whole >= target

    def time_left(self, target):
        """Seconds left when the earnings first reach the target (to the second); 0 for a loss."""
        for second, earned in enumerate(self.by_second, start=1):
            if earned >= target:
                return self.clock - second
        return 0.0


def median_share(runs, target):
    return statistics.median(r.time_left(target) for r in runs) / runs[0].clock


def tune(casual, skilled, share, floors):
    by_earnings = sorted((r.whole for r in casual), reverse=True)
    wins = max(1, round(share * len(by_earnings)))
    target = int(min(by_earnings[wins - 1], SKILLED_MARGIN * min(r.whole for r in skilled)) // 10 * 10)
    for model, runs in (("casual", casual), ("skilled", skilled)):
        floor = floors.get(model)
        while floor is not None and target > 10 and median_share(runs, target) < floor:
            target -= 10
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runs", help="the --runs file of a `brimvale-lab --measure` run")
    runs_file = parser.parse_args().runs
    runs = defaultdict(list)
    with open(runs_file) as f:
        for row in csv.DictReader(f):
            if not row.get("earned_whole_clock"):
                raise SystemExit(f"{runs_file}: level {row['level']}, {row['model']}, seed {row['seed']}: no "
                                 "whole-clock earnings; run the lab with --measure")
            runs[(row["range"], int(row["level"]), row["model"])].append(Run(row))
    levels = sorted({level for (rng, level, _) in runs if rng == "tuning"})
    if not levels:
        raise SystemExit(f"{runs_file}: no tuning rows")
    held_out = any(rng == "held-out" for (rng, _, _) in runs)
    print("level  target  casual wins (asked)  casual t left  skilled t left  skilled's worst"
          + ("  | held-out: casual wins  casual t left" if held_out else ""))
    for level in levels:
        casual, skilled = runs[("tuning", level, "casual")], runs[("tuning", level, "skilled")]
        if not casual or not skilled:
            raise SystemExit(f"{runs_file}: level {level} needs tuning runs of both casual and skilled")
        share = CASUAL_WINS[min(level, len(CASUAL_WINS)) - 1]
        floors = {model: floor for (model, lv), floor in TIME_LEFT.items() if lv == level}
        target = tune(casual, skilled, share, floors)
        won = sum(r.wins(target) for r in casual) / len(casual)
        line = (f"{level:5d}  {target:6d}  {won:10.0%} ({share:4.0%})  {median_share(casual, target):12.0%}"
                f"  {median_share(skilled, target):14.0%}  {min(r.whole for r in skilled):15.0f}")
        other = runs[("held-out", level, "casual")]
        if other:
            line += (f"  | {sum(r.wins(target) for r in other) / len(other):19.0%}"
                     f"  {median_share(other, target):13.0%}")
        print(line)


if __name__ == "__main__":
    main()
