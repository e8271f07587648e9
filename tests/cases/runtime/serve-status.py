#!/usr/bin/env python3
"""Runs a command while an HTTP server on 127.0.0.1 answers every GET with
one status and a short page.

Usage: serve-status.py STATUS COMMAND [ARG...]

The server listens on a port the system picks; the command finds its base
URL in $SERVER ("http://127.0.0.1:PORT/").  Each request is logged to
standard error as "GET PATH -> STATUS" once the command has ended.  The
command's standard output and error pass through, its exit status is the
script's; the server stops with it, and the command is ended after 60
seconds.
"""
import http.server
import os
import subprocess
import sys
import threading

status = int(sys.argv[1])
command = sys.argv[2:]
requests = []


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = (f"page of status {status}\n").encode()
        requests.append(f"GET {self.path} -> {status}")
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
thread = threading.Thread(target=server.serve_forever, daemon=True)
thread.start()
env_url = f"http://127.0.0.1:{server.server_address[1]}/"
try:
    env = dict(os.environ, SERVER=env_url)
    try:
        result = subprocess.run(command, env=env, timeout=60).returncode
    except subprocess.TimeoutExpired:
        print("serve-status.py: the command timed out", file=sys.stderr)
        result = 124
finally:
    server.shutdown()
    server.server_close()
sys.stderr.flush()
for line in requests:
    print(line, file=sys.stderr)
sys.exit(result)
