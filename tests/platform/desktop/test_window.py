"""The real program in a real window, with real mouse input and no sound card."""

import collections
import contextlib
import fcntl
import json
import os
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

from display import PATIENCE, Display, Window, until
from support.driver import BUILD, START, Driver

TAP = "CreateCoin.CreatCoinToTap"
COIN = "Coin.ChooseCoin"
SIZE = [450, 900]
# Saved in the future, so that no offline income opens a panel over the board.
FUTURE = [2999, 1, 1, 0, 0, 0]


def setUpModule():
    global display, saved_game, places
    display = Display()
    unittest.addModuleCleanup(display.close)
    with contextlib.closing(Driver()) as driver:
        driver.do("launch", now=FUTURE)
        driver.do("press", handler=START)
        driver.do("quit")
        saved_game = driver.do("store")["store"]
        saved_game["sv"] = json.dumps({**json.loads(saved_game["sv"]), "allCoinSV": [10, 10, 20, 20] + [-2] * 26})
        driver.do("launch", screen=SIZE, store=saved_game)
        places = {START: driver.centres(START)}
        driver.do("press", handler=START)
        places |= {handler: driver.centres(handler) for handler in (TAP, COIN)}


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.store = self.folder / "store.json"
        self.store.write_text(json.dumps(saved_game))

    def start(self):
        game = subprocess.Popen([BUILD / "coin-cabinet", "--data-dir", self.folder], stderr=subprocess.PIPE, text=True,
                                env={**display.environment, "SDL_AUDIODRIVER": "none"})
        self.addCleanup(lambda: game.poll() is None and (game.kill(), game.communicate()))
        return game

    def play(self):
        """Starts the game, resizes its window, and goes on to the board."""
        def start_button_is_shown():
            x, y = places[START][0]
            red, _, blue = self.window.colour(x - 80, y)
            return red > 200 and blue < 120

        self.game = self.start()
        self.window = Window(display, self.game)
        self.first_size = self.window.size()
        self.window.resize(*SIZE)
        until(start_button_is_shown, "the start scene is painted")
        before = [self.window.colour(*coin) for coin in places[COIN]]
        self.window.click(places[START][0])
        until(lambda: all(self.window.colour(*coin) != old for coin, old in zip(places[COIN], before)),
              "the board is painted")

    def ending(self, status=0):
        """Waits for the game to end, and returns what it has logged."""
        log = self.game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(self.game.returncode, status, log)
        return log

    def economy(self):
        return json.loads(json.loads(self.store.read_text())["sv"])

    def saved_on_minimising(self, condition, what):
        until(lambda: self.window.minimise_and_restore() or condition(self.economy()), what)
        return self.economy()

    def test_taps_make_coins_coins_merge_money_rises_and_closing_saves(self):
        self.play()
        self.assertEqual(self.first_size[0] * 16, self.first_size[1] * 9)
        self.window.click(places[TAP][0], times=50)
        economy = self.saved_on_minimising(lambda economy: economy["tapQuanitySV"] == 50, "the taps are saved")
        self.assertGreaterEqual(economy["allCoinSV"].count(0), 5)
        self.saved_on_minimising(lambda later: later["allmoneySV"] > economy["allmoneySV"], "money rises")

        first, second, third, fourth = places[COIN]
        self.window.click(first)
        self.window.click(second)
        self.window.drag(fourth, third)
        self.window.close()
        self.ending()
        self.assertEqual([level for level in self.economy()["allCoinSV"] if level > 0], [11, 21])

    def test_a_signal_saves_and_quits(self):
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(number.name):
                self.store.write_text(json.dumps(saved_game))
                self.play()
                self.game.send_signal(number)
                self.ending()
                self.assertLess(self.economy()["dateSV"], FUTURE)

    def test_a_second_copy_says_so_and_leaves(self):
        self.play()
        second = self.start()
        self.assertIn("already running", second.communicate(timeout=PATIENCE)[1])
        self.assertEqual(second.returncode, 1)

    def test_the_previous_copy_stands_in_for_an_unreadable_store(self):
        self.store.rename(self.folder / "store.previous.json")
        self.store.write_bytes(b'{"sv":"\0\xff')
        self.play()
        self.window.close()
        self.assertIn("Cannot read", self.ending())
        self.assertEqual(self.economy()["allCoinSV"][:4], [10, 10, 20, 20])

    def test_killed_while_it_saves_the_store_is_the_old_one_or_the_new_one(self):
        """The kernel itself kills the game, in the very call that changes the folder in the chosen way."""
        draft = self.folder / "store.json.tmp"
        moments = [
            ("draft made", fcntl.DN_CREATE, False),
            ("draft written", fcntl.DN_MODIFY, False),
            ("previous copy removed", fcntl.DN_DELETE, False),
            ("previous copy made", fcntl.DN_CREATE, True),
            ("draft renamed", fcntl.DN_RENAME, False),
        ]
        outcomes = collections.Counter()
        for turn in range(int(os.environ.get("KILL_ROUNDS", len(moments)))):
            moment, change, draft_is_there = moments[turn % len(moments)]
            draft.touch() if draft_is_there else draft.unlink(missing_ok=True)
            (self.folder / "store.previous.json").touch()
            self.play()
            old_text, old = self.store.read_text(), self.economy()

            watch = os.open(self.folder, os.O_RDONLY)
            fcntl.fcntl(watch, fcntl.F_SETSIG, signal.SIGKILL)
            fcntl.fcntl(watch, fcntl.F_SETOWN, self.game.pid)
            self.window.click(places[TAP][0])
            fcntl.fcntl(watch, fcntl.F_NOTIFY, change)
            self.window.close()
            self.assertNotIn("Cannot", self.ending(-signal.SIGKILL))
            os.close(watch)

            is_new = self.economy()["tapQuanitySV"] == old["tapQuanitySV"] + 1
            self.assertTrue(is_new or self.store.read_text() == old_text, moment)
            outcomes[f"{moment}: {'new' if is_new else 'old'}"] += 1
        print(f"\n{outcomes.total()} kills: {dict(outcomes)}")
