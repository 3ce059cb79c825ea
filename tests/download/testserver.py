#!/usr/bin/env python3
"""HTTP server of the download tests, on 127.0.0.1 at a free port (printed on the first line).

It serves one results file in the ways a download can go; the first path segment picks the way,
the rest names the document:

  /datei/N        the file
  /gleich/N       redirects to /datei/N
  /anders/N       redirects to /datei/Anders.zsf (a document of another name)
  /fehlt/N        404
  /html/N         an HTML page with status 200
  /kurz/N         GET announces the file's length but sends half of it, then closes
  /ohnelaenge/N   GET sends the file without a length and closes
  /get404/N       HEAD answers 200, GET 404
  /abgerissen/N   GET announces the length and closes before sending any of it
  /langsam/N      GET sends the first 8192 bytes, pauses, then the rest
  /zoegern/N      HEAD pauses before answering
  /endlos/N       GET sends the file again and again without a length, until the client hangs up
  /endlosstueckchen/N  the same in chunks
  /tropfen/B/T/N  GET announces the file's length and sends it B bytes every T milliseconds;
                  after the pause the rest at once
  /stueckchen/B/T/N  the same in chunks of B bytes, no length announced
  /stueckmuell/N  GET answers a chunked body whose first chunk size is no hexadecimal number
  hostile answers to HEAD and GET alike, the file as the body where one follows:
  /kopfzeile/N    a header line of 256 KiB
  /kopfzeilen/N   4000 header lines of 100 bytes each
  /laengenwert/N  "Content-Length: value"
  /http09/N       the body alone, without status line or header (HTTP/0.9)
  /muell/N        control characters and garbage instead of a status line
  /kopfabbruch/N  closes the connection in the middle of a header line
  /leer/N         closes the connection without answering
  /langergrund/N  404 with a reason phrase of 50 000 bytes that starts with an escape sequence
  /zuruecksetzen/N  resets the connection without answering
  any path ending with "/" is an HTML page with status 200.

Every request is appended to the log file as "METHOD path".
"""
import argparse
import http.server
import socket
import struct
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--datei", required=True)
    parser.add_argument("--protokoll", required=True)
    parser.add_argument("--pause", type=float, default=30.0)
    args = parser.parse_args()
    with open(args.datei, "rb") as f:
        inhalt = f.read()
    seite = b"<html><body>Keine Ergebnisdatei</body></html>"
    ende = b"Content-Length: %d\r\n\r\n" % len(inhalt) + inhalt
    feindlich = {
        "kopfzeile": b"HTTP/1.1 200 OK\r\nX-Lang: " + b"a" * (256 * 1024) + b"\r\n" + ende,
        "kopfzeilen": b"HTTP/1.1 200 OK\r\n" + b"X-Viele: %s\r\n" % (b"b" * 89) * 4000 + ende,
        "laengenwert": b"HTTP/1.1 200 OK\r\nContent-Length: value\r\n\r\n" + inhalt,
        "http09": inhalt,
        "muell": b"\x00\x01\x1b[31m\x7f garbage\r\n\r\n",
        "kopfabbruch": b"HTTP/1.1 200 OK\r\nContent-Le",
        "leer": b"",
        "langergrund": b"HTTP/1.1 404 " + b"\x1b[31m" + b"g" * 50000 + b"\r\nContent-Length: 0\r\n\r\n",
    }

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *_):
            pass

        def do_HEAD(self):
            self.antworten(kopf=True)

        def do_GET(self):
            self.antworten(kopf=False)

        def kopfzeilen(self, status, laenge=None, art="application/octet-stream", ort=None):
            self.send_response(status)
            self.send_header("Content-Type", art)
            if laenge is not None:
                self.send_header("Content-Length", str(laenge))
            else:
                self.send_header("Connection", "close")
                self.close_connection = True
            if ort:
                self.send_header("Location", ort)
            self.end_headers()

        def stueckweise(self):
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()

        def senden(self, kopf, status, daten, art="application/octet-stream"):
            self.kopfzeilen(status, len(daten), art)
            if not kopf:
                self.wfile.write(daten)

        def antworten(self, kopf):
            with open(args.protokoll, "a") as log:
                log.write(f"{self.command} {self.path}\n")
            if self.path.endswith("/"):
                return self.senden(kopf, 200, seite, "text/html")
            _, weg, name = self.path.split("/", 2)
            if weg in feindlich:
                self.wfile.write(feindlich[weg])
                self.close_connection = True
                return
            if weg == "zuruecksetzen":
                self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER,
                                           struct.pack("ii", 1, 0))
                self.connection.close()
                self.close_connection = True
                return
            if weg == "datei" or (kopf and weg in ("kurz", "ohnelaenge", "get404", "abgerissen",
                                                  "langsam", "endlos", "endlosstueckchen",
                                                  "tropfen", "stueckchen", "stueckmuell")):
                return self.senden(kopf, 200, inhalt)
            if weg == "gleich":
                return self.kopfzeilen(302, 0, ort=f"/datei/{name}")
            if weg == "anders":
                return self.kopfzeilen(302, 0, ort="/datei/Anders.zsf")
            if weg == "fehlt" or weg == "get404":
                return self.senden(kopf, 404, seite, "text/html")
            if weg == "html":
                return self.senden(kopf, 200, seite, "text/html")
            if weg == "zoegern":
                time.sleep(args.pause)
                return self.senden(kopf, 200, inhalt)
            if weg == "kurz":
                self.kopfzeilen(200, len(inhalt))
                self.wfile.write(inhalt[: len(inhalt) // 2])
            elif weg == "ohnelaenge":
                self.kopfzeilen(200)
                self.wfile.write(inhalt)
            elif weg == "abgerissen":
                self.kopfzeilen(200, len(inhalt))
            elif weg == "endlos":
                self.kopfzeilen(200)
                while True:
                    self.wfile.write(inhalt)
            elif weg == "stueckmuell":
                self.stueckweise()
                self.wfile.write(b"zz\r\n" + inhalt + b"\r\n0\r\n\r\n")
            elif weg == "endlosstueckchen":
                self.stueckweise()
                while True:
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(inhalt), inhalt))
            elif weg in ("tropfen", "stueckchen"):
                portion, takt, _ = name.split("/", 2)
                self.tropfen(inhalt, int(portion), int(takt) / 1000, weg == "stueckchen")
            elif weg == "langsam":
                self.kopfzeilen(200, len(inhalt))
                self.wfile.write(inhalt[:8192])
                self.wfile.flush()
                time.sleep(args.pause)
                self.wfile.write(inhalt[8192:])
            self.close_connection = True

        def tropfen(self, daten, portion, takt, stueckweise):
            if stueckweise:
                self.stueckweise()
            else:
                self.kopfzeilen(200, len(daten))

            def schreiben(teil):
                if stueckweise and teil:
                    teil = b"%x\r\n%s\r\n" % (len(teil), teil)
                self.wfile.write(teil)
                self.wfile.flush()

            ende = time.monotonic() + args.pause
            while daten and time.monotonic() < ende:
                schreiben(daten[:portion])
                daten = daten[portion:]
                time.sleep(takt)
            schreiben(daten)
            if stueckweise:
                self.wfile.write(b"0\r\n\r\n")

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

        def handle_error(self, *_):
            pass  # a client that hangs up midway is part of the tests

    server = Server(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
