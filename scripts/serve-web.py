#!/usr/bin/env python3
"""Serves the browser's build: the files of one folder, read-only, without listings.

On 127.0.0.1 unless --lan is given. Prints the address once it listens, and stops when its standard input closes, so
that whoever started it can end it by going away."""
import argparse
import functools
import http.server
import os
import socket
import sys
import threading


class StaticFiles(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def send_head(self):
        # Only regular files that really lie inside the folder: no listings, nothing reached through a link.
        path = self.translate_path(self.path)
        # An address may spell a byte that no file name can hold.
        if "\0" in path:
            self.send_error(404)
            return None
        path = os.path.realpath(path)
        root = os.path.realpath(self.directory)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if os.path.commonpath([root, path]) != root or not os.path.isfile(path):
            self.send_error(404)
            return None
        return super().send_head()

    def list_directory(self, path):
        self.send_error(404)
        return None

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def local_network_address():
    # Connecting a datagram socket only picks the interface that would be used; nothing is sent.
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("10.255.255.255", 1))
            return probe.getsockname()[0]
        except OSError:
            return socket.gethostname()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080, help="0 for any free port")
    parser.add_argument("--lan", action="store_true", help="serve to the local network, not only to this machine")
    parser.add_argument("--until-input-closes", action="store_true", help="stop when standard input closes")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.folder, "index.html")):
        sys.exit(f"{options.folder} holds no index.html: build it first with scripts/build.sh web")

    handler = functools.partial(StaticFiles, directory=options.folder)
    server = http.server.ThreadingHTTPServer(("0.0.0.0" if options.lan else "127.0.0.1", options.port), handler)
    port = server.server_address[1]
    if options.lan:
        print(f"Korvel is served to the local network at http://{local_network_address()}:{port}/", flush=True)
        print("Anybody on this network can open it. Ctrl+C stops it.", flush=True)
    else:
        print(f"Korvel is served at http://127.0.0.1:{port}/ to this machine only. Ctrl+C stops it.", flush=True)
    if options.until_input_closes:
        threading.Thread(target=lambda: (sys.stdin.read(), server.shutdown()), daemon=True).start()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
