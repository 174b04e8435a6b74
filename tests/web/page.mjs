// Plays the browser build in headless Chromium, driven over its DevTools protocol: a local
// server for the built page, one browser with its own profile, and a tab whose console the
// test reads and whose screen it touches. Needs node's WebSocket (--experimental-websocket).
import { spawn } from "node:child_process";
import { createReadStream, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, sep } from "node:path";
import { gzipSync } from "node:zlib";

const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".svg": "image/svg+xml", ".data": "application/octet-stream",
};

// What a static host compresses on the way (the content packages come gzipped already).
const kCompressed = new Set([".html", ".js", ".wasm", ".json", ".webmanifest", ".svg"]);

// Serves `root` on 127.0.0.1 at a free port, compressing as a static host does; counts the
// bytes it sends.
export async function serve(root) {
  const stats = { bytes: 0, requests: [] };
  const gzipped = new Map();  // file -> its gzip, made once
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(normalize(root) + sep)) { res.writeHead(403).end(); return; }
    let info;
    try { info = statSync(file); } catch { res.writeHead(404).end(); return; }
    // As a static host does: a copy the browser holds is revalidated, not sent again.
    const modified = new Date(Math.floor(info.mtimeMs / 1000) * 1000);
    const since = Date.parse(req.headers["if-modified-since"] ?? "");
    if (!Number.isNaN(since) && since >= modified.getTime()) {
      res.writeHead(304).end();
      return;
    }
    stats.requests.push(path);
    const headers = { "Content-Type": kTypes[extname(file)] || "application/octet-stream",
                      "Last-Modified": modified.toUTCString(), "Cache-Control": "no-cache" };
    if (kCompressed.has(extname(file)) && /\bgzip\b/.test(req.headers["accept-encoding"] ?? "")) {
      if (!gzipped.has(file)) gzipped.set(file, gzipSync(readFileSync(file)));
      const body = gzipped.get(file);
      stats.bytes += body.length;
      res.writeHead(200, { ...headers, "Content-Encoding": "gzip", "Content-Length": body.length,
                           "Vary": "Accept-Encoding" });
      res.end(body);
      return;
    }
    stats.bytes += info.size;
    res.writeHead(200, { ...headers, "Content-Length": info.size });
    createReadStream(file).pipe(res);
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return { url: `http://127.0.0.1:${server.address().port}/`, stats,
           // Also ends the browser's kept-alive connections: a closed server serves nothing.
           close: () => new Promise((done) => { server.close(() => done());
                                                 server.closeAllConnections(); }) };
}

