#!/usr/bin/env python3
"""Serves the built page on loopback and prints its address."""

import argparse
import contextlib
import errno
import functools
import http.server
import pathlib
import sys

SITE = pathlib.Path(__file__).resolve().parent.parent / "build" / "web"
# A browser keeps the progress by address, so the port is the same each time if it can be.
USUAL_PORT = 8437


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".js": "text/javascript", ".wasm": "application/wasm"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *_):
        pass


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 64  # The page asks for all its files at once.

    def __init__(self, port):
        super().__init__(("127.0.0.1", port), functools.partial(Handler, directory=SITE))


def listen(port):
    try:
        return Server(USUAL_PORT if port is None else port)
    except OSError as error:
        if port is not None or error.errno != errno.EADDRINUSE:
            sys.exit(f"Cannot listen: {error}")
        print(f"Port {USUAL_PORT} is taken. Progress saved there is not seen on another port.", file=sys.stderr)
        return Server(0)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, help=f"default: {USUAL_PORT}, or any free one if that is taken")
    port = parser.parse_args().port
    if not (SITE / "index.html").exists():
        sys.exit(f"There is no page in {SITE}; ./run web builds it.")
    with listen(port) as server, contextlib.suppress(KeyboardInterrupt):
        address = f"http://127.0.0.1:{server.server_port}/"
        print(f"{address}\nIn a host page: {address}host.html\nCtrl+C stops the server.", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
