"""Drives the real dakul.exe on the desktop that scripts/with-desktop provides."""
