#!/usr/bin/env python3
"""The viewer at a terminal: a person types into a pseudo-terminal and waits for each prompt.

Usage: terminal_session_test.py BVVIEWER TEST_MODULE
"""
import json
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import termios
import time
import unittest

VIEWER = ""
TEST_MODULE = ""
TIMEOUT = 20.0

UP = "\x1b[A"
LEFT = "\x1b[D"
CTRL_C = "\x03"
CTRL_D = "\x04"
CTRL_BACKSLASH = "\x1c"
# A new pseudo-terminal's quit character (Ctrl-\), as the terminal's settings hold it.
QUIT_CHARACTER = b"\x1c"


class Session:
    """bvviewer on a pseudo-terminal in its own folder, with the test module loaded (with
    note_modules, the note modules of the viewer's own folder too), or with the arguments given."""

    def __init__(self, folder, arguments=None, note_modules=False):
        self.folder = folder
        if arguments is None:
            module_dir = os.path.dirname(VIEWER) if note_modules else "modules"
            arguments = ["--module-dir", module_dir, "--load", TEST_MODULE]
        os.makedirs(os.path.join(folder, "modules"), exist_ok=True)
        runtime = os.path.join(folder, "xdg")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        # The terminal speaks UTF-8, as a person's does.
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                           TERM="xterm", INPUTRC="/dev/null", LC_ALL="C.UTF-8")
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            os.execve(VIEWER, [VIEWER, "--settings", "settings.ini"] + arguments, environment)
        self.received = b""
        self.output = ""
        self.status = None

    def read_some(self, deadline):
        ready, _, _ = select.select([self.fd], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            return False
        try:
            data = os.read(self.fd, 4096)
        except OSError:  # the viewer has ended and closed the terminal
            return False
        if not data:
            return False
        # Decoded as a whole, so that a character split between two reads comes out whole.
        self.received += data
        self.output = self.received.decode("utf-8", "replace")
        return True

    def wait_for(self, text, count=1):
        """Reads until text has appeared count times in all the output."""
        deadline = time.monotonic() + TIMEOUT
        while self.output.count(text) < count:
            if time.monotonic() > deadline or not self.read_some(deadline):
                raise AssertionError(f"waited for {text!r} x{count}; got:\n{self.output}")

    def type(self, keys):
        os.write(self.fd, keys.encode())

    def end(self):
        """Reads to the end and gives the exit status."""
        deadline = time.monotonic() + TIMEOUT
        while self.read_some(deadline):
            pass
        # The terminal closes before the process has ended (the leak check runs at exit), so
        # the end is awaited until the deadline.
        pid, status = os.waitpid(self.pid, os.WNOHANG)
        while pid == 0 and time.monotonic() < deadline:
            time.sleep(0.05)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
        if pid == 0:  # still running: the session did not end
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
            os.close(self.fd)
            raise AssertionError(f"the viewer did not end; it printed:\n{self.output}")
        self.attributes_at_end = termios.tcgetattr(self.fd)
        os.close(self.fd)
        return os.waitstatus_to_exitcode(status)


class TerminalSessionTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.session = Session(self.scratch.name)

    def tearDown(self):
        self.scratch.cleanup()

    def prompt(self, count, text="Command: "):
        """Waits for the count-th prompt: the host prints it, then the line editor draws it."""
        self.session.wait_for(text, 2 * count)

    def test_history_completion_and_ctrl_d(self):
        s = self.session
        self.prompt(1)
        s.type("TSAY\r")
        s.wait_for("TSAY ran", 1)
        self.prompt(2)
        s.type(UP + "\r")  # the last line again, from the history
        s.wait_for("TSAY ran", 2)
        self.prompt(3)
        s.type("TSA\t\r")  # Tab completes the command name
        s.wait_for("TSAY ran", 3)
        self.prompt(4)
        s.type("LINE\r")
        self.prompt(1, "Specify first point: ")
        s.type(CTRL_D)  # inside a command: cancels it, like Escape
        s.wait_for("commandCancelled LINE")
        self.prompt(5)
        s.type(CTRL_D)  # at the command prompt: ends the session like QUIT
        self.assertEqual(s.end(), 0, s.output)
        self.assertIn("commandWillStart QUIT", s.output)
        self.assertNotIn("Save changes", s.output, "nothing was changed")
        self.assertNotIn("\r\n\r\n", s.output, "no empty line after an input")

    def test_hangul_input_and_the_oldest_history_line(self):
        s = self.session
        self.prompt(1)
        s.type("TSAY\r")
        s.wait_for("TSAY ran")
        self.prompt(2)
        s.type("TSTATE\r")
        s.wait_for("TSTATE TILEMODE")
        self.prompt(3)
        s.type(UP + "\r")  # the last line again: the history keeps it once
        s.wait_for("TSTATE TILEMODE", 2)
        self.prompt(4)
        s.type("TMAKE\r")
        self.prompt(1, "Class name: ")
        s.type("도면\r")  # Hangul reaches the command as typed
        s.wait_for("TMAKE no entity class 도면")
        self.prompt(5)
        s.type(UP * 4 + "\r")  # back past 도면, TMAKE and TSTATE to the oldest line
        s.wait_for("TSAY ran", 2)
        self.prompt(6)
        s.type(CTRL_D)
        self.assertEqual(s.end(), 0, s.output)

    def test_ctrl_d_deletes_in_a_line_and_ctrl_c_ends_the_line(self):
        s = self.session
        self.prompt(1)
        s.type("TSAYX" + LEFT + CTRL_D + "\r")  # on a line with text: deletes under the cursor
        s.wait_for("TSAY ran")
        self.prompt(2)
        s.type("TSA")
        s.wait_for("Command: TSA", 2)  # shown before the Ctrl-C comes
        s.type(CTRL_C)
        self.prompt(3)
        self.assertIn("Command: TSA\r\n", s.output, "the cancelled line is ended")
        s.type(CTRL_D)
        self.assertEqual(s.end(), 0, s.output)
        self.assertNotIn("^D", s.output, "the end of input shows nothing")

    def test_ctrl_backslash_does_what_ctrl_c_does(self):
        s = self.session
        self.prompt(1)
        s.type("TSA")
        s.wait_for("Command: TSA")
        s.type(CTRL_BACKSLASH)  # ends the line, as Ctrl-C does; the terminal sends no signal
        self.prompt(2)
        self.assertIn("Command: TSA\r\n", s.output, "the cancelled line is ended")
        s.type("LINE\r")
        self.prompt(1, "Specify first point: ")
        s.type(CTRL_BACKSLASH)  # cancels the command; the viewer goes on
        s.wait_for("commandCancelled LINE")
        self.prompt(3)
        s.type("TMAKE\r")
        self.prompt(1, "Class name: ")
        s.type("도면X" + LEFT + CTRL_D + "\r")  # Ctrl-D still deletes under the cursor
        s.wait_for("TMAKE no entity class 도면\r")
        self.prompt(4)
        s.type(CTRL_D)
        self.assertEqual(s.end(), 0, s.output)
        self.assertEqual(s.attributes_at_end[6][termios.VQUIT], QUIT_CHARACTER, "given back")

    def test_ctrl_c_cancels_and_quit_asks_to_save(self):
        s = self.session
        self.prompt(1)
        s.type("LINE\r")
        self.prompt(1, "Specify first point: ")
        s.type("0,0\r")
        self.prompt(1, "Specify next point: ")
        s.type("5,0\r")
        self.prompt(2, "Specify next point: ")
        s.type("\r")
        self.prompt(2)
        s.type("LINE\r")
        self.prompt(2, "Specify first point: ")
        s.type(CTRL_C)  # cancels the command; the viewer goes on
        s.wait_for("commandCancelled LINE")
        self.prompt(3)
        question = "Save changes to the new drawing? [Yes/No/Cancel] <Yes>: "
        s.type("QUIT\r")
        self.prompt(1, question)
        s.type("c\r")  # Cancel: the session goes on
        self.prompt(4)
        s.type("EXIT\r")
        self.prompt(2, question)
        s.type("\r")  # Yes, the default: the new drawing needs a name
        self.prompt(1, "Save the drawing as: ")
        s.type("plan.dwg\r")
        self.assertEqual(s.end(), 0, s.output)
        drawing = os.path.join(self.scratch.name, "plan.dwg")
        self.assertIn(f"Saved {drawing}.", s.output)
        self.assertTrue(os.path.exists(drawing))

    def test_no_leaves_the_changes_unsaved(self):
        s = self.session
        self.prompt(1)
        s.type("@saveas plan.dwg\r")
        s.wait_for(".dwg.\r\nCommand: ")  # after a directive the editor draws the prompt alone
        s.type("LINE\r0,0\r5,0\r\r")  # typed ahead: each line waits for its prompt
        s.wait_for("commandEnded LINE\r\nCommand: \rCommand: ")
        s.type("QUIT\r")
        self.prompt(1, "Save changes to ")
        s.type("No\r")
        self.assertEqual(s.end(), 0, s.output)
        self.assertEqual(s.output.count("Saved "), 1, s.output)

    def test_a_terminating_signal_gives_the_terminal_back(self):
        for number in (signal.SIGTERM, signal.SIGQUIT):  # SIGQUIT: a kill -QUIT from outside
            with self.subTest(signal=number.name):
                if number != signal.SIGTERM:  # a session of its own after the first
                    self.session = Session(self.scratch.name)
                s = self.session
                self.prompt(1)
                attributes = termios.tcgetattr(s.fd)
                self.assertFalse(attributes[3] & termios.ECHO, "the line editor's mode")
                self.assertNotEqual(attributes[6][termios.VQUIT], QUIT_CHARACTER)
                os.kill(s.pid, number)
                _, status = os.waitpid(s.pid, 0)
                self.assertEqual(os.waitstatus_to_exitcode(status), -number)
                attributes = termios.tcgetattr(s.fd)
                self.assertTrue(attributes[3] & termios.ECHO, "echo is on again")
                self.assertEqual(attributes[6][termios.VQUIT], QUIT_CHARACTER, "and the quit key")
                os.close(s.fd)


class TextNoteAtTheTerminalTest(unittest.TestCase):
    """The text dialog, which a person at a terminal cannot see, asks on the command line."""

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.session = Session(self.scratch.name, note_modules=True)

    def tearDown(self):
        self.scratch.cleanup()

    def test_the_text_is_asked_for_on_the_command_line(self):
        s = self.session
        point = "문자 삽입점 지정: "
        s.wait_for("Command: ", 2)
        s.type("QXNWZ\r")
        s.wait_for(point, 2)
        s.type("0,0\r")
        s.wait_for("Text: ", 2)
        s.type("첫 줄\\n둘째 줄\r")  # "\n" breaks the line, as in a script's dialog line
        s.wait_for(point, 4)
        s.type("5,5\r")
        s.wait_for("Text: ", 4)
        s.type(CTRL_C)  # cancels the dialog: no note, the next point is asked
        s.wait_for(point, 6)
        s.type(CTRL_C)
        s.wait_for("Command: ", 4)
        s.type("@dump\r")
        s.wait_for('"class":"QXNoteText"')
        s.type("QUIT\r")
        s.wait_for("[Yes/No/Cancel] <Yes>: ", 2)
        s.type("No\r")
        self.assertEqual(s.end(), 0, s.output)
        texts = [json.loads(line)["text"] for line in s.output.splitlines()
                 if line.startswith("{") and '"class":"QXNoteText"' in line]
        self.assertEqual(texts, ["첫 줄\r\n둘째 줄"], s.output)
        self.assertNotIn("[dialog 113] no further action", s.output)


class LineEditorLibraryTest(unittest.TestCase):
    def test_the_viewer_links_libedit_and_not_gnu_readline(self):
        listing = subprocess.run(["ldd", VIEWER], check=True, capture_output=True, text=True)
        libraries = [line.split()[0] for line in listing.stdout.splitlines() if line.strip()]
        self.assertTrue(any(name.startswith("libedit.so") for name in libraries), libraries)
        self.assertFalse([name for name in libraries if name.startswith("libreadline")])


if __name__ == "__main__":
    VIEWER, TEST_MODULE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
