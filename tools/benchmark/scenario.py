"""The game that is measured, and where to touch it. The driver plays it first and so knows where the controls are."""

import contextlib
import json
import math
import re
from pathlib import Path

from support.driver import START, Driver

OPENER = re.compile(r"\.Open|Open$|\.Press(Slot|To)|pressBttn|ChooseAncientCoin|ChooseLand|ChCountry|"
                    r"ButtonUpgrade\.(Upgrade|AllCountriesBttn|LearningPanel|MenuPanelPressed|KeyUp|UsdUp)$")
CLOSER = re.compile(r"\.close(?!Game)", re.IGNORECASE)


def full_board():
    """A game whose numbers still change every second, with every slot filled and the whole gallery to show."""
    stores = Path(__file__).resolve().parents[2] / "tests/stores"
    middle, late = (json.loads((stores / name).read_text()) for name in ("middle.json", "late.json"))
    economy = json.loads(middle["sv"]) | {"commonCoinUpLvl": json.loads(late["sv"])["commonCoinUpLvl"]}
    # Saved in the future, so that no offline income opens a panel over the board.
    economy |= {"levelOpenSlotSV": 10, "allCoinSV": [70 + slot // 2 for slot in range(29)] + [436],
                "dateSV": [2999, 1, 1, 0, 0, 0]}
    return late | middle | {"sv": json.dumps(economy)}


STORE = full_board()


class Scenario:
    """Points on a screen of the given size. The tour ends in the gallery; a stroke has sixty points a second."""

    def __init__(self, screen):
        width, height = screen
        self.store = STORE
        with contextlib.closing(Driver()) as driver:
            driver.do("launch", screen=screen, store=STORE)
            [self.start] = driver.centres(START)
            driver.do("press", handler=START)
            coins = driver.centres("Coin.ChooseCoin")
            assert len(coins) == 30, "the board is not full"
            # The side of the picture that the bare canvas drags.
            self.coin = round(next(element["rect"][2] for element in driver.do("screen")["elements"]
                                   if element.get("handler") == "Coin.ChooseCoin"))
            tour = Tour(driver, height)
            for handler in ("ButtonUpgrade.AllCountriesBttn", "ButtonUpgrade.OpenUpgradeCommonCoin"):
                tour.tap(tour.controls()[handler])
        self.tour, self.screens = tour.taps, len(tour.opened)

        # Round and round the board, and back to the coin's own slot.
        (left, top), (right, bottom) = coins[0], coins[-1]
        self.drag = [(round(left + (right - left) * math.sin(step * math.pi / 80) ** 2),
                      round(top + (bottom - top) * math.sin(step * math.pi / 120) ** 2)) for step in range(481)]
        # Enough to pass every coin of the gallery, and few more.
        self.swipes = [[(width // 2, round(height * (0.8 - 0.4 * step / 20))) for step in range(21)]] * 17


class Tour:
    """Opens, depth first, every screen that can be reached without scrolling or paying, and closes it again."""

    def __init__(self, driver, height):
        self.driver = driver
        self.taps = []
        self.opened = set()
        self.exhausted = set()
        self.lowest = height * 0.88  # Below this, what is in a list may lie under the navigation bar.
        board = self.controls()
        # A screen may close the one that it was opened from, so it takes several rounds to see all.
        for _ in range(4):
            self.visit(board, math.inf)
        assert self.controls().keys() == board.keys(), "the tour did not end on the board"

    def controls(self):
        """For each handler, the centre of its first control that can be pressed."""
        found = {}
        for element in self.driver.do("screen")["elements"]:
            if element.get("handler") and element["enabled"]:
                x, y, width, height = element["rect"]
                found.setdefault(element["handler"], (round(x + width / 2), round(y + height / 2)))
        return found

    def tap(self, point):
        self.driver.do("tap", at=point)
        self.taps.append(point)

    def added_to(self, before):
        return {handler: point for handler, point in self.controls().items() if handler not in before}

    def visit(self, handlers, lowest):
        for handler in filter(OPENER.search, handlers):
            before = self.controls()
            if handler in self.exhausted or handler not in before:
                continue
            if before[handler][1] <= lowest:
                self.tap(before[handler])
            if added := self.added_to(before):
                self.opened.add(handler)
                self.visit(added, self.lowest)
                for closer in reversed(list(filter(CLOSER.search, self.added_to(before)))):
                    if point := self.controls().get(closer):
                        self.tap(point)
            if self.exhausted.issuperset(filter(OPENER.search, added)):
                self.exhausted.add(handler)
