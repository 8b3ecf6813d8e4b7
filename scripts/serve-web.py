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

    # What a file may also be served as, best first, by the name of its precompressed copy beside it.
    encodings = (("br", ".br"), ("gzip", ".gz"))

    def send_head(self):
        path = self.file_in_folder(self.translate_path(self.path))
        if path is None:
            self.send_error(404)
            return None
        encoding, served = self.best_copy(path)
        try:
            file = open(served, "rb")
        except OSError:
            self.send_error(404)
            return None
        status = os.fstat(file.fileno())
        tag = f'"{status.st_mtime_ns:x}-{status.st_size:x}{"-" + encoding if encoding else ""}"'
        if tag in (each.strip() for each in self.headers.get("If-None-Match", "").split(",")):
            file.close()
            self.send_response(304)
            self.send_validators(tag, status)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(status.st_size))
        self.send_validators(tag, status)
        self.end_headers()
        return file

    def file_in_folder(self, path):
        """The path if it names a regular file that really lies inside the folder, else None: no listings, nothing
        reached through a link."""
        # An address may spell a byte that no file name can hold.
        if "\0" in path:
            return None
        path = os.path.realpath(path)
        root = os.path.realpath(self.directory)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if os.path.commonpath([root, path]) != root or not os.path.isfile(path):
            return None
        return path

    def best_copy(self, path):
        """The encoding and the file to send for path: its precompressed copy in the best encoding that the browser
        takes, or the file itself."""
        accepted = self.accepted_encodings()
        for encoding, suffix in self.encodings:
            copy = self.file_in_folder(path + suffix)
            if encoding in accepted and copy is not None:
                return encoding, copy
        return None, path

    def accepted_encodings(self):
        """The encodings that the request's Accept-Encoding takes: those it names, less those it weighs at 0."""
        accepted = set()
        for offer in self.headers.get("Accept-Encoding", "").split(","):
            name, *parameters = (part.strip() for part in offer.split(";"))
            if not any(refuses(parameter) for parameter in parameters):
                accepted.add(name.lower())
        return {encoding for encoding, _ in self.encodings} if "*" in accepted else accepted

    def send_validators(self, tag, status):
        # A file keeps its name from one build to the next, so the browser asks each time whether it is still the same:
        # an unchanged one costs a round trip and no download. The game's service worker keeps the files offline.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", self.date_time_string(status.st_mtime))
        self.send_header("Vary", "Accept-Encoding")

    def list_directory(self, path):
        self.send_error(404)
        return None

    def end_headers(self):
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def refuses(parameter):
    """Whether an Accept-Encoding offer's parameter is a weight of 0 (or one that cannot be read)."""
    key, _, value = parameter.partition("=")
    if key.strip() != "q":
        return False
    try:
        return float(value) == 0
    except ValueError:
        return True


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
