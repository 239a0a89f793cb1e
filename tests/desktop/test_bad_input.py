"""dakul.ini and the skin come from strangers: whatever they hold, the launcher starts and ends."""

import os
import random
import shutil
import struct

from driver import desktop
from driver.desktop import xdotool
from driver.launcher import (FIGURE, FOLDER, GO, LABEL, RECORDER, TOOL, Launcher, LauncherTest,
                             bitmap, fill_folder, plain_bitmap, settings)


class BadInput(LauncherTest):
    def assert_usable(self, launcher):
        for place in GO, FIGURE, LABEL:
            launcher.change_caption(place)
        self.assertLess(launcher.memory("VmHWM"), 400 << 20)
        launcher.click(LABEL)
        self.assertEqual(launcher.wait_for_exit(), 0)

    def test_settings(self):
        for name, ini in {
            "random bytes": random.Random(1).randbytes(100_000),
            "UTF-16": settings().decode().encode("utf-16"),
            "an unclosed quote": b'a,"' + b"b" * 10_000_000,
            "nothing but blanks": b" " * 10_000_000,
            "a name of one endless word": settings(name="W" * 32_767),
            "a name of endless words": settings(name="i " * 16_383),
            "a name of control characters": settings(name="\t\n\x01\u202e\u0301\U0001f916" * 4000),
        }.items():
            with self.subTest(name):
                self.assert_usable(self.show(ini))

    def test_bitmaps(self):
        sound = plain_bitmap(4, 4, (0, 0, 255))
        for name, content in {
            "a lying size": sound[:18] + struct.pack("<2i", 4000, 4000) + sound[26:],
            "a few bytes that unfold to gigabytes": bitmap(30_000, 30_000, 8, b"\0\1", 1, bytes(4)),
            "the widest there may be": bitmap(1 << 24, 1, 8, b"\0\1", 1, bytes(4)),
            "the tallest there may be": bitmap(1, 1 << 24, 8, b"\0\1", 1, bytes(4)),
        }.items():
            with self.subTest(name):
                self.assert_usable(self.show(settings(skin="True"), [content]))

    def test_files_of_gigabytes_are_read_as_far_as_needed(self):
        fill_folder(settings(skin="True"), [plain_bitmap(516, 529, (50, 0, 255))])
        for name in "dakul.ini", "skin/background.bmp":
            os.truncate(FOLDER / name, 5 << 30)
        self.launcher = Launcher().wait_until_shown()
        self.assertEqual(self.launcher.pixel((40, 260)), (50, 0, 255))
        self.assert_usable(self.launcher)

    def test_an_endless_target(self):
        for target, tool in [("x." + "x" * 517, RECORDER), ("x" * 1000, RECORDER), ("%PATH%" * 40, RECORDER),
                             ("x" + '"' * 32_766, RECORDER), ("x" * 3000, os.devnull)]:
            with self.subTest(length=len(target)):
                launcher = self.show(target.encode())
                shutil.copyfile(tool, TOOL)
                launcher.click(FIGURE)
                for title in "MD5 Checksum Compare", "Result:":
                    desktop.wait_for_window(title)
                    xdotool("key", "Return")
                desktop.wait_for_window("D.A.K.U.L.")
                launcher.click(GO)
                self.assertEqual(launcher.wait_for_exit(), 0)
