#!/usr/bin/env python3
"""Extracts the icons and flags that the sources name into compact outlines for src/art/icons.cpp.

A source names one by the string literal "icon/NAME" (game-icons.net) or "flag/CODE" (circle-flags).
Outlines are refitted with as few lines and quadratic curves as a grid of 256 by 256 can tell apart.

The format: a drawing is a run of layers, each three bytes of colour, its commands, and END. A command is
its verb and, for each of its points, the steps in x and y from the point before, modulo 256. Verbs and
steps are kept in separate arrays, which compress better.
"""

import json
import math
import re
import sys
from pathlib import Path
from xml.etree import ElementTree

MOVE, LINE, CURVE, END = range(4)
SCALE = 255 / 512
TOLERANCE = 0.6  # In grid steps.
NUMBER = re.compile(r"[\s,]*([-+]?(?:\d*\.\d+|\d+\.?)(?:e[-+]?\d+)?)")
FLAG = re.compile(r"[\s,]*([01])")
ARGUMENTS = {"m": "nn", "l": "nn", "h": "n", "v": "n", "c": "nnnnnn", "s": "nnnn", "q": "nnnn", "t": "nn",
             "a": "nnnffnn", "z": ""}


def commands(data):
    """Yields each command of SVG path data as its letter and its numbers."""
    for letter, text in re.findall(r"([a-df-zA-Z])([^a-df-zA-Z]*)", data):
        position = 0
        while True:
            numbers = []
            for kind in ARGUMENTS[letter.lower()]:
                match = (FLAG if kind == "f" else NUMBER).match(text, position)
                numbers.append(float(match[1]))
                position = match.end()
            yield letter, numbers
            if not text[position:].strip():
                break
            letter = {"m": "l", "M": "L"}.get(letter, letter)


# Points are complex numbers; a piece of outline is a function from 0..1 to points.
def line(a, b):
    return lambda t: a + (b - a) * t


def cubic(a, b, c, d):
    return lambda t: (1 - t) ** 3 * a + 3 * t * (1 - t) * ((1 - t) * b + t * c) + t ** 3 * d


def arc(a, b, rx, ry, degrees, large, clockwise):
    if a == b or not rx or not ry:
        return line(a, b)
    turn = complex(math.cos(math.radians(degrees)), math.sin(math.radians(degrees)))
    half = (a - b) / 2 / turn
    half = complex(half.real / rx, half.imag / ry)
    if abs(half) > 1:
        rx, ry, half = rx * abs(half), ry * abs(half), half / abs(half)
    centre = half * -1j * math.sqrt(max(0, 1 / abs(half) ** 2 - 1)) * (1 if large != clockwise else -1)
    first, last = (math.atan2(p.imag, p.real) for p in (half - centre, -half - centre))
    sweep = (last - first) % math.tau - (0 if clockwise else math.tau)
    return lambda t: (a + b) / 2 + turn * complex(rx * (centre.real + math.cos(first + sweep * t)),
                                                  ry * (centre.imag + math.sin(first + sweep * t)))


def contours(data):
    """The closed contours of SVG path data, each a list of pieces."""
    result = []
    here = start = control = 0j
    previous = "z"
    for letter, n in commands(data):
        kind = letter.lower()
        origin = here if letter.islower() else 0j
        points = [origin + complex(x, y) for x, y in zip(n[len(n) % 2::2], n[len(n) % 2 + 1::2])]
        if kind == "h":
            points = [complex(origin.real + n[0], here.imag)]
        elif kind == "v":
            points = [complex(here.real, origin.imag + n[0])]
        elif kind == "z":
            points = [start]
        elif kind in "st":
            points.insert(0, 2 * here - control if previous in ("cs" if kind == "s" else "qt") else here)
        end = points[-1]
        if kind == "m" or previous == "z":
            result.append([])
        if kind == "m":
            start = end
        elif kind in "cs":
            control = points[1]
            result[-1].append(cubic(here, *points))
        elif kind in "qt":
            control = points[0]
            result[-1].append(cubic(here, (here + 2 * control) / 3, (end + 2 * control) / 3, end))
        elif kind == "a":
            result[-1].append(arc(here, end, *n[:5]))
        elif end != here:
            result[-1].append(line(here, end))
        here, previous = end, kind
    return [contour for contour in result if contour]


def cross(a, b):
    return a.real * b.imag - a.imag * b.real


def fit(samples):
    """The points of one line or curve that follows the samples closely enough, or None."""
    a, b = samples[0], samples[-1]
    chord = b - a
    if all(abs(p - a) < TOLERANCE for p in samples):
        return [b]
    if abs(chord) < 1e-6:
        return None
    along = [(p - a) / chord for p in samples]
    slack = TOLERANCE / abs(chord)
    if all(abs(p.imag) < slack * 0.6 and -slack < p.real < 1 + slack for p in along):
        return [b]
    leaving, arriving = samples[1] - a, b - samples[-2]
    if abs(cross(leaving, arriving)) < 1e-12:
        return None
    control = a + leaving * (cross(chord, arriving) / cross(leaving, arriving))
    apex = (control - a) / chord
    if abs(apex.imag) < 1e-6 or not (-0.5 < control.real < 255.5 and -0.5 < control.imag < 255.5):
        return None
    for p in along:
        # In barycentric terms the curve is v² = 4uw; the residue over its gradient is the distance.
        v = p.imag / apex.imag
        w = p.real - v * apex.real
        u = 1 - v - w
        slope = complex(4 * (w - u), (2 * v + 4 * w * (1 - apex.real) + 4 * u * apex.real) / apex.imag)
        if abs(v * v - 4 * u * w) > slack * abs(slope) or min(u, v, w) < -0.05:
            return None
    return [control, b]


