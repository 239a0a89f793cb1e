"""Pictures from the skin folder in place of the built-in ones."""

from driver.launcher import CREDITS, LauncherTest, calls, plain_bitmap, settings

# Background, figure, top picture and crescents, in the order in which they are loaded.
SIZES = (516, 529), (136, 202), (150, 75), (99, 200), (99, 200)
PLACES = (40, 260), (192, 160), (184, 80), (80, 160), (336, 160)
COLOURS = [(50, 0, 40 * n) for n in range(1, 6)]


def skin(sizes=SIZES):
    return [plain_bitmap(*size, colour) for size, colour in zip(sizes, COLOURS)]


class Skin(LauncherTest):
    def assert_replaced(self, count):
        replaced = [self.launcher.pixel(place) == colour for place, colour in zip(PLACES, COLOURS)]
        self.assertEqual(replaced, [True] * count + [False] * (5 - count))

    def test_only_true_or_t_asks_for_it(self):
        for ini, count in [(settings(skin="tRuE"), 5), (settings(skin="t"), 5),
                           (settings(skin="yes"), 0), (settings(skin="true "), 0),
                           (b"a,b,c,1,2,3", 0), (b"a,b,c,1,2,blue,True", 0)]:
            with self.subTest(ini):
                self.show(ini, skin())
                self.assert_replaced(count)

    def test_loading_stops_at_the_first_file_that_fails(self):
        for count, content in (0, None), (1, None), (2, b"no picture"), (4, skin()[4][:-1]):
            with self.subTest(failing=count):
                files = skin()
                files[count] = content
                self.show(settings(skin="True"), files).catch_up()
                self.assert_replaced(count)

    def test_the_bare_window_beside_a_small_background_is_white_and_drags(self):
        launcher = self.show(settings(skin="True"), skin([(460, 300)]))
        self.assertEqual([launcher.pixel(place) for place in ((459, 299), (460, 299), (459, 300))],
                         [COLOURS[0], (255, 255, 255), (255, 255, 255)])
        launcher.move_window((480, 260), 30, -20)

    def test_larger_pictures_overlap_and_take_the_pointer_front_to_back(self):
        launcher = self.show(settings(skin="True"),
                             skin([(900, 900), (136, 330), (400, 100), (75, 320), (99, 200)]))
        self.assertEqual([launcher.pixel(place) for place in ((200, 170), (340, 170))],
                         [COLOURS[2], COLOURS[4]])

        launcher.click((153, 400))  # The label's left end, under the crescent.
        launcher.drag((400, 100), (510, 100))  # Released on the top picture, but past the ellipse.
        for place, caption in [((260, 480), "Generate and compare MD5 Checksum for: A File"),
                               ((260, 460), CREDITS),
                               ((200, 170), "Launch: A File")]:
            launcher.hover(place)
            launcher.wait_for_caption(caption)
        self.assertEqual(calls(), [])
