"""A real SMTP server for the mail tests: aiosmtpd on 127.0.0.1 with implicit TLS or STARTTLS,
one account, and every received message written as JSON into a folder (envelope, headers as the
standard library's mail parser reads them, and each leaf part's decoded bytes).

Usage: smtp_server.py --mode implicit|starttls --cert C --key K --user U --password P
                      --out DIR --ready FILE
The port is written into FILE once the server accepts connections. The server stops when its
standard input closes (or after --lifetime seconds at the latest).
"""
import argparse
import base64
import email
import email.policy
import json
import os
import socket
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Recorder:
    def __init__(self, out):
        self.out = out
        self.count = 0
        self.lock = threading.Lock()

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content or envelope.content
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        parts = []
        for part in msg.walk():
            if part.is_multipart():
                continue
            parts.append({
                "content_type": part.get_content_type(),
                "filename": part.get_filename(),
                "disposition": part.get_content_disposition(),
                "data": base64.b64encode(part.get_payload(decode=True) or b"").decode(),
            })
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "header_names": list(msg.keys()),
            "from": str(msg["From"]),
            "to": str(msg["To"]),
            "subject": str(msg["Subject"]),
            "content_type": msg.get_content_type(),
            "parts": parts,
            "raw": base64.b64encode(raw).decode(),
        }
        with self.lock:
            self.count += 1
            name = os.path.join(self.out, "%d.json" % self.count)
        with open(name + ".tmp", "w") as f:
            json.dump(record, f)
        os.rename(name + ".tmp", name)
        return "250 Message accepted for delivery"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--mode", choices=["implicit", "starttls"], required=True)
    ap.add_argument("--cert", required=True)
    ap.add_argument("--key", required=True)
    ap.add_argument("--user", required=True)
    ap.add_argument("--password", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--ready", required=True)
    ap.add_argument("--lifetime", type=float, default=120.0)
    args = ap.parse_args()

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        return AuthResult(success=ok)

    port = free_port()
    common = dict(hostname="127.0.0.1", port=port, authenticator=authenticator,
                  auth_required=True)
    if args.mode == "implicit":
        # The connection is TLS from its first byte; aiosmtpd only knows STARTTLS as "TLS".
        controller = Controller(Recorder(args.out), ssl_context=context,
                                auth_require_tls=False, **common)
    else:
        controller = Controller(Recorder(args.out), tls_context=context,
                                require_starttls=True, auth_require_tls=True, **common)
    controller.start()

    timer = threading.Timer(args.lifetime, lambda: os._exit(3))
    timer.daemon = True
    timer.start()

    with open(args.ready + ".tmp", "w") as f:
        f.write(str(port))
    os.rename(args.ready + ".tmp", args.ready)

    sys.stdin.read()
    controller.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
