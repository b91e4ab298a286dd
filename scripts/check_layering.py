#!/usr/bin/env python3
"""Checks that the module's rooms under kernel/ depend one way, floor by floor.

A room may include and link only rooms on floors below its own, and only their public
headers (kernel/<room>/include/<room>/). Prints one line per violation and exits 1.
"""
import argparse
import posixpath
import re
import sys
from pathlib import Path

FLOORS = {
    "frame": 5,
    "hooks": 4,
    "creation": 4,
    "dialogs": 3,
    "store": 3,
    "drawing": 2,
    "host": 1,
    "notekind": 1,
}
SOURCE_SUFFIXES = {".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LINK_CALL = re.compile(r"target_link_libraries\s*\(\s*qxn_(\w+)\b([^)]*)\)")
LINKED_ROOM = re.compile(r"\bqxn_(\w+)\b")


def upward_rule(room, other):
    return (f"{room} (floor {FLOORS[room]}) depends on {other} (floor {FLOORS[other]}); "
            "a room depends only on rooms on floors below its own")


def check_angle_include(room, path):
    """The broken rule for an include found on the include path, or None."""
    parts = path.split("/")
    other = parts[0]
    if other not in FLOORS:
        return None
    if ".." in parts:
        return f"<{path}> reaches past the public headers of {other}"
    if other != room and FLOORS[other] >= FLOORS[room]:
        return upward_rule(room, other)
    return None


def check_quoted_include(kernel, room, source, path):
    """The broken rule for a quoted include, or None."""
    room_dir = kernel / room
    # Where the compiler looks, in its order: beside the file, then the room's folders.
    candidates = [Path(posixpath.normpath(base.joinpath(path).as_posix()))
                  for base in (source.parent, room_dir / "src", room_dir / "include")]
    found = next((candidate for candidate in candidates if candidate.exists()), None)
    if (found or candidates[0]).is_relative_to(room_dir):
        # Not found in the room: the compiler goes on to the other rooms' include folders.
        return None if found else check_angle_include(room, path)
    return f'"{path}" reaches outside the room folder kernel/{room}/'


def check_sources(root, kernel):
    violations = []
    checked = 0
    for room in sorted(FLOORS):
        for source in sorted((kernel / room).rglob("*")):
            if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
                continue
            checked += 1
            lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quote, path = match.groups()
                if quote == "<":
                    rule = check_angle_include(room, path)
                else:
                    rule = check_quoted_include(kernel, room, source, path)
                if rule:
                    violations.append(f"{source.relative_to(root)}:{number}: {rule}")
    return checked, violations


def check_links(root, kernel):
    cmake = kernel / "CMakeLists.txt"
    if not cmake.is_file():
        return 0, []
    text = cmake.read_text(encoding="utf-8")
    # Comments would count as arguments; blank them, keeping line numbers.
    text = re.sub(r"#[^\n]*", "", text)
    violations = []
    for call in LINK_CALL.finditer(text):
        room = call.group(1)
        if room not in FLOORS:
            continue
        for linked in LINKED_ROOM.finditer(call.group(2)):
            other = linked.group(1)
            if other in FLOORS and FLOORS[other] >= FLOORS[room]:
                number = text.count("\n", 0, call.start(2) + linked.start()) + 1
                violations.append(f"{cmake.relative_to(root)}:{number}: qxn_{room} links "
                                  f"qxn_{other}: {upward_rule(room, other)}")
    return 1, violations


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent,
                        help="repository root holding kernel/ (default: this script's repository)")
    args = parser.parse_args()
    root = args.root.resolve()
    kernel = root / "kernel"
    if not kernel.is_dir():
        print(f"layering: no kernel/ folder in {root}", file=sys.stderr)
        return 2
    sources, violations = check_sources(root, kernel)
    cmake_files, link_violations = check_links(root, kernel)
    violations += link_violations
    for violation in violations:
        print(violation)
    if violations:
        print(f"layering: {len(violations)} violations", file=sys.stderr)
        return 1
    print(f"layering: {sources + cmake_files} files checked, no violations")
    return 0


if __name__ == "__main__":
    sys.exit(main())
