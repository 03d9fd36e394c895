#!/usr/bin/env python3
"""Writes the campaign's level templates, content/levels/level_01.json ... level_NN.json.

The levels share their furniture: the machines are taken from the every-machine test level
(content/levels/level_serving.json) and given a second look for the conservatory stage; the
counter, seats and waiters' doors are laid out here; the upgrade board comes from
tools/levels/board.json when it exists. What differs per level is one row of CAMPAIGN below:
its clock, target, guests, machines and order sets. Edit a row, run this script, then check
the curve with brimvale-lab (see the README).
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

MACHINE_OPTIONS = {
    "CoffeeMachine": "machines/coffee", "PancakeMachine": "machines/pancake", "HoneyMachine": "machines/honey",
    "StrawberryMachine": "machines/strawberry", "BlueberryMachine": "machines/blueberry",
    "ChocolateMachine": "machines/chocolate_sauce", "PinkSauceMachine": "machines/pink_sauce",
}
BASE = ["CoffeeMachine", "PancakeMachine"]


def level(time, target, seats, spawn, orders, machines, stage=0, tutorial=False, reward=None, plates=4,
          patience=1.0, lanes=3, coffee_slots=2, board=True):
    return dict(time=time, target=target, seats=seats, spawn=spawn, orders=orders, machines=machines, stage=stage,
                tutorial=tutorial, reward=reward, plates=plates, patience=patience, lanes=lanes,
                coffee_slots=coffee_slots, board=board)


def sets(*groups):
    return [list(g) if isinstance(g, (list, tuple)) else [g] for g in groups]


# Play order. Each of the first levels brings one new thing: coffee, then pancakes, then the
# upgrade board. A level that brings something new is marked as a tutorial: its guests come in
# the order written (the first one asks for what its lesson teaches) and it is easier than the
# level before it; a harder level follows. The second stage opens in the conservatory.
CAMPAIGN = [
    # 1 coffee: the board comes later
    level(100, 330, 1, 2, sets(C, (C, C), C), ["CoffeeMachine"], tutorial=True, reward=50, plates=2, board=False),
    # 2 pancakes, still one guest at a time and no board
    level(110, 260, 1, 2, sets(P, C, P, (C, P), P, C), BASE, tutorial=True, reward=60, plates=3, board=False),
    # 3 the upgrade board and a second table
    level(120, 750, 2, 2.5, sets(C, P, (C, P), P, C, (P, C)), BASE, tutorial=True, reward=60),
    level(120, 690, 2, 2.5, sets(P, C, (P, C), P, (C, C), P), BASE, reward=60),
    # 5 honey
    level(120, 510, 3, 2.5, sets(HON, C, P, (C, HON), HON, (C, P)), BASE + ["HoneyMachine"], tutorial=True),
    level(120, 460, 3, 2.5, sets(HON, (C, P), HON, C, (P, HON), P), BASE + ["HoneyMachine"]),
    # 7 chocolate dip
    level(120, 430, 3, 2.5, sets(CHO, C, HON, (C, CHO), P, CHO), BASE + ["HoneyMachine", "ChocolateMachine"],
          tutorial=True),
    level(120, 480, 3, 2.5, sets(CHO, (C, HON), CHO, P, (C, CHO), HON), BASE + ["HoneyMachine", "ChocolateMachine"]),
    # 9 strawberry, on a dipped pancake first
    level(120, 500, 3, 2.5, sets(CS, C, CHO, (C, STR), HON, CS),
          BASE + ["HoneyMachine", "ChocolateMachine", "StrawberryMachine"], tutorial=True),
    level(120, 420, 3, 2.4, sets(STR, (C, HS), CHO, HON, (C, CS), STR),
          BASE + ["HoneyMachine", "ChocolateMachine", "StrawberryMachine"]),
    # 11 pink dip
    level(120, 410, 3, 2.5, sets(PNK, C, CS, (C, PNK), STR, PNK),
          BASE + ["HoneyMachine", "ChocolateMachine", "StrawberryMachine", "PinkSauceMachine"], tutorial=True),
    level(125, 460, 3, 2.4, sets(PNK, (C, CS), HON, CHO, (C, PNK), HS),
          BASE + ["HoneyMachine", "ChocolateMachine", "StrawberryMachine", "PinkSauceMachine"]),
    # 13 blueberry
    level(125, 520, 3, 2.5, sets(BLU, C, PB, (C, BLU), CHO, PB),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          tutorial=True),
    # 14: the conservatory, with a fourth seat
    level(120, 770, 4, 2.5, sets(C, HON, P, (C, STR), BLU, C), BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine"],
          stage=1, tutorial=True, reward=80),
    level(120, 610, 4, 2.4, sets(HON, (C, STR), BLU, C, (P, HON), STR),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine"], stage=1, reward=80),
    # 16 more slots and lanes: six plates on the pass, four griddle lanes, three cups
    level(120, 860, 4, 2.3, sets(CHO, (C, HON), STR, (C, C), BLU, CS),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine"], stage=1, tutorial=True,
          reward=80, plates=6, lanes=4, coffee_slots=3),
    level(120, 660, 4, 2.3, sets(HON, CHO, (C, BLU), STR, (C, CHO), HB),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine"], stage=1, reward=80,
          plates=6, lanes=4, coffee_slots=3),
    # 18 two orders per guest
    level(130, 850, 3, 2.6, sets((C, HON), (P, STR), (C, CHO), (BLU, C), (HON, STR), (C, PNK)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, tutorial=True, reward=90, plates=6, lanes=4, coffee_slots=3),
    level(130, 1020, 3, 2.5, sets((C, STR), (HON, C), (CHO, BLU), (C, PB), (STR, C), (HS, C)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, reward=90, plates=6, lanes=4, coffee_slots=3),
    # 20 tighter patience
    level(120, 950, 4, 2.3, sets(C, (HON, C), STR, CHO, (C, BLU), PNK),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, tutorial=True, reward=90, plates=6, lanes=4, coffee_slots=3, patience=0.8),
    level(120, 900, 4, 2.3, sets((C, CHO), STR, (HON, C), BLU, CS, (C, PNK)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, reward=90, plates=6, lanes=4, coffee_slots=3, patience=0.8),
    # 22 .. 24: everything at once
    level(125, 890, 4, 2.2, sets((C, HS), CHO, (C, PB), STR, (HON, BLU), (C, CS)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, reward=100, plates=6, lanes=4, coffee_slots=3, patience=0.8),
    level(125, 960, 4, 2.1, sets((C, PB), (HS, C), (CHO, STR), (C, HB), (PNK, C), (CS, HON)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, reward=100, plates=6, lanes=4, coffee_slots=3, patience=0.75),
    level(130, 1000, 4, 2.1, sets((CS, C), (PB, HON), (C, HS), (CHO, C), (HB, STR), (C, PNK)),
          BASE + ["HoneyMachine", "StrawberryMachine", "BlueberryMachine", "ChocolateMachine", "PinkSauceMachine"],
          stage=1, reward=120, plates=6, lanes=4, coffee_slots=3, patience=0.75),
]

# The conservatory's look for the machines: the parlour's colours mapped to its palette.
STAGE1_COLOURS = {
    "#C0453A": "#2F5D62", "#D5D9DE": "#E9C46A", "#B8A089": "#9FB7B9", "#F2E3C6": "#DDEFEA", "#E07A2E": "#3E5870",
    "#F6E3BF": "#E9C46A", "#C9CED6": "#8FA3AD", "#F0A81C": "#E9B949", "#FFF4D6": "#F7F3E8", "#8A5A2B": "#2F5D62",
    "#D8D2CA": "#B9D3C2", "#6B6B6B": "#3E5870",
}
STAGE1_FURNITURE = {"#6E4426": "#2F3E46", "#8C5A35": "#3F6E73", "#F4E6D0": "#F7F3E8"}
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


def staged_machine(objects, name):
    """A machine with its visible parts in two stage variants (Look0 for the parlour, Look1 for
    the conservatory); tap targets, dial and steam stay shared."""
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
    for stage in (0, 1):
        look = root + "/Look" + str(stage)
        out.append({"name": "Look" + str(stage), "parent": root})
        copies = copy.deepcopy(visual)
        for o in copies:
            o["parent"] = look + o["parent"][len(root):]
        if stage == 1:
            recolour(copies, STAGE1_COLOURS)
        out.extend(copies)
    component["productMachinesByStage"] = [root + "/Look0", root + "/Look1"]
    return out


def with_slots(machine_objects, name, count, lanes):
    """Widens the coffee machine to `count` cups or the griddle to `lanes` lanes."""
    machine = machine_objects[0]
    component = machine["components"]["ProductMachine"]
    if name == "CoffeeMachine" and count != 2:
        xs = [-0.3, 0.0, 0.3][:count]
        kept = [o for o in machine_objects if not (o.get("parent") == "Machines/CoffeeMachine" and o["name"].startswith("Slot"))]
        for i, x in enumerate(xs):
            kept.append({"name": f"Slot{i}", "parent": "Machines/CoffeeMachine", "position": [x, 0.04, -0.33], "layer": 9,
                         "components": {"ProductClicker": {}, "SphereCollider": {"center": [0, 0.18, 0], "radius": 0.22}}})
        component["slotsList"] = [{"clicker": f"Machines/CoffeeMachine/Slot{i}"} for i in range(count)]
        return kept
    if name == "PancakeMachine" and lanes != 3:
        xs = [-0.86, -0.29, 0.29, 0.86][:lanes]
        kept = [o for o in machine_objects
                if not (o.get("parent") == "Machines/PancakeMachine" and o["name"].startswith("Lane"))
                and not o["name"].startswith("Spot")]
        for i, x in enumerate(xs):
            kept.append({"name": f"Lane{i}", "parent": "Machines/PancakeMachine", "position": [x, 0.1, 0.05], "layer": 9,
                         "components": {"ProductClickerPancake": {}, "SphereCollider": {"center": [0, 0.05, 0], "radius": 0.3}}})
            for stage in (0, 1):
                kept.append({"name": f"Spot{i}", "parent": f"Machines/PancakeMachine/Body/Look{stage}",
                             "position": [x, 0.1, 0.05], "components": mesh("Cylinder", "#474240", [0.52, 0.01, 0.52])})
        component["slotsList"] = [{"clicker": f"Machines/PancakeMachine/Lane{i}"} for i in range(lanes)]
        return kept
    return machine_objects


def counter(plates, has_pancakes):
    if plates == 2:
        xs, kinds = [0.65, 1.95], ["CoffeeMachine", "CoffeeMachine"]
    elif plates == 3:
        xs, kinds = [0.65, 1.95, -1.3], ["CoffeeMachine", "CoffeeMachine", "Pancake"]
    elif plates == 4:
        xs, kinds = [0.65, 1.95, -1.95, -0.65], ["CoffeeMachine"] * 2 + ["Pancake"] * 2
    else:
        xs, kinds = [0.475, 1.425, 2.375, -2.375, -1.425, -0.475], ["CoffeeMachine"] * 3 + ["Pancake"] * 3
    objects = [{"name": "Counter", "components": {"PlateController": {"treskSlot": [
        {"plate": {"boundedMachine": k}, "slotPos": f"Counter/Slot{i}", "binHighlight": f"Counter/Slot{i}/BinMark"}
        for i, k in enumerate(kinds)]}}}]
    for i, (x, k) in enumerate(zip(xs, kinds)):
        big = k == "Pancake"
        objects += [
            {"name": f"Mat{i}", "parent": "Counter", "position": [x, 1.023, 5.7],
             "components": mesh("Box", "#D98B3A" if big else "#7B4A2E", [0.8 if plates < 6 else 0.86, 0.006, 0.8])},
            {"name": f"Plate{i}", "parent": "Counter", "position": [x, 1.032, 5.7],
             "components": mesh("Cylinder", "#FFFFFF", [0.78, 0.018, 0.78] if big else [0.5, 0.018, 0.5])},
            # Tapped, the plate is picked for the bin; the ring shows it.
            {"name": f"Slot{i}", "parent": "Counter", "position": [x, 1.22, 5.7], "layer": 9,
             "components": {"PlateTapTarget": {}, "SphereCollider": {"radius": 0.36}}},
            {"name": "BinMark", "parent": f"Counter/Slot{i}", "active": False, "position": [0, -0.2, 0],
             "components": mesh("Cylinder", "#F4B63F", [0.86, 0.012, 0.86] if big else [0.62, 0.012, 0.62])}]
    # The bin beside the coffee machine, for a product nobody wants.
    objects += [
        {"name": "Bin", "parent": "Counter", "position": [2.12, 0.93, 3.15], "layer": 9,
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
        if stage == 1:
            recolour(part, STAGE1_FURNITURE)
        objects += part
    return slots, objects


def decor(objects):
    """The first level's bare bench: a cup stack and a cake where the griddle later stands."""
    return subtree(objects, "Decor")


