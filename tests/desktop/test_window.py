"""Start-up, the window's shape and look, dragging, and the system's ways to close it."""

import math

from driver import desktop
from driver.desktop import DRIVE_C, LEFT, MIDDLE, RIGHT, ROOT, xdotool
from driver.launcher import (BACKGROUND, FIGURE, GO, LABEL, LEFT_CRESCENT, RIGHT_CRESCENT, TITLE,
                             LauncherTest, calls, settings)

WHITE, BLACK = (255, 255, 255), (0, 0, 0)


class Window(LauncherTest):
    def assert_shape(self, window, client_size, ellipse):
        left, top, right, bottom = window.client
        self.assertEqual((right - left, bottom - top), client_size)
        for axis, screen in enumerate(desktop.SCREEN_SIZE):
            self.assertAlmostEqual(window.frame[axis], screen - window.frame[axis + 2], delta=1)
        # An elliptic region stops one pixel short of its box on the right and below.
        self.assertEqual(window.region, [*ellipse[:2], ellipse[2] - 1, ellipse[3] - 1])

    def test_is_a_centred_ellipse_on_a_seamless_gradient(self):
        launcher = self.show()
        self.assert_shape(launcher.window, (516, 529), (5, 50, 520, 522))
        self.assertEqual(launcher.window.style & 0x00CF0000, 0x00CF0000, "frame, menu and buttons")
        launcher.wait_for_caption(TITLE)

        figures = [(218, 93, 302, 144), (196, 163, 323, 361), (86, 168, 154, 349),
                   (360, 168, 428, 349), (200, 368, 320, 392)]
        for y in range(-23, 533):
            for x in range(-4, 520):
                radius = math.hypot((x - 257.5) / 257, (y - 262) / 235.5)
                red, green, blue = launcher.pixel((x, y))
                if radius > 1.01:
                    self.assertEqual((red, green, blue), BLACK, f"the bare desktop at {x}, {y}")
                elif radius < 0.99 and not any(l <= x <= r and t <= y <= b for l, t, r, b in figures):
                    level = 192 * (1 - math.hypot(x - 258, y - 264) / 368)
                    self.assertTrue(abs(red - level) <= 1 and green == blue == 0, f"at {x}, {y}")

        for name, left, top, width, height in [("top", 184, 80, 150, 75), ("left", 80, 160, 99, 200),
                                               ("center", 192, 160, 136, 202), ("right", 336, 160, 99, 200)]:
            file = (ROOT / f"launcher/resources/{name}.bmp").read_bytes()[54:]
            stride = len(file) // height
            rows = (file[y * stride:][2:3 * width:3] for y in reversed(range(height)))
            self.assertTrue(launcher.grab(left, top, width, height)[2::4] == b"".join(rows), name)

    def test_at_120_dpi_places_follow_their_twips_and_pictures_keep_their_pixels(self):
        desktop.set_dpi(120)
        self.addCleanup(desktop.set_dpi, 96)
        launcher = self.show()
        self.assert_shape(launcher.window, (645, 661), (6, 62, 650, 652))
        self.assertEqual([launcher.pixel((x, 450)) == WHITE for x in (515, 516)], [False, True])
        launcher.hover((230, 100))
        launcher.wait_for_caption("Launch: A File", label=(190, 460, 271, 68), font_height=20)

    def test_label_takes_its_colour_from_whatever_could_be_read(self):
        for ini, colour in [(settings(colour="10,200,90"), (10, 200, 90)),
                            (settings(colour="-5,256,32767"), (0, 255, 255)),
                            (b"a,b,c,255,128", (255, 128, 0)),
                            (b"", BLACK)]:
            with self.subTest(ini):
                launcher = self.show(ini)
                shown = [launcher.pixel((x, y)) for x in range(200, 320) for y in range(368, 392)]
                self.assertGreater(shown.count(colour), 50)

    def test_starts_from_any_folder(self):
        for folder in DRIVE_C, DRIVE_C / "日本語 Ünï":
            with self.subTest(folder):
                self.show(folder=folder, directory=DRIVE_C / "windows").catch_up()

    def test_missing_settings_are_reported_and_no_window_is_shown(self):
        launcher = self.start(ini=None)
        box = desktop.wait_for_window(TITLE)
        self.assertEqual(len(desktop.windows()), 1)
        self.assertRegex(box.children[-1].text, r"Cannot open C:\\Passed On\\dakul.ini\s+File not found")
        xdotool("key", "Return")
        self.assertEqual(launcher.wait_for_exit(), 1)

    def test_any_button_drags_it_by_the_background(self):
        launcher = self.show()
        for button in LEFT, RIGHT, MIDDLE:
            launcher.move_window(BACKGROUND, -40, 25, button)
            launcher.catch_up()

    def test_no_control_drags_it_and_only_a_whole_left_click_counts(self):
        launcher = self.show()
        for place in LEFT_CRESCENT, RIGHT_CRESCENT, GO, FIGURE, LABEL:
            launcher.drag(place, BACKGROUND)
            launcher.click(place, RIGHT)
        launcher.drag(GO, LABEL)
        launcher.drag(GO, (-100, 0))
        launcher.drag((-100, 0), GO)
        launcher.click(LEFT_CRESCENT)
        launcher.catch_up()
        self.assertEqual([window.frame for window in desktop.windows()], [launcher.window.frame])
        self.assertEqual(calls(), [])

    def test_alt_f4_ends_it(self):
        launcher = self.show()
        xdotool("key", "alt+F4")
        self.assertEqual(launcher.wait_for_exit(), 0)
