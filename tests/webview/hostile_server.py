#!/usr/bin/python3
"""A portal server on 127.0.0.1 for the web-view tests: the bundled page under /sdk3/, and
what a hostile page would use. The same server is another origin as http://localhost:PORT.
Prints its port, then appends every path it is asked for to the request log."""
import http.server
import os
import sys

portal, request_log = sys.argv[1], sys.argv[2]

FRAME = b"""<!doctype html><script>
const say = (value) => JSON.stringify({key: "nic", value: value});
try { window.webkit.messageHandlers.kelvano.postMessage(say("framed")); } catch (e) {}
try { top.document.dispatchEvent(new CustomEvent("icecream-bridge", {detail: say("framed")})); } catch (e) {}
try { top.webkit.messageHandlers.kelvano.postMessage(say("framed")); } catch (e) {}
top.postMessage(say("framed"), "*");
</script>"""

ELSEWHERE = b"""<!doctype html><script>
const say = (value) => JSON.stringify({key: "nic", value: value});
for (let i = 0; i < 20; ++i)
  setTimeout(() => window.webkit.messageHandlers.kelvano.postMessage(say("elsewhere")), i * 50);
</script>"""


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send(self, body, kind, extra=()):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?")[0]
        with open(request_log, "a") as log:
            log.write(path + "\n")
        if path == "/frame":
            return self.send(FRAME, "text/html")
        if path == "/elsewhere":
            return self.send(ELSEWHERE, "text/html")
        if path == "/download":
            return self.send(b"downloaded-by-the-page\n", "text/plain",
                             [("Content-Disposition", 'attachment; filename="note.txt"')])
        if path.startswith("/sdk3/"):
            name = path[len("/sdk3/"):] or "index"
            if "." not in name:
                name += ".html"
            file = os.path.join(portal, "sdk3", os.path.basename(name))
            if os.path.isfile(file):
                kinds = {".html": "text/html", ".js": "text/javascript", ".css": "text/css"}
                with open(file, "rb") as f:
                    return self.send(f.read(), kinds.get(os.path.splitext(file)[1], "text/plain"))
        self.send_error(404)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