def board(machines):
    """The upgrade board: offers for the coffee machine and griddle, or, once toppings are in
    the café, offers for them too."""
    boards = json.loads(BOARD.read_text())
    return copy.deepcopy(boards["toppings" if "HoneyMachine" in machines else "basic"])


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


def compose(number, row, serving, first):
    name = f"levels/level_{number:02d}"
    machines = []
    for m in row["machines"]:
        machines += with_slots(staged_machine(serving, m), m, row["coffee_slots"], row["lanes"])
    slots, seat_objects = seats(row["seats"], row["stage"])
    reward = row["reward"] if row["reward"] is not None else 70
    options = {"levelTime": row["time"], "totalCustomerAtSameTime": row["seats"], "goldTarget": row["target"],
               "customerSpawnTime": row["spawn"], "skipUpgradePart": not row["board"], "levelCompletedGold": reward,
               "stageIndex": row["stage"], "tutorialLevel": row["tutorial"]}
    customers = {"customerToSpawn": {"template": "customers/customer"}, "slots": slots,
                 "shuffleMetaList": not row["tutorial"], "metaRecipes": [{"recipes": s} for s in row["orders"]]}
    if row["patience"] != 1.0:
        customers["patienceScale"] = row["patience"]
    objects = [{"name": "Level", "components": {
        "Level": {"plateController": "Counter", "powerUpController": "Board", "waiterController": "Waiters",
                  "productMachinesController": "Machines", "customerController": "Customers", "levelOptions": options,
                  "OptionsList": [MACHINE_OPTIONS[m] for m in row["machines"]]},
        "LevelComboMechanic": {"comboTime": 8, "comboMultipliers": [1, 1.2, 1.5, 2]}}}]
    objects += counter(row["plates"], "PancakeMachine" in row["machines"])
    objects += priced(board(row["machines"]), number, row["tutorial"])
    objects += [{"name": "Waiters", "components": {"WaiterController": {
        "waiterGo": {"template": "waiters/waiter"}, "waiterMoveSpeed": 3,
        "waiterSpawnPoints": ["Waiters/Spawn0", "Waiters/Spawn1", "Waiters/Spawn2"]}}},
        {"name": "Spawn0", "parent": "Waiters", "position": [-2, 0, 7]},
        {"name": "Spawn1", "parent": "Waiters", "position": [-0.7, 0, 7]},
        {"name": "Spawn2", "parent": "Waiters", "position": [0.6, 0, 7]},
        {"name": "Machines", "components": {"ProductMachinesController": {}}}]
    objects += machines
    if "PancakeMachine" not in row["machines"]:
        objects += decor(first)
    objects += [{"name": "Customers", "components": {"CustomerController": customers}}] + seat_objects
    lines = ",\n".join("  " + json.dumps(o) for o in objects)
    return name, '{"template": "%s", "objects": [\n%s\n]}\n' % (name, lines)


def main():
    import argparse
    argparse.ArgumentParser(description=__doc__.splitlines()[0]).parse_args()
    serving = json.loads((LEVELS / "level_serving.json").read_text())["objects"]
    first = json.loads((LEVELS / "level_01.json").read_text())["objects"]
    names = []
    for number, row in enumerate(CAMPAIGN, start=1):
        name, text = compose(number, row, serving, first)
        (LEVELS / f"level_{number:02d}.json").write_text(text)
        names.append(name)
    print("\n".join(names))


if __name__ == "__main__":
    main()
