"""Takes the measurements and prints each beside its budget."""

import json
import subprocess
import sys
from pathlib import Path

import desktop
from scenario import STORE, Scenario
from support.driver import BUILD

# The figure's name in the measurements, what it is, its budget and its unit.
BUDGETS = [
    ("download", "the page's whole download, gzipped", 800, "KB"),
    ("start", "page opened to start scene shown", 300, "ms"),
    ("board", "its button to the board shown", 300, "ms"),
    ("idle", "browser main thread, board untouched", 2.5, "%"),
    ("browser_drag", "browser frame, dragging, 99th percentile", 8, "ms"),
    ("browser_scroll", "browser frame, scrolling the gallery, 99th percentile", 8, "ms"),
    ("desktop_drag", "desktop frame, dragging, 99th percentile", 8, "ms"),
    ("desktop_scroll", "desktop frame, scrolling the gallery, 99th percentile", 8, "ms"),
    ("wasm_memory", "WebAssembly memory after a tour of the screens", 32, "MB"),
    ("desktop_memory", "desktop memory after that tour, above an empty window", 80, "MB"),
    ("hour", "an hour of play, headless", 1, "s"),
    ("growth", "growth of memory from the first hour to the 24th", 0, "KB"),
]


def ask(command, question):
    return json.loads(subprocess.run(command, input=json.dumps(question), stdout=subprocess.PIPE, text=True,
                                     check=True).stdout)


PARTS = {
    "browser": lambda: ask(["node", Path(__file__).with_name("browser.js")], vars(Scenario([780, 1688]))),
    "desktop": desktop.measure,
    "headless": lambda: ask([BUILD / "cabinet-day"], STORE),
}


def summarise(measured):
    """A measurement is a number, or a list of frame times. Returns the figure and a remark."""
    if not isinstance(measured, list):
        return measured, ""
    times = sorted(measured)
    assert len(times) >= 100, f"only {len(times)} frames were painted"
    return times[len(times) * 99 // 100], f"median {times[len(times) // 2]:.1f} of {len(times)} frames"


def main(parts):
    if not set(parts) <= set(PARTS):
        sys.exit(f"Usage: ./benchmark [PART...], where a part is: {' '.join(PARTS)}")
    measurements = {}
    for part in parts or PARTS:
        print(f"Measuring: {part}", file=sys.stderr)
        measurements |= PARTS[part]()

    print(f"{'':54}{'measured':>11}{'budget':>10}")
    for name, what, budget, unit in BUDGETS:
        if name in measurements:
            figure, remark = summarise(measurements[name])
            verdict = "ok" if figure <= budget else "OVER"
            remark = measurements.get(f"{name}_remark", remark)
            print(f"{what:54}{figure:8.2f} {unit:2}{budget:7} {unit:2}  {verdict:4}  {remark}".rstrip())


if __name__ == "__main__":
    main(sys.argv[1:])
