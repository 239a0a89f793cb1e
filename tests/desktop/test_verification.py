"""A click on the figure, from the tool to the verdict."""

import os
import shutil

from driver import desktop
from driver.desktop import DRIVE_C, wait_for, xdotool
from driver.launcher import (CHECKSUM, FIGURE, FOLDER, GO, LABEL, RECORDER, TITLE, TOOL,
                             LauncherTest, calls, settings)

INPUT_BOX = "MD5 Checksum Compare"
MATCH = "Checksums Match!"
NO_MATCH = "Checksums do NOT Match. Please do not share this file."


def texts(window):
    return [child.text for child in window.children if child.text]


class Verification(LauncherTest):
    def setUp(self):
        shutil.copy(RECORDER, TOOL)

    def open_input_box(self, paste=""):
        self.launcher.click(FIGURE)
        box = desktop.wait_for_window(INPUT_BOX)
        if paste:
            desktop.copy_to_clipboard(paste)
            xdotool("key", "ctrl+v")
            wait_for("the pasted text", lambda: paste in texts(desktop.find_window(INPUT_BOX)))
        return box

    def dismiss(self, title):
        button, message = texts(desktop.wait_for_window(title))
        self.assertEqual(button, "OK")
        xdotool("key", "Return")
        desktop.wait_for_window(TITLE)
        return message

    def verify(self, paste, key="Return"):
        self.open_input_box(paste)
        xdotool("key", key)
        return self.dismiss("Result:")

    def test_only_the_very_checksum_matches(self):
        self.show()
        rows = [(CHECKSUM, "Return", MATCH),
                (CHECKSUM.upper(), "Return", NO_MATCH),
                (CHECKSUM + " ", "Return", NO_MATCH),
                (CHECKSUM[:-1], "Return", NO_MATCH),
                (CHECKSUM, "Escape", NO_MATCH)]
        for paste, key, verdict in rows:
            self.assertEqual(self.verify(paste, key), verdict, (paste, key))

        desktop.wait_until_ended("md5sum.exe")
        self.assertEqual([(call.program, call.show, call.arguments) for call in calls()],
                         [(r"C:\windows\system32\md5sum.exe", 1, [r"C:\Passed On\target.exe"])] * len(rows))

    def test_the_box_lies_in_the_corner_and_its_buttons_work(self):
        self.show()
        box = self.open_input_box()
        self.assertEqual(box.frame[:2], [3, 3])
        self.assertEqual(texts(box), [
            "When the cheksum is generated, paste it here to see if it matches.", "OK", "Cancel"])
        desktop.click_child(box, "Cancel")
        self.assertEqual(self.dismiss("Result:"), NO_MATCH)
        desktop.click_child(self.open_input_box(CHECKSUM), "OK")
        self.assertEqual(self.dismiss("Result:"), MATCH)

    def test_an_empty_reply_never_matches(self):
        self.show(settings(checksum=""))
        self.assertEqual([self.verify("", key) for key in ("Return", "Escape")], [NO_MATCH] * 2)

    def test_the_tool_gets_exactly_one_argument(self):
        for folder, target, argument in [
            (FOLDER, r'a" --check \"b %PATH% c' + "\\", r'C:\Passed On\a" --check \"b %PATH% c' + "\\"),
            (FOLDER, "é\uff02 -b \uff3c", r"C:\Passed On\é? -b ?"),  # Best fits: a quote, a backslash.
            (FOLDER, "", "C:\\Passed On\\"),
            (DRIVE_C, "file", r"C:\\file"),
        ]:
            with self.subTest(target):
                self.show(f"{target}\r\n".encode(), folder=folder)
                self.open_input_box()
                self.assertEqual(wait_for("the tool", calls)[0].arguments, [argument])

    def test_a_missing_tool_is_reported_and_an_empty_one_counts_as_present(self):
        TOOL.unlink()
        self.show().click(FIGURE)
        self.assertEqual(self.dismiss("Missing File(s)"), "Error: Please install md5sum available at "
                         + os.environ["DAKUL_DOWNLOAD_ADDRESS"])
        self.launcher.catch_up()
        self.assertEqual(len(desktop.windows()), 1)
        TOOL.touch()
        self.assertEqual(self.verify(CHECKSUM), MATCH)

    def test_the_window_takes_no_click_while_a_box_is_open(self):
        launcher = self.show()
        launcher.click(FIGURE, times=2)
        for title in INPUT_BOX, "Result:":
            box = desktop.wait_for_window(title)
            launcher.click(GO)
            launcher.click(LABEL)
            desktop.click_child(box, "OK")
        desktop.wait_for_window(TITLE)
        launcher.catch_up()
        desktop.wait_until_ended("md5sum.exe")
        self.assertEqual(len(calls()), 1)

    def test_a_close_command_ends_it_even_while_a_box_is_open(self):
        self.show()
        self.open_input_box()
        desktop.ask("close")
        self.assertEqual(self.launcher.wait_for_exit(), 0)
