"""The real program in a real window, on a virtual display."""

import contextlib
import json
import re
import subprocess
import tempfile
import time
from pathlib import Path

from display import Display, Window, until
from scenario import Scenario
from support.driver import BUILD

SIZE = [540, 960]  # As the window opens on a display of 1920 x 1080.


@contextlib.contextmanager
def running(display, command, **environment):
    """Gives a program's window, and a function that tells the most megabytes it has had in memory."""
    def peak_memory():
        return int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) * 1024 / 1e6

    with subprocess.Popen(command, env=display.environment | environment, stderr=subprocess.DEVNULL) as process:
        try:
            yield Window(display, process), peak_memory
        finally:
            process.kill()


def measure():
    scenario = Scenario(SIZE)
    with contextlib.closing(Display()) as display, tempfile.TemporaryDirectory() as folder:
        with running(display, [BUILD / "empty-window", *map(str, SIZE)]) as (_, peak_memory):
            time.sleep(0.5)
            empty = peak_memory()

        Path(folder, "store.json").write_text(json.dumps(scenario.store))
        log = Path(folder, "frames")
        with running(display, [BUILD / "coin-cabinet", "--data-dir", folder], SDL_AUDIODRIVER="dummy",
                     LD_PRELOAD=str(BUILD / "libframe-timer.so"), FRAME_LOG=str(log)) as (window, peak_memory):
            def tap(point, seconds):
                window.click(point)
                time.sleep(seconds)

            def frames_during(strokes):
                earlier = len(log.read_text().split())
                for stroke in strokes:
                    window.stroke(stroke)
                return [float(line) for line in log.read_text().split()[earlier:]]

            window.resize(*SIZE)
            until(log.exists, "a frame is painted")
            time.sleep(0.5)
            tap(scenario.start, 2)
            drag = frames_during([scenario.drag])
            for point in scenario.tour:
                tap(point, 0.05)
            time.sleep(1)
            before = [window.colour(*point) for point in scenario.swipes[0]]
            scroll = frames_during(scenario.swipes)
            assert [window.colour(*point) for point in scenario.swipes[0]] != before, "the gallery was not scrolled"
            return {"desktop_drag": drag, "desktop_scroll": scroll, "desktop_memory": peak_memory() - empty,
                    "desktop_memory_remark": f"{scenario.screens} screens; the empty window has {empty:.0f} MB"}
