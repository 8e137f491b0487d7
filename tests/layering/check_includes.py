#!/usr/bin/env python3
"""The layers point down, checked on every #include against docs/ARCHITECTURE.md.

Usage: check_includes.py <source dir>

The page's two tables are the rules; this script holds none of its own:
  - "Libraries and what each may use": each library's folder (the paths in backticks; a path
    after the word "but" is left out of it) and the libraries of ours it links (in backticks);
  - "Public headers": which library owns each header of engine/include/engine/ (a header named
    alone beats a pattern; "every library" marks the header-only basics anyone may include).
A file belongs to the library whose path names it most closely. It may include:
  - its own library's files and the files of every library it reaches through its links;
  - of the engine, if it is a game library (one archived into `quillmoor_game`), only the public
    headers, and of the rest only the C++ standard library (plain names: <vector>, <cstdio>).
A public header with no owner, a file of ours in no library and an include that names no file of
ours (but a system one, outside the game) are errors too. Prints every broken rule and exits 1
if there is one.
"""

import fnmatch
import os
import re
import sys

PUBLIC_ROOT = "engine/include"
PUBLIC_DIR = PUBLIC_ROOT + "/engine"
GAME_ROOT = "game"  # the game's include root: "app/GameGlobals.h" is game/app/GameGlobals.h
SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
STANDARD_HEADER = re.compile(r"^[a-z_]+$")


def table_rows(lines, heading):
    """The cells of each row of the first table under `heading`."""
    rows = []
    inside = False
    for line in lines:
        if line.startswith("## "):
            if inside and rows:
                break
            inside = line.strip() == heading
            continue
        if inside and line.startswith("|"):
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if not set("".join(cells)) <= set("-: "):
                rows.append(cells)
        elif inside and rows:
            break
    return rows[1:]  # the first row is the header


def ticked(text):
    return re.findall(r"`([^`]+)`", text)


class Rules:
    def __init__(self, page):
        with open(page, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.folders = {}  # library -> [(path, excluded paths)]
        self.links = {}
        for cells in table_rows(lines, "## Libraries and what each may use"):
            name = ticked(cells[0])[0]
            kept, _, left_out = cells[1].partition(" but ")
            self.folders[name] = [(p.rstrip("/"), [q.rstrip("/") for q in ticked(left_out)])
                                  for p in ticked(kept)]
            self.links[name] = set(ticked(cells[2]))
        self.owners = []  # (header glob relative to engine/include/engine, library or None)
        for cells in table_rows(lines, "## Public headers"):
            names = ticked(cells[0])
            owner = names[0] if names else None
            for glob in ticked(cells[1]):
                self.owners.append((glob, owner))
        self.game = self.links.get("quillmoor_game", set())
        self.problems = []
        for name, linked in self.links.items():
            for other in linked - self.links.keys():
                self.problems.append(f"docs: {name} links {other}, which has no row")
        for _, owner in self.owners:
            if owner is not None and owner not in self.links:
                self.problems.append(f"docs: public headers owned by {owner}, which has no row")

    def reach(self, library):
        """The library and every library it reaches through its links."""
        seen, todo = set(), [library]
        while todo:
            name = todo.pop()
            if name not in seen:
                seen.add(name)
                todo.extend(self.links.get(name, ()))
        return seen

    def owner_of_public(self, path):
        """(True, owner) for a public header: owner None means every library may include it."""
        relative = path[len(PUBLIC_DIR) + 1:]
        # A header named alone beats a pattern that takes it in.
        owners = {owner for glob, owner in self.owners if glob == relative}
        if not owners:
            owners = {owner for glob, owner in self.owners if fnmatch.fnmatchcase(relative, glob)}
        if len(owners) == 1:
            return True, owners.pop()
        return False, sorted(o or "every library" for o in owners)

    def library_of(self, path):
        """The library a file of ours belongs to (the closest path wins), or None."""
        if path.startswith(PUBLIC_DIR + "/"):
            found, owner = self.owner_of_public(path)
            return owner if found else None
        best, best_len = None, -1
        for name, entries in self.folders.items():
            for folder, left_out in entries:
                if any(path == q or path.startswith(q + "/") or fnmatch.fnmatchcase(path, q)
                       for q in left_out):
                    continue
                if path == folder or fnmatch.fnmatchcase(path, folder):
                    length = 10000  # a file named alone beats any folder
                elif path.startswith(folder + "/"):
                    length = len(folder)
                else:
                    continue
                if length > best_len:
                    best, best_len = name, length
        return best

    def tops(self):
        """The top folders the table's libraries live in."""
        result = {PUBLIC_ROOT.split("/")[0]}
        for entries in self.folders.values():
            for folder, _ in entries:
                result.add(folder.split("/")[0])
        return result


def source_files(root, tops):
    for top in sorted(tops):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def resolve(root, including, target, rules, library):
    """The repository path a quoted include names, or None when it names no file of ours."""
    here = os.path.dirname(including)
    candidates = [os.path.normpath(os.path.join(here, target)), os.path.normpath(target),
                  os.path.normpath(os.path.join(PUBLIC_ROOT, target)),
                  os.path.normpath(os.path.join(GAME_ROOT, target))]
    for candidate in candidates:
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    if "/" not in target:
        # A bare name from another library's folder: found through that library's include
        # directory, so look in the folders of the libraries this one reaches.
        for name in sorted(rules.reach(library)):
            for folder, _ in rules.folders.get(name, []):
                candidate = os.path.join(folder, target)
                if os.path.isfile(os.path.join(root, candidate)):
                    return candidate
    return None


def check(root):
    rules = Rules(os.path.join(root, "docs", "ARCHITECTURE.md"))
    problems = list(rules.problems)
    for path in source_files(root, rules.tops()):
        library = rules.library_of(path)
        if path.startswith(PUBLIC_DIR + "/"):
            found, owners = rules.owner_of_public(path)
            if not found:
                problems.append(f"{path}: a public header needs exactly one owner in docs/"
                                f"ARCHITECTURE.md's public headers, not {owners or 'none'}")
                continue
        elif library is None:
            if not path.startswith(("tests/", "bench/")):
                problems.append(f"{path}: belongs to no library of docs/ARCHITECTURE.md")
            continue
        reach = rules.reach(library) if library else set()
        in_game = library in rules.game
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, target = match.groups()
                where = f"{path}:{number}: {library or 'a basic header'} includes {target}"
                if kind == "<":
                    if (in_game or library is None) and not STANDARD_HEADER.match(target):
                        problems.append(f"{where}, not a standard header")
                    continue
                named = resolve(root, path, target, rules, library)
                if named is None:
                    problems.append(f"{where}, which is no file of ours")
                    continue
                owner = rules.library_of(named)
                public = named.startswith(PUBLIC_DIR + "/")
                if owner is None and public:
                    continue  # a basic, open to every library
                if library is None:
                    problems.append(f"{where}: a basic header includes only basics and the "
                                    "standard library")
                    continue
                if owner is None:
                    problems.append(f"{where}, a file of no library")
                elif owner not in reach:
                    problems.append(f"{where}, a header of {owner}, which {library} does not link")
                elif in_game and named.startswith("engine/") and not public:
                    problems.append(f"{where}: the game sees {owner} only through its public "
                                    "headers")
    return problems


def main():
    if len(sys.argv) != 2:
        print("usage: check_includes.py <source dir>", file=sys.stderr)
        return 2
    problems = check(sys.argv[1])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
