"""FTP server for tests: pyftpdlib on 127.0.0.1 with an ephemeral port.

Prints "PORT <n>" once it listens, then serves until killed.
Users: --user NAME:PASSWORD:HOME[:PERMS] (repeatable); --anonymous HOME.
--log FILE receives every command as "CMD ARG" (the password of PASS masked).
--no-mlsd switches MLSD and MLST off, so that clients list with LIST.
--disk-full NAME: writing a stored file whose name starts with NAME fails as on a full disk, and
the transfer ends with "451".
--full-keeps-data: with --disk-full the server says "451" at once but leaves the data connection
open and no longer reads it, as a server that waits for the client to end the transfer does.
--throttle N: uploads are read at a steady N bytes a second, 16 KB at a time, through a receive buffer
of 64 KB.
"""
import argparse
import errno
import logging
import os
import socket
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import ThreadedFTPServer


class FullFile:
    """A file being stored on a disk without space."""

    def __init__(self, file):
        self._file = file

    def write(self, data):
        raise OSError(errno.ENOSPC, os.strerror(errno.ENOSPC))

    def __getattr__(self, name):
        return getattr(self._file, name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--user", action="append", default=[])
    parser.add_argument("--anonymous")
    parser.add_argument("--log")
    parser.add_argument("--no-mlsd", action="store_true")
    parser.add_argument("--disk-full")
    parser.add_argument("--full-keeps-data", action="store_true")
    parser.add_argument("--throttle", type=int, default=0)
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    for entry in args.user:
        name, password, home, *perms = entry.split(":")
        authorizer.add_user(name, password, home, perm=perms[0] if perms else "elradfmwMT")
    if args.anonymous:
        authorizer.add_anonymous(args.anonymous)

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            if args.log:
                with open(args.log, "a") as log:
                    log.write("%s %s\n" % (cmd, "***" if cmd == "PASS" else arg or ""))
            return super().pre_process_command(line, cmd, arg)

    class FileSystem(AbstractedFS):
        def open(self, filename, mode):
            file = super().open(filename, mode)
            full = args.disk_full and "r" not in mode and os.path.basename(filename).startswith(args.disk_full)
            return FullFile(file) if full else file

    class DataChannel(ThrottledDTPHandler if args.throttle else DTPHandler):
        read_limit = args.throttle

        def __init__(self, sock, cmd_channel):
            # A slow server holds little in its buffers, as one over a real network does: what the
            # client sees taken is near what the server has read.
            if args.throttle:
                sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 64 * 1024)
            super().__init__(sock, cmd_channel)
            if args.throttle:
                self.ac_in_buffer_size = 16 * 1024

        def _throttle_bandwidth(self, len_chunk, max_speed):
            # A steady pace: each chunk read is followed by the pause its size takes at the rate,
            # rather than a second's worth read at once and then a pause of up to two seconds.
            if len_chunk <= 0:
                return

            def unsleep():
                self.add_channel(events=self.ioloop.READ)

            self.del_channel()
            self._cancel_throttler()
            self._throttler = self.ioloop.call_later(len_chunk / max_speed, unsleep, _errback=self.handle_error)

        def handle_error(self):
            error = sys.exc_info()[1]
            cause = error.args[0] if error.args else error  # pyftpdlib wraps the file's error
            if getattr(cause, "errno", None) != errno.ENOSPC:
                return super().handle_error()
            reply = "451 Requested action aborted: insufficient storage space."
            if args.full_keeps_data:
                self.del_channel()  # the socket stays open, unread
                self.cmd_channel.respond(reply, logfun=logging.warning)
                return
            self._resp = (reply, logging.warning)
            self.close()

    Handler.abstracted_fs = FileSystem
    Handler.dtp_handler = DataChannel
    if args.no_mlsd:
        Handler.proto_cmds = {name: value for name, value in FTPHandler.proto_cmds.items()
                              if name not in ("MLSD", "MLST")}
    Handler.authorizer = authorizer
    Handler.banner = "test server ready"
    Handler.auth_failed_timeout = 0.1
    # One thread per connection: a slow or stuck session never holds up another.
    server = ThreadedFTPServer(("127.0.0.1", 0), Handler)
    server.max_cons = 64
    print("PORT", server.socket.getsockname()[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
