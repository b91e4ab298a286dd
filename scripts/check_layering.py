#!/usr/bin/env python3
"""Checks that the rooms of the module (kernel/) and of the host (platform/bvad/) depend one way,
floor by floor.

A room may include and link only rooms on floors below its own, and only their headers meant for
others: a module room's kernel/<room>/include/<room>/; a host room's
platform/bvad/<room>/include/bvad/ (its SDK headers) and platform/bvad/<room>/internal/<room>/
(what the host's rooms above use). Some module rooms may not use given host rooms at all
(BANNED_HOST_ROOMS), whatever their floors. Prints one line per violation and exits 1.
"""
import argparse
import posixpath
import re
import sys
from dataclasses import dataclass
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
PLATFORM_FLOORS = {
    "commands": 7,
    "editor": 6,
    "services": 6,
    "documents": 5,
    "gi": 4,
    "file": 4,
    "entities": 3,
    "modules": 3,
    "db": 2,
    "ge": 1,
    "ui": 1,
    "rx": 0,
}
# Module rooms and the host rooms whose <bvad/X.h> headers they must not include.
BANNED_HOST_ROOMS = {
    # The store only answers outcomes: no message box, printed line, dialog or frame.
    "store": {"ui"},
}
SOURCE_SUFFIXES = {".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LINK_CALL = r"target_link_libraries\s*\(\s*{prefix}(\w+)\b([^)]*)\)"
LINKED_ROOM = r"\b{prefix}(\w+)\b"


