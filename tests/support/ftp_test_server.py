"""FTP server for tests: pyftpdlib on 127.0.0.1 with an ephemeral port.

Prints "PORT <n>" once it listens, then serves until killed.
Users: --user NAME:PASSWORD:HOME[:PERMS] (repeatable); --anonymous HOME.
--log FILE receives every command as "CMD ARG" (the password of PASS masked).
--no-mlsd switches MLSD and MLST off, so that clients list with LIST.
"""
import argparse
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import ThreadedFTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--user", action="append", default=[])
    parser.add_argument("--anonymous")
    parser.add_argument("--log")
    parser.add_argument("--no-mlsd", action="store_true")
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
