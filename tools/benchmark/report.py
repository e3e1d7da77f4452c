"""Takes the measurements and prints each beside its budget."""

import json
import subprocess
import sys
from pathlib import Path

import desktop
from scenario import STORE, Scenario
from support.driver import BUILD

# The figure's name in the measurements, what it is, its budget and its unit. A figure of the browser's own work is
# also measured on a bare canvas in the same run; its budget is a multiple of that reference, which a busy machine moves
# far less than the figure itself.
BUDGETS = [
    ("download", "the page's whole download, gzipped", 800, "KB"),
    ("start", "page opened to start scene shown", 300, "ms"),
    ("board", "its button to the board shown", 300, "ms"),
    ("new_idle", "browser main thread, new game untouched", None, "%"),
    ("idle", "browser main thread, full board untouched", None, "%"),
    ("browser_drag", "browser frame, dragging, 99th percentile", 8, "ms"),
    ("browser_scroll", "browser frame, scrolling the gallery, 99th percentile", 8, "ms"),
    ("desktop_drag", "desktop frame, dragging, 99th percentile", 8, "ms"),
    ("desktop_scroll", "desktop frame, scrolling the gallery, 99th percentile", 8, "ms"),
    ("wasm_memory", "WebAssembly memory after a tour of the screens", 32, "MB"),
    ("desktop_memory", "desktop memory after that tour, above an empty window", 80, "MB"),
    ("hour", "an hour of play, headless", 1, "s"),
    ("growth", "growth of memory from the first hour to the 24th", 0, "KB"),
]
# The figure, its reference, and the greatest ratio of the two.
REFERENCES = {
    "new_idle": ("reference_new_idle", 1.3),
    "idle": ("reference_idle", 1.3),
    "browser_drag": ("reference_drag", 1.5),
    "browser_scroll": ("reference_drag", 1.5),
}
REFERENCE_NOTE = """The reference is a bare canvas of the same size: at rest it moves one bar 15 times a second, and its frames
are those of dragging a coin-sized picture under a finger."""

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

    print(f"{'':54}{'measured':>11}{'budget':>10}{'reference':>13}{'ratio':>7}{'budget':>7}".rstrip())
    for name, what, budget, unit in BUDGETS:
        if name not in measurements:
            continue
        figure, remark = summarise(measurements[name])
        remark = measurements.get(f"{name}_remark", remark)
        over = budget is not None and figure > budget
        line = f"{what:54}{figure:8.2f} {unit:2}{'' if budget is None else budget:>7} {unit if budget else '':2}"
        if name in REFERENCES:
            reference_name, greatest = REFERENCES[name]
            reference, reference_remark = summarise(measurements[reference_name])
            ratio = figure / reference
            over = over or ratio > greatest
            line += f"{reference:10.2f} {unit:2}{ratio:7.2f}{greatest:7}"
            remark = f"{remark}; the reference's {reference_remark}" if reference_remark else remark
        else:
            line += " " * 27
        print(f"{line}  {'OVER' if over else 'ok':4}  {remark}".rstrip())
    if any(name in measurements for name in REFERENCES):
        print(REFERENCE_NOTE)


if __name__ == "__main__":
    main(sys.argv[1:])