@dataclass
class House:
    """Rooms on floors: their folder, their targets' prefix and the CMake files that link them."""
    root: Path
    folder: Path
    floors: dict
    target_prefix: str
    cmake_files: list
    # The room folders the compiler looks in for a quoted include, after the including file's own.
    header_folders: tuple
    # The first folder of the headers every room's include/ adds to (<bvad/X.h>), or None.
    shared_spelling: str | None = None

    def upward_rule(self, room, other):
        return (f"{room} (floor {self.floors[room]}) depends on {other} "
                f"(floor {self.floors[other]}); a room depends only on rooms on floors below its own")

    def shared_header_owner(self, name):
        """The room whose include/ holds the shared header name, or None."""
        return next((room for room in sorted(self.floors)
                     if (self.folder / room / "include" / self.shared_spelling / name).is_file()),
                    None)

    def check_angle_include(self, room, path):
        """The broken rule for an include found on the include path, or None."""
        parts = path.split("/")
        first = parts[0]
        if first == self.shared_spelling:
            if ".." in parts:
                return f"<{path}> reaches past the public headers of the rooms"
            other = self.shared_header_owner("/".join(parts[1:]))
        elif first in self.floors:
            if ".." in parts:
                return f"<{path}> reaches past the public headers of {first}"
            other = first
        else:
            return None
        if other is not None and other != room and self.floors[other] >= self.floors[room]:
            return self.upward_rule(room, other)
        return None

    def check_shared_header_include(self, room, source, path):
        """The broken rule when a shared header includes a header the rooms keep to themselves."""
        if self.shared_spelling is None or path.split("/")[0] not in self.floors:
            return None
        if not source.is_relative_to(self.folder / room / "include" / self.shared_spelling):
            return None
        return (f"<{path}> is not a <{self.shared_spelling}/...> header; "
                f"a <{self.shared_spelling}/...> header includes only such headers")

    def check_quoted_include(self, room, source, path):
        """The broken rule for a quoted include, or None."""
        room_dir = self.folder / room
        # Where the compiler looks, in its order: beside the file, then the room's folders.
        candidates = [Path(posixpath.normpath(base.joinpath(path).as_posix()))
                      for base in [source.parent] + [room_dir / f for f in self.header_folders]]
        found = next((candidate for candidate in candidates if candidate.exists()), None)
        if (found or candidates[0]).is_relative_to(room_dir):
            # Not found in the room: the compiler goes on to the other rooms' include folders.
            return None if found else self.check_angle_include(room, path)
        return f'"{path}" reaches outside the room folder {room_dir.relative_to(self.root)}/'

    def sources(self):
        """Every source of every room, as (room, path), rooms by name."""
        for room in sorted(self.floors):
            for source in sorted((self.folder / room).rglob("*")):
                if source.suffix in SOURCE_SUFFIXES and source.is_file():
                    yield room, source

    @staticmethod
    def includes(source):
        """The includes of a source, as (line number, quote, path)."""
        lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            if match := INCLUDE.match(line):
                yield (number, *match.groups())

    def check_sources(self):
        violations = []
        checked = 0
        for room, source in self.sources():
            checked += 1
            for number, quote, path in self.includes(source):
                if quote == "<":
                    rule = (self.check_shared_header_include(room, source, path)
                            or self.check_angle_include(room, path))
                else:
                    rule = self.check_quoted_include(room, source, path)
                if rule:
                    violations.append(f"{source.relative_to(self.root)}:{number}: {rule}")
        return checked, violations

    def check_banned_host_rooms(self, host):
        """Includes of a host header, spelt <bvad/X.h>, from a room that the host room holding
        it is banned to."""
        prefix = host.shared_spelling + "/"
        violations = []
        for room, source in self.sources():
            banned = BANNED_HOST_ROOMS.get(room, set())
            if not banned:
                continue
            for number, quote, path in self.includes(source):
                if quote != "<" or not path.startswith(prefix):
                    continue
                other = host.shared_header_owner(path[len(prefix):])
                if other in banned:
                    violations.append(
                        f"{source.relative_to(self.root)}:{number}: {room} includes <{path}> of "
                        f"the host's {other} room; {room} uses no header of the host's {other}")
        return violations

    def check_links(self):
        prefix = self.target_prefix
        link_call = re.compile(LINK_CALL.format(prefix=prefix))
        linked_room = re.compile(LINKED_ROOM.format(prefix=prefix))
        violations = []
        checked = 0
        for cmake in self.cmake_files:
            if not cmake.is_file():
                continue
            checked += 1
            text = cmake.read_text(encoding="utf-8")
            # Comments would count as arguments; blank them, keeping line numbers.
            text = re.sub(r"#[^\n]*", "", text)
            for call in link_call.finditer(text):
                room = call.group(1)
                if room not in self.floors:
                    continue
                for linked in linked_room.finditer(call.group(2)):
                    other = linked.group(1)
                    if other in self.floors and self.floors[other] >= self.floors[room]:
                        number = text.count("\n", 0, call.start(2) + linked.start()) + 1
                        violations.append(
                            f"{cmake.relative_to(self.root)}:{number}: {prefix}{room} links "
                            f"{prefix}{other}: {self.upward_rule(room, other)}")
        return checked, violations


def houses(root):
    """The module's rooms and the host's."""
    kernel = root / "kernel"
    platform = root / "platform" / "bvad"
    return [
        House(root, kernel, FLOORS, "qxn_", [kernel / "CMakeLists.txt"], ("src", "include")),
        House(root, platform, PLATFORM_FLOORS, "bvad_",
              [platform / "CMakeLists.txt"] + sorted(platform.glob("*/CMakeLists.txt")),
              ("src", "include", "internal"), shared_spelling="bvad"),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent,
                        help="repository root holding kernel/ and platform/bvad/ "
                             "(default: this script's repository)")
    args = parser.parse_args()
    root = args.root.resolve()
    checked = 0
    violations = []
    for house in houses(root):
        if not house.folder.is_dir():
            print(f"layering: no {house.folder.relative_to(root)}/ folder in {root}",
                  file=sys.stderr)
            return 2
        sources, source_violations = house.check_sources()
        cmake_files, link_violations = house.check_links()
        checked += sources + cmake_files
        violations += source_violations + link_violations
    kernel, platform = houses(root)
    violations += kernel.check_banned_host_rooms(platform)
    for violation in violations:
        print(violation)
    if violations:
        print(f"layering: {len(violations)} violations", file=sys.stderr)
        return 1
    print(f"layering: {checked} files checked, no violations")
    return 0


if __name__ == "__main__":
    sys.exit(main())
