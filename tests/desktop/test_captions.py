"""What the label says as the pointer moves."""

from driver import desktop
from driver.launcher import (BACKGROUND, CREDITS, FIGURE, GO, LABEL, LEFT_CRESCENT, RIGHT_CRESCENT,
                             LauncherTest, settings)


class Captions(LauncherTest):
    def test_each_area_explains_itself(self):
        name = "R&D, Café"
        launcher = self.show(settings(name=name))
        for place, caption in [(GO, "Launch: " + name),
                               (FIGURE, "Generate and compare MD5 Checksum for: " + name),
                               (LABEL, CREDITS)]:
            launcher.hover(place)
            launcher.wait_for_caption(caption)

    def test_a_long_caption_is_cut_off_at_the_bottom_edge(self):
        name = "Word " * 40
        launcher = self.show(settings(name=name))
        launcher.hover(GO)
        launcher.wait_for_caption("Launch: " + name, fits=False)
        self.assertFalse(any(launcher.grab(152, 473, 217, 15)[1::4]))

    def test_the_last_caption_stays_elsewhere(self):
        launcher = self.show()
        launcher.catch_up()
        for place in (183, 115), (334, 115), LEFT_CRESCENT, RIGHT_CRESCENT, (260, 365), (-100, 0):
            launcher.hover(place)
        launcher.move_window(BACKGROUND, 20, 20)
        launcher.wait_for_caption("Launch: A File")

    def test_changes_leak_no_gdi_objects(self):
        launcher = self.show()
        launcher.catch_up()
        before = desktop.ask("gdi")
        for _ in range(20):
            launcher.catch_up()
        self.assertIn(before, range(20, 200))
        self.assertEqual(desktop.ask("gdi"), before)
