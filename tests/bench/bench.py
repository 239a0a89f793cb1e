"""Measures the launcher in alternation with a bare window of the same shape."""

import shutil
import time
from pathlib import Path
from statistics import median

from driver import desktop
from driver.desktop import BUILD, wait_for
from driver.launcher import FIGURE, FOLDER, GO, Launcher, fill_folder

ROUNDS, IDLE_SECONDS, CAPTION_CHANGES = 31, 10, 2000
MIB = 1 << 20


def measure_start(program):
    """Gives the milliseconds until the screen shows the window, and the MiB it then takes."""
    wait_for("a black screen", lambda: not any(desktop.pixel(640, 650)))
    launcher = Launcher(program=program)
    wait_for("the first paint", lambda: desktop.pixel(640, 650)[0], pause=0.001)
    elapsed = time.perf_counter() - launcher.started
    time.sleep(0.5)
    memory = launcher.memory()
    launcher.kill()
    return 1000 * elapsed, memory / MIB


def cpu_milliseconds(launcher):
    threads = Path(f"/proc/{launcher.process.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e6


def change_captions(launcher, count):
    for change in range(count):
        launcher.change_caption((GO, FIGURE)[change % 2])


fill_folder()
shutil.copy(BUILD / "tests/bare_window.exe", FOLDER)
rounds = [measure_start("dakul.exe") + measure_start("bare_window.exe") for _ in range(ROUNDS)]
start, memory, bare_start, bare_memory = map(median, zip(*rounds))
print(f"Medians of {ROUNDS} starts   launcher  bare window   ratio")
print(f"first paint, ms        {start:8.0f} {bare_start:12.0f} {start / bare_start:7.2f}")
print(f"resident memory, MiB   {memory:8.1f} {bare_memory:12.1f} {memory / bare_memory:7.2f}")
print(f"dakul.exe: {(BUILD / 'dakul.exe').stat().st_size:,} bytes", flush=True)

launcher = Launcher().wait_until_shown()
change_captions(launcher, 100)
time.sleep(2)
cpu = cpu_milliseconds(launcher)
time.sleep(IDLE_SECONDS)
print(f"CPU in {IDLE_SECONDS} idle seconds: {cpu_milliseconds(launcher) - cpu:.1f} ms", flush=True)

# Counting the objects starts threads in the launcher, so it stays outside the memory readings.
objects = desktop.ask("gdi")
change_captions(launcher, 100)
memory = launcher.memory()
change_captions(launcher, CAPTION_CHANGES)
print(f"Growth over {CAPTION_CHANGES:,} caption changes: {(launcher.memory() - memory) // 1024} KiB,",
      f"{desktop.ask('gdi') - objects} GDI objects (from {objects})")
launcher.kill()
