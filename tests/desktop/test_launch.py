"""The two ways out: GO! and the label."""

import shutil

from driver import desktop
from driver.desktop import DRIVE_C, ROOT, wait_for, xdotool
from driver.launcher import FOLDER, GO, LABEL, RECORDER, LauncherTest, calls, settings


class Launch(LauncherTest):
    def click_and_see_what_started(self, place, times=1):
        self.launcher.click(place, times=times)
        self.assertEqual(self.launcher.wait_for_exit(), 0)
        desktop.wait_until_ended("target.exe")
        return calls()

    def test_go_starts_the_target_once_and_ends_the_launcher(self):
        for times in 1, 2:
            with self.subTest(clicks=times):
                self.show()
                [call] = self.click_and_see_what_started(GO, times)
                self.assertEqual((call.show, call.directory, call.arguments), (1, r"C:\Passed On", []))

    def test_the_target_reaches_the_shell_unchanged(self):
        elsewhere, path = DRIVE_C / "Else where", r"C:\Else where\other target.exe"
        elsewhere.mkdir()
        shutil.copy(RECORDER, elsewhere / "other target.exe")
        for target, directory in ("other target.exe", elsewhere), (path, FOLDER):
            with self.subTest(target):
                self.show(settings(target), directory=directory)
                [call] = self.click_and_see_what_started(GO)
                self.assertEqual((call.program, call.arguments), (path, []))

    def test_a_document_opens_in_its_program_which_outlives_the_launcher(self):
        launcher = self.show((ROOT / "example/dakul.ini").read_bytes())
        shutil.copy(ROOT / "example/hello.txt", FOLDER)
        launcher.click(GO)
        self.assertEqual(launcher.wait_for_exit(), 0)
        desktop.wait_for_window("hello.txt - Notepad")
        xdotool("key", "alt+F4")
        wait_for("Notepad to close", lambda: not desktop.windows())

    def test_a_launch_that_fails_ends_it_without_a_word(self):
        for ini in settings("absent.exe"), b"":
            with self.subTest(ini):
                self.show(ini)
                self.assertEqual(self.click_and_see_what_started(GO), [])

    def test_the_label_ends_it_and_starts_nothing(self):
        self.show()
        self.assertEqual(self.click_and_see_what_started(LABEL), [])
