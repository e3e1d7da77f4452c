"""Talks to cabinet-driver; see docs/driver.md."""

import json
import os
import subprocess
from pathlib import Path

BUILD = Path(os.environ.get("CABINET_BUILD", Path(__file__).resolve().parents[2] / "build/native"))
START = "ToMainScene.LoadScene"


class Driver:
    def __init__(self):
        self.process = subprocess.Popen([BUILD / "cabinet-driver"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        encoding="utf-8")

    def close(self):
        self.process.communicate()

    def send(self, line):
        print(line, file=self.process.stdin, flush=True)
        return json.loads(self.process.stdout.readline())

    def do(self, verb, **members):
        answer = self.send(json.dumps({"do": verb, **members}))
        assert answer["ok"], answer["error"]
        return answer

    def centres(self, handler):
        """Where the shown controls with that handler are."""
        rects = [element["rect"] for element in self.do("screen")["elements"] if element.get("handler") == handler]
        return [(round(x + width / 2), round(y + height / 2)) for x, y, width, height in rects]
