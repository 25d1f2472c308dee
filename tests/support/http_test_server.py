"""HTTP/HTTPS server for tests, on 127.0.0.1 with an ephemeral port.

Prints "PORT <n>" once it listens, then serves until killed. Every request is appended to the
log file as "METHOD PATH AUTH" (AUTH is the Authorization header or "-").

  GET  /files/P        the file P under --root, with Content-Length and Last-Modified
  GET  /auth/P         the same, after Basic authentication with --user NAME:PASSWORD (else 401)
  GET  /redirect?to=U  302 to U
  GET  /nolength/P     the file without Content-Length, ended by closing the connection (over TLS
                       with close-notify)
  GET  /short/P        announces 100 bytes more than the file has, sends the file and closes
  GET  /cut/P          like /nolength/, but the connection ends bare, without TLS close-notify
  GET  /endless/P      the file over and over without end (no Content-Length)
  GET  /huge/P         the same, announced as 10 GB (Content-Length: 10737418240)
  GET  /stall/P        headers announcing the file, then nothing
  GET  /trickle/P      headers announcing the file, then ten bytes of it a second, one at a time
  GET  /stall90/P      headers announcing the file, then the first 90 % of it, then nothing
  GET  /slowheaders/P  header lines without end, at about 100 bytes a second
  GET  /silent/P       reads the request and never answers
  The hostile ones (/endless/ to /silent/) end when the client goes away.
  ANY  /status/N       answers status N (reading any body first)
  PUT  /upload/P       stores the body as uploads/P under --root, answers 201
  POST /upload/P       the same
"""
import argparse
import base64
import email.utils
import http.server
import os
import select
import socket
import ssl
import sys
import time
import urllib.parse

HOSTILE = ("/endless/", "/huge/", "/stall/", "/trickle/", "/stall90/", "/slowheaders/", "/silent/")


def make_handler(root, credentials, log_path):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def record(self):
            with open(log_path, "a") as log:
                log.write("%s %s %s\n" % (self.command, self.path, self.headers.get("Authorization", "-")))

        def local_file(self, prefix):
            name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path[len(prefix):])
            path = os.path.realpath(os.path.join(root, name))
            return path if path.startswith(os.path.realpath(root) + os.sep) and os.path.isfile(path) else None

        def answer(self, code, body=b"", headers=()):
            self.send_response(code)
            for name, value in headers:
                self.send_header(name, value)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def send_file(self, path, length=None, close=False, bare=False):
            with open(path, "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Last-Modified", email.utils.formatdate(os.path.getmtime(path), usegmt=True))
            if length is not None:
                self.send_header("Content-Length", str(length))
            if close:
                self.send_header("Connection", "close")
                self.close_connection = True
            self.end_headers()
            self.wfile.write(data)
            if bare:
                self.wfile.flush()
                socket.socket(fileno=os.dup(self.connection.fileno())).shutdown(socket.SHUT_RDWR)
            elif close and length is None and isinstance(self.connection, ssl.SSLSocket):
                self.wfile.flush()
                try:
                    self.connection.unwrap()
                except OSError:
                    pass  # the client left without answering the close-notify

        def client_gone(self, wait):
            readable, _, _ = select.select([self.connection], [], [], wait)
            try:
                return bool(readable) and not self.connection.recv(1, socket.MSG_PEEK)
            except OSError:
                return True

        def hostile(self, prefix, path):
            with open(path, "rb") as f:
                data = f.read() or b"x"
            self.close_connection = True
            if prefix == "/silent/":
                while not self.client_gone(0.5):
                    pass
                return
            self.send_response(200)
            if prefix == "/slowheaders/":
                try:
                    self.flush_headers()
                    while not self.client_gone(0.1):
                        self.wfile.write(b"X-Wait: 1\r\n")
                except OSError:
                    pass  # the client went away
                return
            if prefix == "/huge/":
                self.send_header("Content-Length", "10737418240")
            elif prefix in ("/stall/", "/trickle/", "/stall90/"):
                self.send_header("Content-Length", str(len(data)))
            self.send_header("Connection", "close")
            self.end_headers()
            try:
                if prefix in ("/endless/", "/huge/"):
                    chunk = (data * (65536 // len(data) + 1))[:65536]
                    while True:
                        self.wfile.write(chunk)
                if prefix == "/stall90/":
                    self.wfile.write(data[:len(data) * 9 // 10])
                for position in range(len(data) if prefix == "/trickle/" else 0):
                    self.wfile.write(data[position:position + 1])
                    if self.client_gone(0.1):
                        return
                while not self.client_gone(0.5):
                    pass
            except OSError:
                pass  # the client went away

        def read_body(self):
            length = int(self.headers.get("Content-Length", "0"))
            return self.rfile.read(length) if length else b""

        def do_GET(self):
            self.record()
            path = urllib.parse.urlsplit(self.path).path
            if path.startswith("/status/"):
                return self.answer(int(path[len("/status/"):]), b"status")
            if path == "/redirect":
                target = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)["to"][0]
                return self.answer(302, b"", [("Location", target)])
            if path.startswith("/auth/"):
                expected = "Basic " + base64.b64encode(credentials.encode()).decode()
                if self.headers.get("Authorization") != expected:
                    return self.answer(401, b"denied", [("WWW-Authenticate", 'Basic realm="test"')])
                prefix = "/auth/"
            else:
                prefix = next((p for p in ("/files/", "/nolength/", "/short/", "/cut/") + HOSTILE if path.startswith(p)), None)
            local = self.local_file(prefix) if prefix else None
            if not local:
                return self.answer(404, b"not found")
            if prefix in HOSTILE:
                return self.hostile(prefix, local)
            size = os.path.getsize(local)
            if prefix == "/nolength/":
                return self.send_file(local, None, close=True)
            if prefix == "/cut/":
                return self.send_file(local, None, close=True, bare=True)
            if prefix == "/short/":
                return self.send_file(local, size + 100, close=True)
            return self.send_file(local, size)

        def do_upload(self):
            self.record()
            body = self.read_body()
            path = urllib.parse.urlsplit(self.path).path
            if path.startswith("/status/"):
                return self.answer(int(path[len("/status/"):]), b"status")
            if not path.startswith("/upload/"):
                return self.answer(404, b"not found")
            target = os.path.join(root, "uploads", os.path.basename(urllib.parse.unquote(path)))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(body)
            self.answer(201, b"stored")

        do_PUT = do_upload
        do_POST = do_upload

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", default="user:secret")
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.root, args.user, args.log))
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT", server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
