"""A launcher in a folder of its own. Places are in pixels of its client area at 96 dots per inch."""

import itertools
import math
import re
import shutil
import struct
import time
import unittest
from pathlib import Path
from types import SimpleNamespace

from . import desktop
from .desktop import BUILD, DRIVE_C, LEFT, wait_for, xdotool

TITLE = "D.A.K.U.L."
CREDITS = "D.A.K.U.L. by: its contributors\r\nPlease feel Free to Distribute\r\nClick to Exit"
CHECKSUM = "9e107d9d372bb6826bd81d3542a419d6"

GO, FIGURE, LABEL = (260, 115), (260, 260), (160, 465)
LEFT_CRESCENT, RIGHT_CRESCENT, BACKGROUND = (100, 260), (415, 260), (40, 260)
LABEL_AREA = 152, 368, 217, 105
SKIN_FILES = "background.bmp", "center.bmp", "top.bmp", "left.bmp", "right.bmp"

FOLDER = DRIVE_C / "Passed On"
TOOL = DRIVE_C / "windows/system32/md5sum.exe"
RECORDER = BUILD / "tests/recorder.exe"
CALLS = DRIVE_C / "calls.txt"


def settings(target="target.exe", name="A File", checksum=CHECKSUM, colour="0,255,0", skin="False"):
    """Green is the one colour that shows the label's text and nothing of the artwork behind it."""
    return f'"{target}"\r\n"{name}"\r\n"{checksum}"\r\n{colour}\r\n"{skin}"\r\n'.encode()


def bitmap(width, height, bits, pixels, compression=0, colours=b""):
    offset = 54 + len(colours)
    return struct.pack("<2s4I2i2H6I", b"BM", offset + len(pixels), 0, offset, 40, width, height,
                       1, bits, compression, len(pixels), 0, 0, 0, 0) + colours + pixels


def plain_bitmap(width, height, colour):
    row = bytes(reversed(colour)) * width
    return bitmap(width, height, 24, (row + bytes(-len(row) % 4)) * height)


def calls():
    """What recorder.cpp has written so far."""
    text = CALLS.read_bytes().decode("utf-16-le") if CALLS.exists() else ""
    lines = (line.split("\t") for line in text.split("\n")[:-1])
    return [SimpleNamespace(show=int(show), directory=directory, program=program, arguments=rest)
            for show, directory, program, *rest in lines]


def fill_folder(ini=settings(), skin=(), folder=FOLDER):
    """ini is the content of dakul.ini, or None; skin holds that of each skin file in turn."""
    for program in "target.exe", "md5sum.exe":
        desktop.wait_until_ended(program)
    shutil.rmtree(FOLDER, ignore_errors=True)
    CALLS.unlink(missing_ok=True)
    (folder / "skin").mkdir(parents=True, exist_ok=True)
    shutil.copy(BUILD / "dakul.exe", folder)
    shutil.copy(RECORDER, folder / "target.exe")
    files = {"dakul.ini": ini} | {f"skin/{name}": data for name, data in zip(SKIN_FILES, skin)}
    for name, content in files.items():
        if content is not None:
            (folder / name).write_bytes(content)


class Launcher:
    def __init__(self, folder=FOLDER, directory=None, program="dakul.exe"):
        xdotool("mousemove", 0, 0)
        wait_for("an empty desktop", lambda: not desktop.windows())
        self.started = time.perf_counter()
        self.process = desktop.start(folder / program, cwd=directory or folder)

    def wait_until_shown(self):
        self.window = desktop.wait_for_window(TITLE)
        # The screen fills from the top, so the paint is whole once the ellipse's foot has red in it.
        left, _, right, bottom = self.window.region
        foot = self.window.frame[0] + (left + right) // 2, self.window.frame[1] + bottom - 2
        wait_for("the first paint", lambda: desktop.pixel(*foot)[0])
        return self

    def on_screen(self, place):
        return self.window.client[0] + place[0], self.window.client[1] + place[1]

    def grab(self, left, top, width, height):
        return desktop.grab(*self.on_screen((left, top)), width, height)

    def pixel(self, place):
        return desktop.pixel(*self.on_screen(place))

    def hover(self, place):
        xdotool("mousemove", *self.on_screen(place))

    def click(self, place, button=LEFT, times=1):
        self.hover(place)
        xdotool("click", "--repeat", times, "--delay", 10, button)

    def drag(self, start, end):
        xdotool("mousemove", *self.on_screen(start), "mousedown", LEFT,
                "mousemove", *self.on_screen(end), "mouseup", LEFT)

    def move_window(self, place, right, down, button=LEFT):
        """Drags by the place, and fails unless the window follows by that distance."""
        left, top = self.window.frame[:2]
        x, y = self.on_screen(place)

        def offset_after(dx, dy):
            xdotool("mousemove", x + dx, y + dy)
            # Asked of X, since Wine learns of a move only when it has ended.
            corner = re.search(r"(-?\d+),(-?\d+)", xdotool("getactivewindow", "getwindowgeometry"))
            return int(corner[1]) - left, int(corner[2]) - top

        # The move starts from wherever the pointer is by then, so it only trembles until it has.
        tremble = itertools.cycle([(1, 0), (0, 0)])
        xdotool("mousemove", x, y, "mousedown", button)
        try:
            wait_for("the move to start", lambda: any(offset_after(*next(tremble))))
            wait_for("the window to follow",
                     lambda: math.dist(offset_after(right, down), (right, down)) <= 1)
        finally:
            xdotool("mouseup", button)
        wait_for("the move to end", lambda: desktop.find_window(TITLE).frame[:2] != [left, top])
        self.window = desktop.find_window(TITLE)

    def wait_for_caption(self, text, label=LABEL_AREA, font_height=16, fits=True):
        """Fails unless the label comes to show just this text: whole if it fits, else cut off."""
        width, height = label[2:]
        ink = bytes.fromhex(desktop.ask("lettering", width, 2 * height, font_height, *map(ord, text)))
        assert any(ink) and fits != any(ink[width * height:]), f"expected {fits=} for {text!r}"
        wait_for(f"the caption {text!r}", lambda: self.grab(*label)[1::4] == ink[:width * height])

    def change_caption(self, place):
        """Hovers over the place and waits until the label looks different, whatever it says."""
        before = self.grab(*LABEL_AREA)
        self.hover(place)
        wait_for("a new caption", lambda: self.grab(*LABEL_AREA) != before, pause=0.001)

    def catch_up(self, name="A File"):
        """Returns once the launcher has dealt with all earlier input, and is still answering."""
        self.hover(LABEL)
        self.wait_for_caption(CREDITS)
        self.hover(GO)
        self.wait_for_caption("Launch: " + name)

    def memory(self, figure="VmRSS"):
        """In bytes, Wine and the emulator included."""
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return 1024 * int(re.search(figure + r":\s+(\d+)", status)[1])

    def wait_for_exit(self):
        wait_for("the launcher to end", lambda: self.process.poll() is not None)
        return self.process.returncode

    def kill(self):
        self.process.kill()
        self.process.wait()


class LauncherTest(unittest.TestCase):
    launcher = None

    def start(self, ini=settings(), skin=(), folder=FOLDER, directory=None):
        """Starts a launcher in place of the last one."""
        self.tearDown()
        fill_folder(ini, skin, folder)
        self.launcher = Launcher(folder, directory)
        return self.launcher

    def show(self, *arguments, **options):
        return self.start(*arguments, **options).wait_until_shown()

    def tearDown(self):
        if self.launcher:
            self.launcher.kill()
