"""A virtual X display, and what a person and a window manager can do to a window on it."""

import ctypes
import os
import subprocess
import time
from ctypes import c_char_p, c_int, c_long, c_ulong, c_void_p

PATIENCE = 120  # Seconds. Only a failing test waits that long.

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = x11.XGetImage.restype = c_void_p
x11.XInternAtom.restype = x11.XGetPixel.restype = c_ulong
# A window may be gone by the time it is spoken to.
ignore_errors = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)(lambda display, error: 0)
x11.XSetErrorHandler(ignore_errors)


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("sent", c_int), ("display", c_void_p), ("window", c_ulong),
                ("message_type", c_ulong), ("format", c_int), ("data", c_long * 17)]


def until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        assert time.monotonic() < deadline, f"waited in vain until {what}"
        time.sleep(0.02)
    return result


class Display:
    def __init__(self):
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1000x1000x24"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        name = ":" + self.server.stdout.readline().strip()
        self.environment = {**os.environ, "DISPLAY": name, "SDL_VIDEODRIVER": "x11"}
        self.connection = c_void_p(x11.XOpenDisplay(name.encode()))
        assert self.connection, "Xvfb did not start"

    def close(self):
        x11.XCloseDisplay(self.connection)
        self.server.terminate()
        self.server.communicate()

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, capture_output=True,
                              text=True).stdout


class Window:
    def __init__(self, display, process):
        def find():
            assert process.poll() is None, "the game ended before it showed a window"
            return display.xdotool("search", "--onlyvisible", "--pid", process.pid)

        self.xdotool = display.xdotool
        self.connection = display.connection
        self.id = int(until(find, "the window is shown"))

    def size(self):
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.id).split())
        return [int(geometry["WIDTH"]), int(geometry["HEIGHT"])]

    def resize(self, width, height):
        self.xdotool("windowmove", self.id, 0, 0, "windowsize", self.id, width, height)

    def colour(self, x, y):
        image = c_void_p(x11.XGetImage(self.connection, c_ulong(self.id), x, y, 1, 1, c_ulong(0xFFFFFF), 2))
        if not image:
            return (0, 0, 0)
        pixel = x11.XGetPixel(image, 0, 0)
        x11.XDestroyImage(image)
        return tuple(pixel.to_bytes(3, "big"))

    def _move(self, point):
        return "mousemove", "--window", self.id, *point

    def click(self, point, times=1):
        self.xdotool(*self._move(point), "click", "--repeat", times, "--delay", 5, 1)

    def drag(self, start, end):
        halfway = [(a + b) // 2 for a, b in zip(start, end)]
        self.xdotool(*self._move(start), "mousedown", 1, *self._move(halfway), *self._move(end), "mouseup", 1)

    def stroke(self, points):
        """A drag through these points, sixty a second."""
        moves = (word for point in points[1:] for word in (*self._move(point), "sleep", 0.016))
        self.xdotool(*self._move(points[0]), "mousedown", 1, *moves, "mouseup", 1)

    def minimise_and_restore(self):
        self.xdotool("windowunmap", self.id, "windowmap", self.id)

    def close(self):
        """As by the button in its title bar. The request arrives after all input so far."""
        protocols, delete = (x11.XInternAtom(self.connection, c_char_p(name), 0)
                             for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        message = ClientMessage(type=33, window=self.id, message_type=protocols, format=32, data=(delete,))
        x11.XSendEvent(self.connection, c_ulong(self.id), 0, c_long(0), ctypes.byref(message))
        x11.XSync(self.connection, 0)
