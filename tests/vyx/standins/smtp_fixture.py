#!/usr/bin/env python3
"""A local SMTP peer for the mail sender's tests (aiosmtpd on 127.0.0.1).

smtp_fixture.py OUT_DIR PORT_FILE USER PASSWORD [CERT KEY]

Requires AUTH (PLAIN or LOGIN) with USER and PASSWORD; with CERT and KEY it speaks
implicit TLS. Each accepted mail is written to OUT_DIR as N.json: envelope sender and
recipients, the decoded subject and body. The chosen port is written to PORT_FILE once
the server listens. Runs until killed.
"""
import json
import os
import socket
import ssl
import sys
import time
from email import policy
from email.parser import BytesParser

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


def main():
    out_dir, port_file, user, password = sys.argv[1:5]
    tls = sys.argv[5:7]

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login.decode() == user and auth_data.password.decode() == password
        return AuthResult(success=ok)

    class Handler:
        count = 0

        async def handle_DATA(self, server, session, envelope):
            message = BytesParser(policy=policy.default).parsebytes(envelope.content)
            Handler.count += 1
            record = {
                "from": envelope.mail_from,
                "to": envelope.rcpt_tos,
                "subject": str(message["subject"]),
                "body": message.get_content(),
                "contentType": message.get_content_type(),
                "charset": message.get_content_charset(),
            }
            path = os.path.join(out_dir, "%d.json" % Handler.count)
            with open(path + ".tmp", "w", encoding="utf-8") as f:
                json.dump(record, f, ensure_ascii=False)
            os.replace(path + ".tmp", path)
            return "250 OK"

    # The server listens on the socket bound here: the port stays this peer's from the bind on
    # (a port looked up, let go of and bound again could be taken by another run meanwhile).
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    port = listener.getsockname()[1]

    class OnListener(Controller):
        def _create_server(self):
            return self.loop.create_server(self._factory_invoker, sock=listener, ssl=self.ssl_context)

    # Its start is waited for as long as a loaded machine takes (the caller bounds the wait).
    kwargs = dict(authenticator=authenticator, auth_required=True, auth_require_tls=False, ready_timeout=3600)
    if tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(tls[0], tls[1])
        kwargs["ssl_context"] = context
    controller = OnListener(Handler(), hostname="127.0.0.1", port=port, **kwargs)
    controller.start()
    with open(port_file + ".tmp", "w") as f:
        f.write(str(port))
    os.replace(port_file + ".tmp", port_file)
    try:
        while True:
            time.sleep(1)
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
