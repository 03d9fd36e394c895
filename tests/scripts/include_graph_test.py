#!/usr/bin/env python3
"""scripts/include-graph --check on a tiny tree: clean as it stands, and each layering rule,
broken once, named with the file and line that breaks it."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "include-graph"

# A layered tree: the engine's core below its assets and platform, the game's core below its
# level, an agent on top; a .cpp may include the field machinery, a header may not.
CLEAN = {
    "engine/core/Object.h": "",
    "engine/assets/Fields.h": '#include <nlohmann/json.hpp>\n#include "engine/core/Object.h"\n',
    "engine/assets/AssetTypes.h": '#include "engine/assets/Fields.h"\n',
    "engine/assets/Database.h": '#include "engine/core/Object.h"\n',
    "engine/platform/sdl/Window.cpp": '#include <SDL.h>\n#include <GLES3/gl3.h>\n#include "engine/assets/Database.h"\n',
    "src/core/Hub.h": '#include "engine/core/Object.h"\n',
    "src/game/level/Level.h": '#include "src/core/Hub.h"\n',
    "src/game/agents/Agent.cpp": '#include "engine/assets/Fields.h"\n#include "src/game/level/Level.h"\n',
    "app/main.cpp": '#include "engine/platform/sdl/Window.h"\n#include "src/game/level/Level.h"\n',
    "tools/lab/Lab.cpp": "#include <nlohmann/json.hpp>\n",
}

# (what breaks the rule: file -> text appended to it, the lines --check must print)
BREAKS = [
    ({"src/core/Hub.h": '#include "src/game/level/Level.h"\n'},
     ["src/core/Hub.h:2: folder cycle src/core -> src/game/level -> src/core: "
      "src/core includes src/game/level/Level.h",
      "src/game/level/Level.h:1: folder cycle src/core -> src/game/level -> src/core: "
      "src/game/level includes src/core/Hub.h"]),
    ({"engine/core/Object.h": '#include "engine/assets/Database.h"\n'},
     ["engine/assets/Database.h:1: folder cycle engine/assets -> engine/core -> engine/assets: "
      "engine/assets includes engine/core/Object.h",
      "engine/assets/Fields.h:2: folder cycle engine/assets -> engine/core -> engine/assets: "
      "engine/assets includes engine/core/Object.h",
      "engine/core/Object.h:1: folder cycle engine/assets -> engine/core -> engine/assets: "
      "engine/core includes engine/assets/Database.h"]),
    ({"engine/core/Object.cpp": '#include <vector>\n#include "src/core/Hub.h"\n'},
     ["engine/core/Object.cpp:2: the engine includes the game: src/core/Hub.h"]),
    ({"src/game/agents/Agent.cpp": "#include <SDL.h>\n"},
     ["src/game/agents/Agent.cpp:3: SDL and GL belong in engine/platform/sdl/: <SDL.h>"]),
    ({"app/main.cpp": "#include <GLES3/gl3.h>\n"},
     ["app/main.cpp:3: SDL and GL belong in engine/platform/sdl/: <GLES3/gl3.h>"]),
    ({"src/game/level/Level.h": '#include "engine/assets/Fields.h"\n'},
     ["src/game/level/Level.h:2: a header outside engine/assets/ includes engine/assets/Fields.h; "
      "forward-declare and include it in the .cpp"]),
    ({"src/core/Hub.h": '#include "engine/assets/AssetTypes.h"\n'},
     ["src/core/Hub.h:2: a header outside engine/assets/ includes engine/assets/AssetTypes.h "
      "(it includes the field machinery)"]),
    ({"tools/lab/Lab.h": "#pragma once\n#include <nlohmann/json.hpp>\n"},
     ["tools/lab/Lab.h:2: a header outside engine/assets/ includes nlohmann/json.hpp"]),
]


def check(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        run = subprocess.run([sys.executable, str(SCRIPT), "--root", root, "--check"],
                             capture_output=True, text=True, check=False)
        return run.returncode, run.stdout


class LayeringRules(unittest.TestCase):
    def test_the_layered_tree_passes(self):
        status, out = check(CLEAN)
        self.assertEqual((status, out), (0, "layering: ok\n"))

    def test_each_break_is_named_by_file_and_line(self):
        for change, expected in BREAKS:
            with self.subTest(change=change):
                files = dict(CLEAN)
                for name, text in change.items():
                    files[name] = files.get(name, "") + text
                status, out = check(files)
                self.assertEqual(status, 1, out)
                for line in expected:
                    self.assertIn(line, out)
                faults = [l for l in out.splitlines() if not l.startswith("layering:")]
                self.assertEqual(len(faults), len(expected), out)


if __name__ == "__main__":
    unittest.main()