// One headless Chromium, its DevTools connection, and one tab attached to it.
export class Browser {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), "icecream-chromium-"));
    // Chromium ends with this test however the test ends (setpriv: the parent's death kills
    // it), and in a process group of its own, so that its helpers can be ended with it.
    const proc = spawn("setpriv", ["--pdeathsig", "KILL", "chromium",
      "--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--autoplay-policy=no-user-gesture-required", "--no-first-run",
      "--remote-debugging-port=0", `--user-data-dir=${profile}`, "about:blank",
    ], { stdio: ["ignore", "ignore", "pipe"], detached: true });
    const cutShort = () => {
      try { process.kill(-proc.pid, "SIGKILL"); } catch { /* gone already */ }
      rmSync(profile, { recursive: true, force: true });
    };
    process.once("exit", cutShort);
    const address = await new Promise((found, fail) => {
      let text = "";
      proc.stderr.on("data", (chunk) => {
        text += chunk;
        const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
        if (m) found(m[1]);
      });
      proc.on("exit", (code) => fail(new Error(`chromium ended (${code}): ${text}`)));
    });
    const browser = new Browser(proc, profile, new WebSocket(address), cutShort);
    await new Promise((open, fail) => {
      browser.socket.onopen = open;
      browser.socket.onerror = () => fail(new Error("no DevTools connection"));
    });
    return browser;
  }

  constructor(proc, profile, socket, cutShort) {
    this.proc = proc;
    this.cutShort = cutShort;
    this.profile = profile;
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    socket.onmessage = (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this.pending.has(message.id)) {
        const { done, fail } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) fail(new Error(JSON.stringify(message.error)));
        else done(message.result);
      } else if (message.method) {
        for (const listen of this.listeners) listen(message);
      }
    };
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((done, fail) => this.pending.set(id, { done, fail }));
  }

  // A new tab on about:blank, with its console and network watched.
  async newTab() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const tab = new Tab(this, sessionId);
    this.listeners.push((m) => { if (m.sessionId === sessionId) tab.onEvent(m); });
    await tab.send("Runtime.enable");
    await tab.send("Page.enable");
    await tab.send("Network.enable");
    await tab.send("Emulation.setDeviceMetricsOverride",
                   { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false });
    return tab;
  }

  // The processes of this browser (those started with its profile), with their command lines.
  profileProcesses() {
    const found = [];
    for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
      try {
        const command = readFileSync(`/proc/${pid}/cmdline`, "utf8");
        if (command.includes(this.profile)) found.push({ pid, command });
      } catch { /* gone meanwhile */ }
    }
    return found;
  }

  // Resident memory of this browser's page processes, in bytes.
  rendererMemory() {
    let total = 0;
    for (const { pid, command } of this.profileProcesses()) {
      if (!command.includes("--type=renderer")) continue;
      try {
        const rss = readFileSync(`/proc/${pid}/status`, "utf8").match(/^VmRSS:\s+(\d+) kB/m);
        if (rss) total += Number(rss[1]) * 1024;
      } catch { /* gone meanwhile */ }
    }
    return total;
  }

  async close() {
    this.socket.close();
    if (this.proc.exitCode === null && this.proc.signalCode === null) {
      const ended = new Promise((done) => this.proc.once("exit", done));
      this.proc.kill();
      await ended;
    }
    // Its helper processes may still be leaving files there: wait until they are gone, and
    // end those that stay.
    for (let i = 0; i < 100 && this.profileProcesses().length > 0; ++i)
      await new Promise((done) => setTimeout(done, 100));
    for (const { pid } of this.profileProcesses()) {
      try { process.kill(Number(pid), "SIGKILL"); } catch { /* gone meanwhile */ }
    }
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 30, retryDelay: 100 });
    process.off("exit", this.cutShort);
  }
}

class Tab {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.lines = [];
    this.waiters = [];
    this.transferred = 0;
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  onEvent(message) {
    if (message.method === "Runtime.consoleAPICalled") {
      const text = message.params.args.map((a) => a.value ?? a.description ?? "").join(" ");
      for (const line of text.split("\n")) this.addLine(line);
    } else if (message.method === "Runtime.exceptionThrown") {
      this.addLine("exception: " + message.params.exceptionDetails.text + " " +
                   (message.params.exceptionDetails.exception?.description ?? ""));
    } else if (message.method === "Network.loadingFinished") {
      this.transferred += message.params.encodedDataLength;
    }
  }

  addLine(line) {
    this.lines.push(line);
    if (process.env.ICECREAM_WEB_VERBOSE) console.log("page: " + line);
    this.waiters = this.waiters.filter((w) => !(w.test(line) && (w.done(line), true)));
  }

  // The first console line (past or future) matching `pattern`, within `seconds`.
  waitForLine(pattern, seconds) {
    const seen = this.lines.find((l) => pattern.test(l));
    if (seen !== undefined) return Promise.resolve(seen);
    return new Promise((done, fail) => {
      const timer = setTimeout(() => fail(new Error(
          `no line like ${pattern} within ${seconds} s; the page said:\n` +
          this.lines.slice(-30).join("\n"))), seconds * 1000);
      this.waiters.push({ test: (l) => pattern.test(l),
                          done: (l) => { clearTimeout(timer); done(l); } });
    });
  }

  async navigate(url) {
    this.lines = [];
    await this.send("Page.navigate", { url });
  }

  async reload() {
    this.lines = [];
    await this.send("Page.reload", { ignoreCache: false });
  }

  async evaluate(expression) {
    const { result } = await this.send("Runtime.evaluate",
                                       { expression, awaitPromise: true, returnByValue: true });
    return result.value;
  }

  // A finger down and up at a point of the page, as a child taps.
  async tap(x, y) {
    const point = [{ x, y, id: 0, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
    await new Promise((r) => setTimeout(r, 80));
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
}
