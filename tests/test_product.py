"""What is shipped: the program file, its artwork and the example, and the way to try them."""

import hashlib
import os
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
PROGRAM = ROOT / "build/dakul.exe"
RESOURCES = ROOT / "launcher/resources"


def output(*command, **options):
    return subprocess.check_output(command, text=True, **options)


class Product(unittest.TestCase):
    def test_is_a_small_32_bit_gui_program_that_needs_only_windows(self):
        headers = output("i686-w64-mingw32-objdump", "-p", PROGRAM)
        self.assertIn("pei-i386", headers)
        self.assertIn("(Windows GUI)", headers)
        self.assertLessEqual(set(re.findall(r"dll name: (\S+)\.dll", headers.lower())),
                             {"kernel32", "user32", "gdi32", "shell32", "msvcrt"})
        self.assertLessEqual(PROGRAM.stat().st_size, 1_400_000)

    def test_carries_its_icon_version_and_manifest(self):
        program = PROGRAM.read_bytes()
        self.assertTrue((RESOURCES / "dakul.ico").read_bytes()[22:] in program)
        self.assertTrue(struct.pack("<6I", 0xFEEF04BD, 1 << 16, 1 << 16, 0, 1 << 16, 0) in program)
        self.assertEqual(program.count("1.00\0".encode("utf-16-le")), 2)
        self.assertTrue(b'level="asInvoker"' in program)
        self.assertFalse(b"dpiaware" in program.lower())

    def test_a_build_elsewhere_gives_the_same_bytes(self):
        address = re.search("DAKUL_DOWNLOAD_ADDRESS.*", (ROOT / "build/CMakeCache.txt").read_text())
        with tempfile.TemporaryDirectory(" with a blank") as copy:
            output("cp", "-r", "CMakeLists.txt", "cmake", "forms", "launcher", "scripts", copy, cwd=ROOT)
            output(Path(copy, "scripts/build"), "-D" + address[0])
            self.assertTrue(Path(copy, "build/dakul.exe").read_bytes() == PROGRAM.read_bytes())

    def test_the_generator_reproduces_the_artwork(self):
        with tempfile.TemporaryDirectory() as folder:
            output(ROOT / "scripts/draw-artwork", folder)
            drawn = list(Path(folder).iterdir())
            self.assertEqual(len(drawn), 6)
            for file in drawn:
                self.assertTrue(file.read_bytes() == (RESOURCES / file.name).read_bytes(), file.name)

    def test_the_example_states_its_true_checksum(self):
        target, _, checksum, _ = re.findall('"(.*)"', (ROOT / "example/dakul.ini").read_text())
        self.assertEqual(hashlib.md5((ROOT / "example" / target).read_bytes()).hexdigest(), checksum)

    def test_with_no_display_the_run_script_saves_a_screenshot(self):
        printed = output(ROOT / "scripts/run", env=os.environ | {"DISPLAY": ""})
        screenshot = re.search("Screenshot: (.*)", printed)[1]
        self.assertEqual(output("convert", screenshot, "-trim", "-format", "%wx%h", "info:"), "514x471")
