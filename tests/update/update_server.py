#!/usr/bin/env python3
"""The test update server: serves a folder on 127.0.0.1 at a free port and prints the port.

What it does with each request is read from the folder's file ".mode" at that moment:
  serve (or no file)  the files of the folder, 404 for others
  status N            answers with HTTP status N
  stall               reads the request and never answers
  stall-body          sends the headers and half the body, then never more
  drop                sends the headers and half the body, then closes the connection
  trickle [S]         sends the headers, then the body one byte every S seconds (0.3)
Each request's path and user agent are appended to ".requests".
"""
import http.server
import os
import sys
import time

ROOT = os.path.abspath(sys.argv[1])


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def mode(self):
        try:
            with open(os.path.join(ROOT, ".mode")) as f:
                return f.read().split()
        except FileNotFoundError:
            return ["serve"]

    def body(self):
        path = os.path.normpath(os.path.join(ROOT, self.path.lstrip("/")))
        if not path.startswith(ROOT + os.sep) or not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def do_GET(self):
        with open(os.path.join(ROOT, ".requests"), "a") as log:
            log.write("%s %s\n" % (self.path, self.headers.get("User-Agent", "")))
        mode = self.mode()
        if mode[0] == "stall":
            time.sleep(120)
            return
        if mode[0] == "status":
            self.send_response(int(mode[1]))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        data = self.body()
        if data is None:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if mode[0] == "trickle":
            delay = float(mode[1]) if len(mode) > 1 else 0.3
            try:
                for i in range(len(data)):
                    self.wfile.write(data[i : i + 1])
                    self.wfile.flush()
                    time.sleep(delay)
            except OSError:
                pass  # the client gave up
            self.close_connection = True
            return
        if mode[0] in ("stall-body", "drop"):
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            if mode[0] == "stall-body":
                time.sleep(120)
            self.close_connection = True
            return
        self.wfile.write(data)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
