"""Usage: feed_launcher.py FOLDER

Gives the real launcher a sample of the folder's bitmaps as skins, five at a time.
"""

import random
import sys
from pathlib import Path

from driver import desktop
from driver.launcher import TITLE, Launcher, fill_folder, settings

files = random.sample(sorted(Path(sys.argv[1]).iterdir()), 1000)
for done in range(0, len(files), 5):
    skin = files[done:done + 5]
    fill_folder(settings(skin="True"), [file.read_bytes() for file in skin])
    launcher = Launcher()
    desktop.wait_for("the launcher", lambda: desktop.find_window(TITLE) or launcher.process.poll())
    desktop.ask("close")
    if launcher.wait_for_exit() != 0:
        sys.exit(f"the launcher failed on one of {skin}")
    if done % 100 == 95:
        print(f"{done + 5} bitmaps given", flush=True)