def spans(piece, begin=0.0, end=1.0):
    """Cuts a piece into runs of samples that each fit one line or curve."""
    samples = [piece(begin + (end - begin) * t) * SCALE for t in (0, 0.01, 0.25, 0.5, 0.75, 0.99, 1)]
    if end - begin < 0.02 or fit(samples):
        return [samples]
    return spans(piece, begin, (begin + end) / 2) + spans(piece, (begin + end) / 2, end)


def simplified(contour):
    """The commands of a contour, each a verb and its points on the grid."""
    runs = []
    for span in (span for piece in contour for span in spans(piece)):
        if runs and fit(runs[-1] + span[1:]):
            runs[-1] += span[1:]
        else:
            runs.append(span)

    def snap(p):
        return tuple(min(255, max(0, round(v))) for v in (p.real, p.imag))

    result = [(MOVE, [snap(runs[0][0])])]
    for run in runs:
        points = [snap(p) for p in fit(run) or run[-1:]]
        if points[-1] != result[-1][1][-1]:
            result.append((LINE if len(points) == 1 else CURVE, points))
    if result[-1] == (LINE, result[0][1]):
        result.pop()
    return result if sum(len(points) for _, points in result) > 2 else []


def path_data(element):
    def number(name, otherwise=0):
        return float(element.get(name, otherwise))

    if element.tag == "path":
        return element.get("d")
    if element.tag == "rect":
        x, y, width, height = map(number, ("x", "y", "width", "height"))
        r = min(number("rx", number("ry")), width / 2, height / 2)
        corner = f"a{r} {r} 0 0 1"
        return (f"M{x + r} {y}h{width - 2 * r}{corner} {r} {r}v{height - 2 * r}{corner} {-r} {r}"
                f"h{2 * r - width}{corner} {-r} {-r}v{2 * r - height}{corner} {r} {-r}z")
    rx, ry = number("rx", number("r")), number("ry", number("r"))
    return f"M{number('cx') - rx} {number('cy')}a{rx} {ry} 0 0 1 {2 * rx} 0a{rx} {ry} 0 0 1 {-2 * rx} 0z"


def layers(element, colour="#000"):
    """Yields the colour and path data of each shape. The round mask of a flag is left to the drawing code."""
    colour = element.get("fill", colour).replace("currentColor", "#fff")
    if element.get("transform") or element.tag == "use":
        raise ValueError("transforms and references are not supported")
    if element.tag in ("svg", "g"):
        for child in element:
            yield from layers(child, colour)
    elif element.tag != "mask" and colour != "none":
        digits = colour[1:] if len(colour) == 7 else "".join(2 * digit for digit in colour[1:])
        yield bytes.fromhex(digits), path_data(element)


def encode(body, verbs, steps):
    for colour, data in layers(ElementTree.fromstring(f"<svg>{body}</svg>")):
        steps += colour
        here = (0, 0)
        for verb, points in (command for contour in contours(data) for command in simplified(contour)):
            verbs.append(verb)
            for point in points:
                steps += bytes((new - old) % 256 for new, old in zip(point, here))
                here = point
        verbs.append(END)


def main(root, output):
    used = {}
    for source in sorted(root.glob("src/**/*.[ch]pp")):
        for name in re.findall(r'"((?:icon|flag)/[a-z0-9-]+)"', source.read_text(encoding="utf-8")):
            used.setdefault(name, source)
    heading = f"// Generated by tools/generate_icons.py from: {' '.join(sorted(used))}\n"
    if output.exists() and output.stat().st_mtime > Path(__file__).stat().st_mtime:
        if output.read_text().startswith(heading):
            return

    sets = {}
    for kind, package in (("icon", "game-icons"), ("flag", "circle-flags")):
        file = root / "node_modules/@iconify-json" / package / "icons.json"
        if not file.exists():
            sys.exit(f"{file} is missing: run `npm ci` first")
        sets[kind] = json.loads(file.read_text(encoding="utf-8"))

    verbs, steps, sizes = bytearray(), bytearray(), []
    for name in sorted(used):
        kind, key = name.split("/")
        key = sets[kind].get("aliases", {}).get(key, {}).get("parent", key)
        if key not in sets[kind]["icons"]:
            print(f'{used[name]}: error: there is no "{name}" in the {kind} set', file=sys.stderr)
            continue
        before = len(verbs), len(steps)
        try:
            encode(sets[kind]["icons"][key]["body"], verbs, steps)
        except ValueError as error:
            sys.exit(f'{used[name]}: error: "{name}" cannot be used: {error}')
        sizes.append(f'{{"{name}", {len(verbs) - before[0]}, {len(steps) - before[1]}}},\n')
    if len(sizes) < len(used):
        sys.exit(1)

    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(f"{heading}constexpr Entry entries[] = {{\n{''.join(sizes)}}};\n"
                      f"constexpr std::uint8_t verbs[] = {{{','.join(map(str, verbs))}}};\n"
                      f"constexpr std::uint8_t steps[] = {{{','.join(map(str, steps))}}};\n")


if __name__ == "__main__":
    main(Path(__file__).resolve().parent.parent, Path(sys.argv[1]))
