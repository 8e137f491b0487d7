#!/usr/bin/env python3
"""The include check catches what crosses a layer: each case plants one line (or one file) in a
copy of the tree's sources and page, and the check must fail naming it.

Usage: planted_includes_test.py <source dir>
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_includes.py")
SKIPPED = {"build", "resources", "node_modules"}

# (file, line planted at its end, what the check must say)
CASES = [
    ("engine/core/scene.cpp", '#include "engine/sprite.h"',
     "engine_core includes engine/sprite.h, a header of engine_display"),
    ("engine/services/url_opener.cpp", '#include "engine/physics_body.h"',
     "engine_services includes engine/physics_body.h, a header of engine_physics"),
    ("engine/display/label.cpp", '#include "engine/ui_button.h"',
     "engine_display includes engine/ui_button.h, a header of engine_ui"),
    ("engine/backends/sdl_renderer.cpp", '#include "engine/standins/desktop_ads.h"',
     "engine_sdl includes engine/standins/desktop_ads.h, a header of engine_standins"),
    ("engine/physics/world.cpp", '#include "app/GameGlobals.h"',
     "engine_physics includes app/GameGlobals.h, a header of quill_app"),
    ("game/gameplay/PlayArea.cpp", '#include "screens/GameOver.h"',
     "quill_gameplay includes screens/GameOver.h, a header of quill_screens"),
    ("game/app/GameGlobals.cpp", '#include "engine/backends/sdl_platform.h"',
     "quill_app includes engine/backends/sdl_platform.h, a header of engine_sdl"),
    ("game/hints/Hand_Indication.cpp", '#include "engine/physics/world_impl.h"',
     "the game sees engine_physics only through its public headers"),
    ("game/screens/ShopScreen.cpp", "#include <SDL.h>", "includes SDL.h, not a standard header"),
    ("game/screens/ShopScreen.cpp", '#include "nowhere.h"', "includes nowhere.h, which is no file of ours"),
    ("engine/include/engine/result.h", '#include "engine/node.h"',
     "a basic header includes only basics and the standard library"),
    ("engine/include/engine/fresh_thing.h", "#pragma once",
     "engine/include/engine/fresh_thing.h: a public header needs exactly one owner"),
    ("engine/core/fresh/loose.cpp", "", None),  # a subfolder of a library is still the library's
    ("loose/thing.cpp", "", None),  # a folder the table does not name is not ours to judge
]


def copy_sources(root, to):
    """The C++ sources and the page with the tables: all the check reads."""
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d not in SKIPPED)
        for name in files:
            if name.endswith((".h", ".cpp")):
                source = os.path.join(folder, name)
                target = os.path.join(to, os.path.relpath(source, root))
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copy(source, target)
    os.makedirs(os.path.join(to, "docs"), exist_ok=True)
    shutil.copy(os.path.join(root, "docs", "ARCHITECTURE.md"), os.path.join(to, "docs"))


def run_check(tree):
    done = subprocess.run([sys.executable, CHECK, tree], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def main():
    root = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        pristine = os.path.join(scratch, "pristine")
        copy_sources(root, pristine)
        code, said = run_check(pristine)
        if code != 0:
            print(f"the unplanted tree fails the check:\n{said}")
            return 1
        for number, (path, line, expected) in enumerate(CASES):
            tree = os.path.join(scratch, f"case{number}")
            shutil.copytree(pristine, tree)
            target = os.path.join(tree, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "a", encoding="utf-8") as f:
                f.write(f"\n{line}\n")
            code, said = run_check(tree)
            if expected is None:
                if code != 0:
                    failures.append(f"{path} + {line!r}: should pass, but the check said:\n{said}")
            elif code != 1 or expected not in said:
                failures.append(f"{path} + {line!r}: expected exit 1 saying {expected!r}, "
                                f"got {code}:\n{said}")
            shutil.rmtree(tree)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
