#!/usr/bin/env python3
"""Plants one wrong dependency at a time into a copy of kernel/ and platform/bvad/ and expects
the layering check to fail naming the file, the line and the rule broken.

Usage: planted_violations_test.py CHECK_LAYERING_PY REPOSITORY_ROOT
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# File in the copy, line planted (first line of a source, last line of the CMake file),
# and what the check's output must say.
CASES = [
    ("kernel/store/src/NoteStore.cpp", "#include <frame/ModuleGlobals.h>",
     "kernel/store/src/NoteStore.cpp:1: store (floor 3) depends on frame (floor 5)"),
    ("kernel/dialogs/src/EditNoteText.cpp", "#include <store/NoteStore.h>",
     "kernel/dialogs/src/EditNoteText.cpp:1: dialogs (floor 3) depends on store (floor 3)"),
    ("kernel/store/src/save/NoteSaver.cpp", '#include "frame/ModuleGlobals.h"',
     "kernel/store/src/save/NoteSaver.cpp:1: store (floor 3) depends on frame (floor 5)"),
    ("kernel/frame/src/ModuleGlobals.cpp", '#include "../../store/src/save/SaveSteps.h"',
     "kernel/frame/src/ModuleGlobals.cpp:1: \"../../store/src/save/SaveSteps.h\" reaches outside"),
    ("kernel/hooks/src/NoteSaveHooks.cpp", "#include <store/../../src/save/SaveSteps.h>",
     "kernel/hooks/src/NoteSaveHooks.cpp:1: <store/../../src/save/SaveSteps.h> reaches past"),
    ("kernel/CMakeLists.txt", "target_link_libraries(qxn_store PUBLIC qxn_hooks)",
     "qxn_store links qxn_hooks: store (floor 3) depends on hooks (floor 4)"),
    # A host room banned to a module room, though on a floor below it.
    ("kernel/store/src/save/NoteSaver.cpp", "#include <bvad/BvUiMessageBox.h>",
     "kernel/store/src/save/NoteSaver.cpp:1: store includes <bvad/BvUiMessageBox.h> of the "
     "host's ui room; store uses no header of the host's ui"),
    # The host's rooms: an SDK header of a room above, wherever its room keeps it.
    ("platform/bvad/db/src/BvDbOpen.cpp", "#include <bvad/BvEditor.h>",
     "platform/bvad/db/src/BvDbOpen.cpp:1: db (floor 2) depends on documents (floor 5)"),
    ("platform/bvad/db/include/bvad/BvDbObject.h", "#include <bvad/BvDbLine.h>",
     "platform/bvad/db/include/bvad/BvDbObject.h:1: db (floor 2) depends on entities (floor 3)"),
    ("platform/bvad/gi/src/BvGiRender.cpp", "#include <file/../../src/DrawingFileReader.h>",
     "platform/bvad/gi/src/BvGiRender.cpp:1: <file/../../src/DrawingFileReader.h> reaches past"),
    ("platform/bvad/ui/src/BvUiQt.cpp", "#include <documents/DocumentImpl.h>",
     "platform/bvad/ui/src/BvUiQt.cpp:1: ui (floor 1) depends on documents (floor 5)"),
    ("platform/bvad/editor/src/PickfirstSet.cpp", '#include "../../db/src/BvDbObjectRegistry.h"',
     "platform/bvad/editor/src/PickfirstSet.cpp:1: \"../../db/src/BvDbObjectRegistry.h\" "
     "reaches outside the room folder platform/bvad/editor/"),
    ("platform/bvad/services/src/QxSystem.cpp", "#include <bvad/../../src/BvUiQt.h>",
     "platform/bvad/services/src/QxSystem.cpp:1: <bvad/../../src/BvUiQt.h> reaches past"),
    ("platform/bvad/db/include/bvad/BvDbDatabase.h", "#include <db/BvDbDatabaseImpl.h>",
     "platform/bvad/db/include/bvad/BvDbDatabase.h:1: <db/BvDbDatabaseImpl.h> is not a <bvad/...>"),
    ("platform/bvad/db/CMakeLists.txt", "target_link_libraries(bvad_db PUBLIC bvad_file)",
     "bvad_db links bvad_file: db (floor 2) depends on file (floor 4)"),
]


def plant(path, line):
    text = path.read_text(encoding="utf-8")
    if path.suffix == ".txt":
        path.write_text(text + line + "\n", encoding="utf-8")
        return text.count("\n") + 1
    path.write_text(line + "\n" + text, encoding="utf-8")
    return 1


def main():
    check, repository = sys.argv[1], Path(sys.argv[2])
    failures = 0
    for relative, line, expected in CASES:
        with tempfile.TemporaryDirectory() as root:
            for folder in ("kernel", "platform/bvad"):
                shutil.copytree(repository / folder, Path(root) / folder)
            number = plant(Path(root) / relative, line)
            if relative.endswith(".txt"):
                expected = f"{relative}:{number}: {expected}"
            run = subprocess.run([sys.executable, check, "--root", root],
                                 capture_output=True, text=True)
        if run.returncode != 1 or expected not in run.stdout:
            failures += 1
            print(f"FAIL {line!r} in {relative}: exit {run.returncode}, expected {expected!r}\n"
                  f"{run.stdout}{run.stderr}")
    print(f"{len(CASES) - failures} of {len(CASES)} planted violations caught")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
