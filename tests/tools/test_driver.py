"""The driver's protocol, as a script sees it."""

import struct
import tempfile
import unittest

from support.driver import START, Driver


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.driver = Driver()
        self.addCleanup(self.driver.close)
        self.do = self.driver.do

    def refusal(self, line):
        answer = self.driver.send(line)
        self.assertFalse(answer["ok"], line)
        return answer["error"]

    def test_a_bad_command_gets_an_error_and_the_driver_carries_on(self):
        self.assertIn("not running", self.refusal('{"do":"screen"}'))
        self.do("launch")
        for line, reason in [
            ("launch", "parse error"),
            ("[]", "array"),
            ('{"do":"fly"}', "fly"),
            ('{"do":"wait"}', "seconds"),
            ('{"do":"tap","at":[1]}', "out of range"),
            ('{"do":"launch","variant":"desk"}', "variant"),
            ('{"do":"launch","screen":[0,1e9]}', "screen"),
            ('{"do":"press","handler":"%s","nth":1}' % START, "not shown"),
            ('{"do":"slide","handler":"%s","value":1}' % START, "not a slider"),
            ('{"do":"shot","path":"/no/such/folder.png"}', "cannot write"),
        ]:
            self.assertIn(reason, self.refusal(line))
        self.do("press", handler=START)
        self.do("quit")
        self.assertIn("not running", self.refusal('{"do":"wait","seconds":1}'))

    def test_rectangles_taps_and_shots_share_the_screens_pixels(self):
        self.do("launch", screen=[300, 700])
        with tempfile.NamedTemporaryFile(suffix=".png") as shot:
            self.do("shot", path=shot.name)
            self.assertEqual(struct.unpack(">II", shot.read()[16:24]), (300, 700))
        [(x, y)] = self.driver.centres(START)
        self.do("drag", **{"from": [x, y], "to": [x, 0]})
        self.assertIn(START, self.do("handlers")["handlers"])
        self.do("tap", at=[x, y])
        self.assertNotIn(START, self.do("handlers")["handlers"])

    def test_a_store_keeps_its_types_and_goes_on_to_the_next_launch(self):
        given = {"whole": 3, "fraction": 3.0, "text": "3 円"}
        self.do("launch", store=given)
        self.do("press", handler=START)
        self.do("quit")
        self.do("launch")
        store = self.do("store")["store"]
        self.assertEqual(repr({key: store[key] for key in given}), repr(given))
