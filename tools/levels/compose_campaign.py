#!/usr/bin/env python3
"""Writes the campaign's level templates, content/levels/level_01.json ... level_NN.json.

The levels share their furniture: the machines are taken from the every-machine test levels
(content/levels/level_serving.json for the café's, level_diner_serving.json for the diner's)
and the café's are given a look for each later stage (the conservatory's, the diner's); the
counter, seats and waiters' doors are laid out here; the upgrade board comes from
tools/levels/board.json when it exists. What differs per level is one row of CAMPAIGN below:
its clock, target, guests at once and their kinds, machines, order sets and bonus goal. Edit a
row, run this script, then check the curve with brimvale-lab (see the README).
"""
import copy
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "content" / "levels"
BOARD = pathlib.Path(__file__).with_name("board.json")

C, P = "recipes/coffee", "recipes/pancake"
HON, STR, BLU = "recipes/pancake_honey", "recipes/pancake_strawberry", "recipes/pancake_blueberry"
CHO, PNK = "recipes/pancake_chocolate", "recipes/pancake_pink"
HS, HB = "recipes/pancake_honey_strawberry", "recipes/pancake_honey_blueberry"
CS, PB = "recipes/pancake_chocolate_strawberry", "recipes/pancake_pink_blueberry"
CC = "recipes/coffee_cream"
K, F = "recipes/coke", "recipes/chips"
B, BC = "recipes/burger", "recipes/burger_cheese"
BB, BBC = "recipes/burger_barbecue", "recipes/burger_barbecue_cheese"
HURRIED, RELAXED = "guests/hurried", "guests/relaxed"
BIG_EATER, CRITIC = "guests/big_eater", "guests/critic"

MACHINE_OPTIONS = {
    "CoffeeMachine": "machines/coffee", "PancakeMachine": "machines/pancake", "HoneyMachine": "machines/honey",
    "StrawberryMachine": "machines/strawberry", "BlueberryMachine": "machines/blueberry",
    "ChocolateMachine": "machines/chocolate_sauce", "PinkSauceMachine": "machines/pink_sauce",
    "CreamMachine": "machines/whipped_cream",
}
# The diner's own machines, authored in its every-machine level with its one look.
DINER_MACHINE_OPTIONS = {
    "CokeMachine": "machines/coke", "GrillMachine": "machines/grill", "FryerMachine": "machines/fryer",
    "CheeseMachine": "machines/cheese", "BarbecueMachine": "machines/barbecue_sauce",
}
MACHINE_OPTIONS.update(DINER_MACHINE_OPTIONS)
BASE = ["CoffeeMachine", "PancakeMachine"]
DINER = ["CokeMachine", "GrillMachine"]
# Where a machine stands in the campaign when its every-machine level has it elsewhere: the
# cream dispenser takes the pink sauce's place on the ledge (no level has both).
SPOTS = {"CreamMachine": [0.9, 1.4, 4.15]}
STAGES = 3


def level(time, target, seats, spawn, orders, machines, stage=0, tutorial=False, reward=None, plates=4,
          patience=1.0, lanes=3, coffee_slots=2, board=True, guests=None, goal=None):
    """`guests`: the kinds of guest and their weights, {None: 3, HURRIED: 1} (None: regular
    guests); `goal`: the bonus goal, ("ServeGuests", 12), ("LoseNoGuest",) or ("ReachCombo", 2)."""
    return dict(time=time, target=target, seats=seats, spawn=spawn, orders=orders, machines=machines, stage=stage,
                tutorial=tutorial, reward=reward, plates=plates, patience=patience, lanes=lanes,
                coffee_slots=coffee_slots, board=board, guests=guests, goal=goal)


def sets(*groups):
    return [list(g) if isinstance(g, (list, tuple)) else [g] for g in groups]


