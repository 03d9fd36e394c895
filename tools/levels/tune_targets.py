#!/usr/bin/env python3
"""Gold targets from a measuring lab run.

A level's play does not depend on its target until the target is reached, so a player wins
exactly when the gold it earns over the whole level reaches the target. Run the lab on levels
written with `compose_campaign.py --measure`, with `--runs FILE`, and this script prints, per
level, the target that lets the casual player win the share of seeds asked for in CASUAL_WINS
while keeping it below what the skilled player earns on its worst seed (less a margin).
"""
import csv
import sys
from collections import defaultdict

# Share of seeds the casual player should win, level by level: each new machine (levels 2, 5,
# 7, 9, 11, 13) on a level easier than the one before it, a harder one after it, never more than
# 25 points down from one level to the next through level 12 (35 after), 30-70 % at the end.
CASUAL_WINS = [1.0, 1.0, 1.0, 0.9, 1.0, 0.87, 0.96, 0.86, 0.99, 0.88, 0.98, 0.83,
               1.0, 0.97, 0.8, 0.9, 0.66, 0.8, 0.72, 0.63, 0.7, 0.45, 0.38, 0.37]
SKILLED_MARGIN = 0.94


def main(path):
    earned = defaultdict(list)
    for row in csv.DictReader(open(path)):
        earned[(int(row["level"]), row["model"])].append(float(row["earned"]))
    for level in sorted({lv for lv, _ in earned}):
        casual = sorted(earned[(level, "casual")], reverse=True)
        skilled = min(earned[(level, "skilled")])
        share = CASUAL_WINS[min(level, len(CASUAL_WINS)) - 1]
        wins = max(1, round(share * len(casual)))
        target = min(casual[wins - 1], SKILLED_MARGIN * skilled)
        target = int(target // 10 * 10)
        won = sum(e >= target for e in casual) / len(casual)
        print(f"level {level:2d}: target {target:5d}  casual wins {won:4.0%} (asked {share:.0%}), "
              f"skilled's worst {skilled:.0f}")


if __name__ == "__main__":
    main(sys.argv[1])
