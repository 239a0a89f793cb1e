"""The desktop as a user has it: a pointer, a keyboard, a clipboard, windows and pixels."""

import functools
import json
import mmap
import os
import struct
import subprocess
import time
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[3]
BUILD = ROOT / "build"
DRIVE_C = Path(os.environ["WINEPREFIX"], "drive_c")
SCREEN_SIZE = 1280, 900
LEFT, MIDDLE, RIGHT = 1, 2, 3


def wait_for(what, condition, pause=0.02):
    """Gives the condition's first true result."""
    deadline = time.monotonic() + 60
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}; on screen: {windows()}")
        time.sleep(pause)
    return result


def start(program, *arguments, **options):
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return subprocess.Popen([os.environ["WINE"], program, *arguments], **quiet | options)


@functools.cache
def _probe():
    return start(BUILD / "tests/probe.exe", stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def ask(*question):
    """Puts a question to probe.cpp."""
    print(*question, file=_probe().stdin, flush=True)
    return json.loads(_probe().stdout.readline(), object_hook=lambda d: SimpleNamespace(**d))


def windows():
    return ask("windows")


def find_window(title):
    return next((window for window in windows() if window.title == title), None)


def wait_for_window(title):
    """Waits until the window is there and has the keyboard."""

    def ready():
        window = find_window(title)
        focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True)
        return window and window.active and focus.stdout.decode() == title + "\n" and window

    return wait_for(f"the window {title!r}", ready)


def wait_until_ended(program):
    wait_for(f"{program} to end", lambda: program not in ask("programs"))


def xdotool(*arguments):
    return subprocess.check_output(["xdotool", *map(str, arguments)], text=True)


def click_child(window, text):
    left, top, right, bottom = next(c.frame for c in window.children if c.text == text)
    xdotool("mousemove", (left + right) // 2, (top + bottom) // 2, "click", LEFT)


def copy_to_clipboard(text):
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("Wine to notice the clipboard", lambda: ask("clipboard") == text)


def set_dpi(dpi):
    key = r"HKCU\Control Panel\Desktop"
    assert start("reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f").wait() == 0


@functools.cache
def _framebuffer():
    with open(os.environ["FRAMEBUFFER"], "rb") as file:
        dump = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
    header = struct.unpack_from(">20I", dump)
    return memoryview(dump)[header[0] + 12 * header[19]:]  # Past the XWD header and its colours.


def grab(left, top, width, height):
    """The screen's pixels, row after row, as blue, green, red and one unused byte."""
    starts = (4 * (y * SCREEN_SIZE[0] + left) for y in range(top, top + height))
    return b"".join(_framebuffer()[at:at + 4 * width] for at in starts)


def pixel(x, y):
    return tuple(grab(x, y, 1, 1)[2::-1])