# Play order. Each of the first levels brings one new thing: coffee, then pancakes, then the
# upgrade board. A level that brings something new is marked as a tutorial: its guests come in
# the order written (the first one asks for what its lesson teaches) and it is easier than the
# level before it; a harder level follows, with a kind of guest or a bonus goal of its own, so no
# two levels play alike. The second stage opens in the conservatory, the third in the diner.
CAMPAIGN = [
    # 1 coffee: the board comes later
    level(100, 330, 1, 2, sets(C, (C, C), C), ["CoffeeMachine"], tutorial=True, reward=50, plates=2, board=False),
    # 2 pancakes, still one guest at a time and no board
    level(110, 210, 1, 2, sets(P, C, P, (C, P), P, C), BASE, tutorial=True, reward=60, plates=3, board=False),
    # 3 the upgrade board and a second table
    # and the first bonus goal
    level(120, 560, 2, 2.5, sets(C, P, (C, P), P, C, (P, C)), BASE, tutorial=True, reward=60,
          goal=("ServeGuests", 8)),
    # 4 the first guest in a hurry
    level(120, 700, 2, 2.5, sets(P, C, (P, C), P, (C, C), P), BASE, reward=60, guests={None: 3, HURRIED: 1}),
    # 5 honey
    level(120, 450, 3, 2.5, sets(HON, C, P, (C, HON), HON, (C, P)), BASE + ["HoneyMachine"], tutorial=True),
    level(120, 450, 3, 2.5, sets(HON, (C, P), HON, C, (P, HON), P), BASE + ["HoneyMachine"],
          guests={None: 3, HURRIED: 1}, goal=("ServeGuests", 12)),
    # 7 chocolate dip
    level(120, 370, 3, 2.5, sets(CHO, C, HON, (C, CHO), P, CHO), BASE + ["HoneyMachine", "ChocolateMachine"],
          tutorial=True),
    # 8 a relaxed guest beside the hurried ones
    level(120, 410, 3, 2.5, sets(CHO, (C, HON), CHO, P, (C, CHO), HON), BASE + ["HoneyMachine", "ChocolateMachine"],
          guests={None: 3, HURRIED: 1, RELAXED: 1}, goal=("LoseNoGuest",)),
    # 9 strawberry, on a dipped pancake first
    level(120, 340, 3, 2.5, sets(CS, C, CHO, (C, STR), HON, CS),
          BASE + ["HoneyMachine", "ChocolateMachine", "StrawberryMachine"], tutorial=True),
    level(120, 350, 3, 2.4, sets(STR, (C, HS), CHO, HON, (C, CS), STR),
          BASE + ["HoneyMachine", "ChocolateMachine", "StrawberryMachine"], guests={None: 3, HURRIED: 1, RELAXED: 1},
          goal=("ReachCombo", 2)),
    # 11 pink dip
    level(120, 340, 3, 2.5, sets(PNK, C, CS, (C, PNK), STR, PNK),
          BASE + ["HoneyMachine", "ChocolateMachine", "StrawberryMachine", "PinkSauceMachine"], tutorial=True,
          guests={None: 4, RELAXED: 1}),
    # 12 the first big eater
    level(125, 370, 3, 2.4, sets(PNK, (C, CS), HON, CHO, (C, PNK), HS),
          BASE + ["HoneyMachine", "ChocolateMachine", "StrawberryMachine", "PinkSauceMachine"],
          guests={None: 3, HURRIED: 1, BIG_EATER: 1}),
    # 13 blueberry
    level(125, 420, 3, 2.5, sets(BLU, C, PB, (C, BLU), CHO, PB),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          tutorial=True, guests={None: 4, RELAXED: 1}),
    # 14: the conservatory, with a fourth seat
    level(120, 780, 4, 2.5, sets(C, HON, P, (C, STR), BLU, C), BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine"],
          stage=1, tutorial=True, reward=80),
    # 15 the conservatory's own dish: coffee with whipped cream
    level(120, 900, 4, 2.4, sets(CC, (C, STR), BLU, CC, (P, HON), C),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "CreamMachine"],
          stage=1, tutorial=True, reward=80),
    # 16 more slots and lanes: six plates on the pass, four griddle lanes, three cups
    level(120, 930, 4, 2.3, sets(CHO, (CC, HON), STR, (C, CC), BLU, CS),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "CreamMachine"],
          stage=1, tutorial=True, reward=80, plates=6, lanes=4, coffee_slots=3, guests={None: 3, HURRIED: 1}),
    # 17 the first critic
    level(120, 660, 4, 2.3, sets(HON, CHO, (CC, BLU), STR, (C, CHO), HB),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "CreamMachine"],
          stage=1, reward=80, plates=6, lanes=4, coffee_slots=3, guests={None: 4, RELAXED: 1, CRITIC: 1}),
    # 18 two orders per guest
    level(130, 840, 3, 2.6, sets((C, HON), (P, STR), (C, CHO), (BLU, C), (HON, STR), (C, PNK)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, tutorial=True, reward=90, plates=6, lanes=4, coffee_slots=3),
    level(130, 1020, 3, 2.5, sets((C, STR), (HON, C), (CHO, BLU), (C, PB), (STR, C), (HS, C)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, reward=90, plates=6, lanes=4, coffee_slots=3, guests={None: 3, RELAXED: 1, HURRIED: 1},
          goal=("ServeGuests", 11)),
    # 20 tighter patience
    level(120, 940, 4, 2.3, sets(C, (HON, C), STR, CHO, (C, BLU), PNK),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, tutorial=True, reward=90, plates=6, lanes=4, coffee_slots=3, patience=0.8),
    level(120, 955, 4, 2.3, sets((CC, CHO), STR, (HON, C), BLU, CS, (C, HB)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "CreamMachine"],
          stage=1, reward=90, plates=6, lanes=4, coffee_slots=3, patience=0.8,
          guests={None: 3, HURRIED: 1, BIG_EATER: 1}),
    # 22 .. 24: everything at once
    level(125, 850, 4, 2.2, sets((C, HS), CHO, (C, PB), STR, (HON, BLU), (C, CS)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, reward=100, plates=6, lanes=4, coffee_slots=3, patience=0.8,
          guests={None: 3, RELAXED: 1, CRITIC: 1}, goal=("LoseNoGuest",)),
    level(125, 1090, 4, 2.1, sets((CC, HS), (HB, C), (CHO, STR), (CC, CS), (HON, C), (BLU, CC)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "CreamMachine"],
          stage=1, reward=100, plates=6, lanes=4, coffee_slots=3, patience=0.75,
          guests={None: 3, HURRIED: 1, BIG_EATER: 1}, goal=("ReachCombo", 2)),
    level(130, 1030, 4, 2.1, sets((CS, C), (PB, HON), (C, HS), (CHO, C), (HB, STR), (C, PNK)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, reward=120, plates=6, lanes=4, coffee_slots=3, patience=0.75,
          guests={None: 2, HURRIED: 1, RELAXED: 1, BIG_EATER: 1, CRITIC: 1}, goal=("ServeGuests", 12)),
    # 25 the diner: a soda fountain and a grill, three tables
    level(120, 870, 3, 2.5, sets(K, B, (K, B), B, K, (B, K)), DINER, stage=2, tutorial=True, reward=120),
    level(120, 920, 3, 2.4, sets(B, (K, B), K, B, (B, K), K), DINER, stage=2, reward=120,
          guests={None: 3, HURRIED: 1}, goal=("ServeGuests", 10)),
    # 27 cheese on the burger
    level(120, 670, 3, 2.5, sets(BC, K, B, (K, BC), BC, (B, K)), DINER + ["CheeseMachine"], stage=2, tutorial=True,
          reward=120),
    level(120, 740, 3, 2.4, sets(BC, (K, B), BC, K, (BC, K), B), DINER + ["CheeseMachine"], stage=2, reward=120,
          guests={None: 3, HURRIED: 1, RELAXED: 1}, goal=("LoseNoGuest",)),
    # 29 the fryer: chips to take off before they burn, six plates on the pass
    level(125, 1120, 3, 2.5, sets(F, K, BC, (K, F), F, (B, K)), DINER + ["CheeseMachine", "FryerMachine"], stage=2,
          tutorial=True, reward=130, plates=6),
    level(125, 950, 3, 2.4, sets((F, K), BC, (B, F), K, (BC, F), B), DINER + ["CheeseMachine", "FryerMachine"],
          stage=2, reward=130, plates=6, guests={None: 3, RELAXED: 1, BIG_EATER: 1}),
    # 31 the barbecue glaze
    level(125, 690, 3, 2.5, sets(BB, K, F, (K, BB), BC, BBC),
          DINER + ["CheeseMachine", "FryerMachine", "BarbecueMachine"], stage=2, tutorial=True, reward=130, plates=6),
    level(125, 790, 3, 2.4, sets(BBC, (K, F), BB, BC, (K, BBC), (F, B)),
          DINER + ["CheeseMachine", "FryerMachine", "BarbecueMachine"], stage=2, reward=130, plates=6,
          guests={None: 3, HURRIED: 1, CRITIC: 1}, goal=("ReachCombo", 2)),
    # 33 a fourth table, a third cup and a fourth grill lane
    level(125, 910, 4, 2.3, sets(BB, (K, BC), F, (K, BBC), (F, B), BC),
          DINER + ["CheeseMachine", "FryerMachine", "BarbecueMachine"], stage=2, tutorial=True, reward=140, plates=6,
          lanes=4, coffee_slots=3),
    level(125, 1150, 4, 2.3, sets((BBC, K), F, (BC, F), (K, BB), B, (K, F)),
          DINER + ["CheeseMachine", "FryerMachine", "BarbecueMachine"], stage=2, reward=140, plates=6, lanes=4,
          coffee_slots=3, guests={None: 3, HURRIED: 1, RELAXED: 1, BIG_EATER: 1}, goal=("ServeGuests", 13)),
    # 35 .. 36: the diner at its busiest, with less patience
    level(125, 1035, 4, 2.2, sets((K, BBC), (F, BC), (BB, K), (F, F), (BC, K), (BBC, F)),
          DINER + ["CheeseMachine", "FryerMachine", "BarbecueMachine"], stage=2, reward=150, plates=6, lanes=4,
          coffee_slots=3, patience=0.8, guests={None: 3, RELAXED: 1, CRITIC: 1}, goal=("LoseNoGuest",)),
    level(130, 1100, 4, 2.1, sets((BBC, K), (F, BB), (K, BC), (BBC, F), (K, F), (BB, BC)),
          DINER + ["CheeseMachine", "FryerMachine", "BarbecueMachine"], stage=2, reward=160, plates=6, lanes=4,
          coffee_slots=3, patience=0.75, guests={None: 2, HURRIED: 1, RELAXED: 1, BIG_EATER: 1, CRITIC: 1}),
]

# The later stages' looks for the café's machines: the parlour's colours mapped to each
# stage's palette (the conservatory's teal and gold, the diner's chrome and red).
STAGE_COLOURS = [{}, {
    "#C0453A": "#2F5D62", "#D5D9DE": "#E9C46A", "#B8A089": "#9FB7B9", "#F2E3C6": "#DDEFEA", "#E07A2E": "#3E5870",
    "#F6E3BF": "#E9C46A", "#C9CED6": "#8FA3AD", "#F0A81C": "#E9B949", "#FFF4D6": "#F7F3E8", "#8A5A2B": "#2F5D62",
    "#D8D2CA": "#B9D3C2", "#6B6B6B": "#3E5870",
}, {
    "#C0453A": "#C8302B", "#D5D9DE": "#E9ECEF", "#B8A089": "#C9CED6", "#F2E3C6": "#FFF6EE", "#E07A2E": "#C8302B",
    "#F6E3BF": "#E9ECEF", "#C9CED6": "#B7BDC4", "#FFF4D6": "#FFF6EE", "#8A5A2B": "#2B2B2B", "#D8D2CA": "#C9CED6",
    "#6B6B6B": "#2B2B2B", "#7FB3C2": "#C8302B",
}]
STAGE_FURNITURE = [{}, {"#6E4426": "#2F3E46", "#8C5A35": "#3F6E73", "#F4E6D0": "#F7F3E8"},
                   {"#6E4426": "#B7BDC4", "#8C5A35": "#C8302B", "#F4E6D0": "#F4F5F7"}]
CURVE = [{"time": 0, "value": 1}, {"time": 0.25, "value": 1.12}, {"time": 0.5, "value": 0.95},
         {"time": 0.75, "value": 1.03}, {"time": 1, "value": 1}]


def mesh(shape, colour, size):
    return {"MeshRenderer": {"shape": shape, "color": colour, "size": size}}


def subtree(objects, path):
    """The objects of `path` (parent/name) and of everything under it."""
    out = []
    for o in objects:
        full = (o["parent"] + "/" if o.get("parent") else "") + o["name"]
        if full == path or full.startswith(path + "/"):
            out.append(copy.deepcopy(o))
    return out


def recolour(objects, colours):
    for o in objects:
        renderer = o.get("components", {}).get("MeshRenderer")
        if renderer and renderer["color"] in colours:
            renderer["color"] = colours[renderer["color"]]


def staged_machine(objects, name, stages):
    """A café machine with its visible parts in one variant per stage up to `stages` (Look0 for
    the parlour, Look1 for the conservatory, Look2 for the diner); tap targets, dial and steam
    stay shared."""
    parts = subtree(objects, "Machines/" + name)
    machine = parts[0]
    component = machine["components"]["ProductMachine"]
    root = "Machines/" + name + ("/Body" if component.get("scaleAnimationTransform") else "")
    shared = ("Slot", "Lane", "Dial", "Steam", "Body")
    looks = [o for o in parts[1:] if o["parent"] == root and not o["name"].startswith(shared)]
    under = lambda o, prefix: o["parent"] == prefix or o["parent"].startswith(prefix + "/")
    visual = [o for o in parts[1:] if o in looks or any(under(o, root + "/" + l["name"]) for l in looks)]
    rest = [o for o in parts if o not in visual]
    out = rest[:]
    for stage in range(stages):
        look = root + "/Look" + str(stage)
        out.append({"name": "Look" + str(stage), "parent": root})
        copies = copy.deepcopy(visual)
        for o in copies:
            o["parent"] = look + o["parent"][len(root):]
        recolour(copies, STAGE_COLOURS[stage])
        out.extend(copies)
    component["productMachinesByStage"] = [root + "/Look" + str(stage) for stage in range(stages)]
    if name in SPOTS:
        machine["position"] = SPOTS[name]
    return out


def machine_parts(name, row, serving, diner):
    """The machine's objects for the row's level: a diner machine as it is authored, a café
    machine with a look for each stage up to the level's (two at least, as the campaign always had)."""
    if name in DINER_MACHINE_OPTIONS:
        return subtree(diner, "Machines/" + name)
    return staged_machine(serving, name, max(2, row["stage"] + 1))


# Where the cups stand when a cup machine is widened, and the lanes of a widened griddle or
# grill with the colour of the spot under each.
CUP_XS = {"CoffeeMachine": [-0.3, 0.0, 0.3], "CokeMachine": [-0.3, 0.0, 0.3]}
LANES = {"PancakeMachine": ([-0.86, -0.29, 0.29, 0.86], 0.3, [0.52, 0.01, 0.52], "#474240"),
         "GrillMachine": ([-0.78, -0.26, 0.26, 0.78], 0.28, [0.48, 0.01, 0.48], "#3C3633")}
AUTHORED_CUPS, AUTHORED_LANES = 2, 3


def with_slots(machine_objects, name, count, lanes):
    """Widens a cup machine (the coffee machine, the soda fountain) to `count` cups, or the
    griddle or grill to `lanes` lanes."""
    machine = machine_objects[0]
    component = machine["components"]["ProductMachine"]
    path = "Machines/" + name
    if name in CUP_XS and count != AUTHORED_CUPS:
        xs = CUP_XS[name][:count]
        template = next(o for o in machine_objects if o.get("parent") == path and o["name"] == "Slot0")
        kept = [o for o in machine_objects if not (o.get("parent") == path and o["name"].startswith("Slot"))]
        for i, x in enumerate(xs):
            slot = copy.deepcopy(template)
            slot["name"] = f"Slot{i}"
            slot["position"] = [x] + template["position"][1:]
            slot["components"]["SphereCollider"]["radius"] = 0.22
            kept.append(slot)
        component["slotsList"] = [{"clicker": f"{path}/Slot{i}"} for i in range(count)]
        return kept
    if name in LANES and lanes != AUTHORED_LANES:
        xs, radius, spot_size, spot_colour = LANES[name]
        xs = xs[:lanes]
        template = next(o for o in machine_objects if o.get("parent") == path and o["name"] == "Lane0")
        kept = [o for o in machine_objects
                if not (o.get("parent") == path and o["name"].startswith("Lane")) and not o["name"].startswith("Spot")]
        looks = component.get("productMachinesByStage") or [path + "/Body"]
        for i, x in enumerate(xs):
            lane = copy.deepcopy(template)
            lane["name"] = f"Lane{i}"
            lane["position"] = [x] + template["position"][1:]
            lane["components"]["SphereCollider"]["radius"] = radius
            kept.append(lane)
            for look in looks:
                kept.append({"name": f"Spot{i}", "parent": look, "position": [x, 0.1, 0.05],
                             "components": mesh("Cylinder", spot_colour, spot_size)})
        component["slotsList"] = [{"clicker": f"{path}/Lane{i}"} for i in range(lanes)]
        return kept
    return machine_objects


def plate_layout(plates, diner, coffee=True):
    """Where the counter's plates lie and what kind each takes, in the counter's search order."""
    if diner:
        if plates == 4:
            return [1.425, 2.375, -2.375, -1.425], ["Coke"] * 2 + ["Hamburger"] * 2
        return ([1.425, 2.375, -2.375, -1.425, -0.475, 0.475],
                ["Coke"] * 2 + ["Hamburger"] * 2 + ["PotatoChips"] * 2)
    if plates == 2:
        return ([0.65, 1.95], ["CoffeeMachine", "CoffeeMachine"]) if coffee else ([-1.95, -0.65], ["Pancake"] * 2)
    if plates == 3:
        return [0.65, 1.95, -1.3], ["CoffeeMachine", "CoffeeMachine", "Pancake"]
    if plates == 4:
        return [0.65, 1.95, -1.95, -0.65], ["CoffeeMachine"] * 2 + ["Pancake"] * 2
    return [0.475, 1.425, 2.375, -2.375, -1.425, -0.475], ["CoffeeMachine"] * 3 + ["Pancake"] * 3


def plate_look(kind, plates):
    """The mat and the plate of a counter slot: big white plates for pancakes and burgers, saucers
    for cups, a paper-lined tray for chips."""
    mat = 0.8 if plates < 6 else 0.86
    if kind == "Pancake":
        return mesh("Box", "#D98B3A", [mat, 0.006, 0.8]), mesh("Cylinder", "#FFFFFF", [0.78, 0.018, 0.78])
    if kind == "Hamburger":
        return mesh("Box", "#C8302B", [mat, 0.006, 0.8]), mesh("Cylinder", "#FFFFFF", [0.74, 0.018, 0.74])
    if kind == "PotatoChips":
        return mesh("Box", "#2E3A46", [mat, 0.006, 0.8]), mesh("Box", "#F3E4CF", [0.62, 0.02, 0.5])
    if kind == "Coke":
        return mesh("Box", "#2E3A46", [mat, 0.006, 0.8]), mesh("Cylinder", "#F4F5F7", [0.46, 0.018, 0.46])
    return mesh("Box", "#7B4A2E", [mat, 0.006, 0.8]), mesh("Cylinder", "#FFFFFF", [0.5, 0.018, 0.5])


def counter(plates, diner=False, coffee=True):
    xs, kinds = plate_layout(plates, diner, coffee)
    objects = [{"name": "Counter", "components": {"PlateController": {"treskSlot": [
        {"plate": {"boundedMachine": k}, "slotPos": f"Counter/Slot{i}", "binHighlight": f"Counter/Slot{i}/BinMark"}
        for i, k in enumerate(kinds)]}}}]
    for i, (x, k) in enumerate(zip(xs, kinds)):
        big = k in ("Pancake", "Hamburger", "PotatoChips")
        mat, plate = plate_look(k, plates)
        objects += [
            {"name": f"Mat{i}", "parent": "Counter", "position": [x, 1.023, 5.7], "components": mat},
            {"name": f"Plate{i}", "parent": "Counter", "position": [x, 1.032, 5.7], "components": plate},
            # Tapped, the plate is picked for the bin; the ring shows it.
            {"name": f"Slot{i}", "parent": "Counter", "position": [x, 1.22, 5.7], "layer": 9,
             "components": {"PlateTapTarget": {}, "SphereCollider": {"radius": 0.36}}},
            {"name": "BinMark", "parent": f"Counter/Slot{i}", "active": False, "position": [0, -0.2, 0],
             "components": mesh("Cylinder", "#F4B63F", [0.86, 0.012, 0.86] if big else [0.62, 0.012, 0.62])}]
    # The bin beside the coffee machine, for a product nobody wants; in the diner, where the
    # fryer stands there, on the ledge between the barbecue pot and the soda fountain.
    objects += [
        {"name": "Bin", "parent": "Counter", "position": [0.3, 1.4, 4.15] if diner else [2.12, 0.93, 3.15], "layer": 9,
         "components": {"PlateBin": {}, "SphereCollider": {"center": [0, 0.25, 0], "radius": 0.34},
                        **mesh("Cylinder", "#6E918A", [0.42, 0.5, 0.42])}},
        {"name": "Lid", "parent": "Counter/Bin", "position": [0, 0.27, 0],
         "components": mesh("Cylinder", "#8DB0A7", [0.48, 0.04, 0.48])},
        {"name": "Icon", "parent": "Counter/Bin", "position": [0, 0.72, 0],
         "components": {"SpriteRenderer": {"sprite": "bin", "size": [0.42, 0.42], "billboard": True, "sortingOrder": 5}}}]
    return objects


def seats(count, stage):
    xs = {1: [0], 2: [-0.8, 0.8], 3: [-1.6, 0, 1.6], 4: [-2.25, -0.75, 0.75, 2.25]}[count]
    slots, objects = [], []
    for i, x in enumerate(xs):
        seat = f"Customers/Seat{i}"
        slots.append({"spawnPos": f"{seat}/Spawn", "customerPos": f"{seat}/Chair", "orderPos": f"{seat}/Order",
                      "tipPos": f"{seat}/Tip"})
        part = [
            {"name": f"Seat{i}", "parent": "Customers"},
            {"name": "Spawn", "parent": seat, "position": [-4.3 if x <= 0 else 4.3, 0, 11]},
            {"name": "Chair", "parent": seat, "position": [x, 0, 9.3], "rotation": [0, 180, 0],
             "components": mesh("Cylinder", "#6E4426", [0.36, 0.04, 0.36])},
            {"name": "Seat", "parent": seat + "/Chair", "position": [0, 0.44, 0],
             "components": mesh("Cylinder", "#8C5A35", [0.5, 0.08, 0.5])},
            {"name": "Back", "parent": seat + "/Chair", "position": [0, 0.85, -0.24],
             "components": mesh("Box", "#8C5A35", [0.5, 0.7, 0.07])},
            {"name": "Table", "parent": seat, "position": [x, 0.755, 8.65],
             "components": mesh("Box", "#F4E6D0", [1, 0.05, 0.72] if count < 4 else [0.9, 0.05, 0.72])},
            {"name": "Leg", "parent": seat + "/Table", "position": [0, -0.37, 0],
             "components": mesh("Cylinder", "#6E4426", [0.12, 0.7, 0.12])},
            {"name": "Foot", "parent": seat + "/Table", "position": [0, -0.735, 0],
             "components": mesh("Cylinder", "#6E4426", [0.5, 0.03, 0.5])},
            {"name": "Order", "parent": seat, "position": [round(x + 0.35, 3), 0, 7.85]},
            {"name": "Tip", "parent": seat, "position": [round(x - 0.25, 3), 1.03, 8.65]}]
        recolour(part, STAGE_FURNITURE[stage])
        objects += part
    return slots, objects


def decor(objects):
    """The first level's bare bench: a cup stack and a cake where the griddle later stands."""
    return subtree(objects, "Decor")


# The diner board's offer queue: its three machines' pieces and the waiters'.
DINER_OFFERS = ["coke_speed", "grill_speed", "waiter_walkspeed", "fryer_speed", "grill_moneyincrease",
                "coke_moneyincrease", "waiter_extrawaiter", "grill_slotincrease", "fryer_moneyincrease",
                "coke_slotincrease", "fryer_slotincrease", "grill_speed", "waiter_walkspeed", "fryer_speed"]


def board(machines):
    """The upgrade board: offers for the coffee machine and griddle, or, once toppings are in
    the café, offers for them too; in the diner, offers for its machines."""
    boards = json.loads(BOARD.read_text())
    if "GrillMachine" in machines:
        diner = copy.deepcopy(boards["toppings"])
        controller = diner[0]["components"]["PowerUpController"]
        controller["metaPowerUps"] = [{"powerUpSo": "power_ups/" + piece, "level": 1} for piece in DINER_OFFERS]
        return diner
    return copy.deepcopy(boards["toppings" if "HoneyMachine" in machines else "basic"])


def goal_of(goal):
    return {"type": goal[0], "amount": goal[1]} if len(goal) > 1 else {"type": goal[0]}


def priced(board_objects, number, tutorial):
    """A lesson's board keeps its authored order, so the piece it teaches is the one offered;
    every other board shuffles its queue (by the save's seed). Pieces cost more level by level,
    so the gold a later level pays still has a use."""
    for o in board_objects:
        controller = o.get("components", {}).get("PowerUpController")
        if controller is None:
            continue
        if not tutorial:
            controller["shuffleOffers"] = True
        if number > PRICE_RISE_FROM:
            controller["piecePriceScale"] = round(1 + PRICE_RISE * (number - PRICE_RISE_FROM), 2)
    return board_objects


# Board prices rise by this share of the first board's a level.
PRICE_RISE, PRICE_RISE_FROM = 0.04, 3


def compose(number, row, serving, diner_serving, first):
    name = f"levels/level_{number:02d}"
    diner = "GrillMachine" in row["machines"]
    machines = []
    for m in row["machines"]:
        machines += with_slots(machine_parts(m, row, serving, diner_serving), m, row["coffee_slots"], row["lanes"])
    slots, seat_objects = seats(row["seats"], row["stage"])
    reward = row["reward"] if row["reward"] is not None else 70
    options = {"levelTime": row["time"], "totalCustomerAtSameTime": row["seats"], "goldTarget": row["target"],
               "customerSpawnTime": row["spawn"], "skipUpgradePart": not row["board"], "levelCompletedGold": reward,
               "stageIndex": row["stage"], "tutorialLevel": row["tutorial"]}
    if row["goal"]:
        options["bonusGoal"] = goal_of(row["goal"])
    customers = {"customerToSpawn": {"template": "customers/customer"}, "slots": slots,
                 "shuffleMetaList": not row["tutorial"], "metaRecipes": [{"recipes": s} for s in row["orders"]]}
    if row["patience"] != 1.0:
        customers["patienceScale"] = row["patience"]
    if row["guests"]:
        customers["guestKinds"] = [{"kind": kind, "weight": weight} if kind else {"weight": weight}
                                   for kind, weight in row["guests"].items()]
    objects = [{"name": "Level", "components": {
        "Level": {"plateController": "Counter", "powerUpController": "Board", "waiterController": "Waiters",
                  "productMachinesController": "Machines", "customerController": "Customers", "levelOptions": options,
                  "OptionsList": [MACHINE_OPTIONS[m] for m in row["machines"]]},
        "LevelComboMechanic": {"comboTime": 8, "comboMultipliers": [1, 1.2, 1.5, 2]}}}]
    objects += counter(row["plates"], diner, "CoffeeMachine" in row["machines"])
    objects += priced(board(row["machines"]), number, row["tutorial"])
    objects += [{"name": "Waiters", "components": {"WaiterController": {
        "waiterGo": {"template": "waiters/waiter"}, "waiterMoveSpeed": 3,
        "waiterSpawnPoints": ["Waiters/Spawn0", "Waiters/Spawn1", "Waiters/Spawn2"]}}},
        {"name": "Spawn0", "parent": "Waiters", "position": [-2, 0, 7]},
        {"name": "Spawn1", "parent": "Waiters", "position": [-0.7, 0, 7]},
        {"name": "Spawn2", "parent": "Waiters", "position": [0.6, 0, 7]},
        {"name": "Machines", "components": {"ProductMachinesController": {}}}]
    objects += machines
    if not diner and "PancakeMachine" not in row["machines"]:
        objects += decor(first)  # the first level's bare bench
    objects += [{"name": "Customers", "components": {"CustomerController": customers}}] + seat_objects
    lines = ",\n".join("  " + json.dumps(o) for o in objects)
    return name, '{"template": "%s", "objects": [\n%s\n]}\n' % (name, lines)


def main():
    import argparse
    argparse.ArgumentParser(description=__doc__.splitlines()[0]).parse_args()
    serving = json.loads((LEVELS / "level_serving.json").read_text())["objects"]
    diner_serving = json.loads((LEVELS / "level_diner_serving.json").read_text())["objects"]
    first = json.loads((LEVELS / "level_01.json").read_text())["objects"]
    names = []
    for number, row in enumerate(CAMPAIGN, start=1):
        name, text = compose(number, row, serving, diner_serving, first)
        (LEVELS / f"level_{number:02d}.json").write_text(text)
        names.append(name)
    print("\n".join(names))


if __name__ == "__main__":
    main()
