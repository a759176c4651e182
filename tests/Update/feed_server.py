#!/usr/bin/env python3
"""A small HTTP(S) server on 127.0.0.1 for the update tests.

    feed_server.py --root DIR --log FILE [--cert CERT --key KEY] [--lifetime S]

Serves the files under DIR; /status/<code> answers with that status,
/slow sends part of a body and then stalls, /big/<n> sends n bytes. Every
request is appended to the log as "<method> <path> <user-agent>". Prints the
port (chosen by the system) on the first line of its output and stops when
its standard input closes or after the lifetime.
"""
import argparse
import http.server
import os
import ssl
import sys
import threading
import time


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--log", required=True)
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--lifetime", type=float, default=120)
    args = ap.parse_args()
    lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *a):
            pass

        def record(self):
            with lock, open(args.log, "a", encoding="utf-8") as f:
                f.write("%s %s %s\n" % (self.command, self.path, self.headers.get("User-Agent", "")))

        def send_body(self, code, body, length=None):
            self.send_response(code)
            self.send_header("Content-Length", str(len(body) if length is None else length))
            self.send_header("Content-Type", "application/octet-stream")
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(body)
                self.wfile.flush()

        def do_GET(self):
            self.record()
            path = self.path.split("?", 1)[0]
            if path.startswith("/status/"):
                code = int(path[len("/status/"):])
                self.send_body(code, b"" if code in (204, 304) else b"{}")
                return
            if path == "/slow":
                self.send_body(200, b"{", length=100)
                time.sleep(args.lifetime)
                return
            if path.startswith("/big/"):
                n = int(path[len("/big/"):])
                self.send_body(200, b"x" * n)
                return
            full = os.path.realpath(os.path.join(args.root, path.lstrip("/")))
            root = os.path.realpath(args.root)
            if not full.startswith(root + os.sep) or not os.path.isfile(full):
                self.send_body(404, b"not found")
                return
            with open(full, "rb") as f:
                self.send_body(200, f.read())

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if args.cert:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args.cert, args.key)
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)

    def stop_on_eof():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=stop_on_eof, daemon=True).start()
    threading.Timer(args.lifetime, lambda: os._exit(0)).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
