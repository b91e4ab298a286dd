"""The importer's own modules beside it version the DXF cache as the importer does: a viewer
whose module changed converts a DXF afresh instead of showing the old conversion.

The viewer runs from a folder of its own (hard links of the build's program files, copies of the
importer and its modules), since it finds its importer beside itself.

Usage: dxf_importer_modules_test.py BVVIEWER
(run by the interpreter with ezdxf the project was configured with)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import ezdxf

VIEWER = ""
TIMEOUT = 120
PROGRAM_FILES = ("bvviewer", "libbvad.so", "bvad.ini", "bvadiso.lin")


class ImporterModulesTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.folder = self.scratch.name
        self.programs = os.path.join(self.folder, "bin")
        os.makedirs(self.programs)
        built = os.path.dirname(os.path.abspath(VIEWER))
        for name in os.listdir(built):
            if name.startswith("bvdxf"):  # the importer, its modules and its font table
                shutil.copyfile(os.path.join(built, name), os.path.join(self.programs, name))
            elif name in PROGRAM_FILES:
                os.link(os.path.join(built, name), os.path.join(self.programs, name))
        self.cache = os.path.join(self.folder, "cache", "bvviewer")
        self.drawing = os.path.join(self.folder, "plan.dxf")
        doc = ezdxf.new("R2018")
        doc.modelspace().add_line((0, 0), (100, 40))
        doc.saveas(self.drawing)

    def tearDown(self):
        self.scratch.cleanup()

    def open_drawing(self):
        """Opens the DXF in the viewer of the folder, without modules; the cache's entries."""
        no_modules = os.path.join(self.folder, "no-modules")
        os.makedirs(no_modules, exist_ok=True)
        script = os.path.join(self.folder, "run.bvs")
        with open(script, "w", encoding="utf-8") as out:
            out.write("\n")
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=self.folder,
                           XDG_CACHE_HOME=os.path.dirname(self.cache))
        done = subprocess.run(
            [os.path.join(self.programs, "bvviewer"), "--settings",
             os.path.join(self.folder, "settings.ini"), "--module-dir", no_modules, "--script",
             script, self.drawing], capture_output=True, text=True, cwd=self.folder,
            env=environment, timeout=TIMEOUT)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        return sorted(os.listdir(self.cache))

    def test_a_changed_module_beside_the_importer_converts_the_dxf_afresh(self):
        modules = [name for name in os.listdir(self.programs)
                   if name.endswith(".py") and name != "bvdxfimport.py"]
        self.assertTrue(modules, "the importer has modules beside it")
        first = self.open_drawing()
        self.assertEqual(len(first), 1)
        self.assertEqual(self.open_drawing(), first, "the same importer reads its cache")
        with open(os.path.join(self.programs, modules[0]), "a", encoding="utf-8") as module:
            module.write("\n# a newer version of the module\n")
        again = self.open_drawing()
        self.assertEqual(len(again), 2, "a new conversion under a new key")


if __name__ == "__main__":
    VIEWER = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
