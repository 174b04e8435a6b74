// The browser build's figures, in headless Chromium from a local server that compresses as a
// static host does:
//   node --experimental-websocket bench/web_page.mjs [BUILT_PAGE_DIR]   (default build/web)
// Time from navigation to the splash (its scene loads right before its first frame) and to
// the title, bytes sent to the title, then the bytes each stage adds when first entered
// (its packages; what came before is kept by the service worker), the program's size, then
// the bot on Stage5: main-thread time a frame at its busiest (from Chromium's task time over
// 5 s windows) and the most memory resident in the browser's page processes there, beside
// what a blank browser's hold.
import { readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { Browser, serve } from "../tests/web/page.mjs";

const root = process.argv[2] ?? "build/web";
const sleep = (seconds) => new Promise((r) => setTimeout(r, seconds * 1000));
const mb = (bytes) => (bytes / 1e6).toFixed(1) + " MB";

for (const file of ["icecream.wasm", "icecream.js"]) {
  const path = join(root, file);
  const gzipped = gzipSync(readFileSync(path)).length;
  console.log(`${file}: ${mb(statSync(path).size)} (gzip ${mb(gzipped)})`);
}
const listing = JSON.parse(readFileSync(join(root, "content", "packages.json"), "utf8"));
for (const [name, pack] of Object.entries(listing.packages)) {
  const sent = statSync(join(root, "content", pack.file)).size;
  console.log(`package ${name}: ${mb(pack.size)} (sent gzipped: ${mb(sent)})`);
}

const server = await serve(root);

// To the title, then the bytes each stage adds as it is first entered.
async function download() {
  const browser = await Browser.launch();
  try {
    const tab = await browser.newTab();
    const started = Date.now();
    await tab.navigate(server.url + "?trace");
    await tab.waitForLine(/^scene Splash$/, 120);
    console.log(`navigation to the splash: ${((Date.now() - started) / 1000).toFixed(2)} s`);
    await tab.waitForLine(/^scene StageSelectScene$/, 120);
    console.log(`navigation to the title: ${((Date.now() - started) / 1000).toFixed(2)} s, ` +
                `${mb(server.stats.bytes)} sent`);
    for (let stage = 1; stage <= 5; ++stage) {
      const before = server.stats.bytes;
      await tab.navigate(server.url + `?autoplay&scene=Stage${stage}&seed=3&trace`);
      await tab.waitForLine(new RegExp(`^scene Stage${stage}$`), 120);
      console.log(`Stage${stage}: ${mb(server.stats.bytes - before)} more`);
    }
  } finally {
    await browser.close();
  }
}

// In a browser of its own, the title then the bot on Stage5. The browser's own pages (blank
// tabs, its address bar's popups) hold much of the memory: their share is told apart.
async function stage5() {
  const browser = await Browser.launch();
  try {
    const play = await browser.newTab();
    await sleep(5);
    const blank = browser.rendererMemory();
    await play.navigate(server.url + "?trace");
    await play.waitForLine(/^scene StageSelectScene$/, 120);
    await play.send("Performance.enable");
    await play.navigate(server.url + "?autoplay&scene=Stage5&seed=3&trace");
    await play.waitForLine(/^scene Stage5$/, 120);
    await play.evaluate(`window.benchFrames = 0;
      (function count() { window.benchFrames++; requestAnimationFrame(count); })(); true`);
    let busiest = 0, memory = 0;
    const metric = (all, name) => all.metrics.find((m) => m.name === name).value;
    for (let window = 0; window < 8; ++window) {
      const before = await play.send("Performance.getMetrics");
      const framesBefore = await play.evaluate("window.benchFrames");
      await sleep(5);
      const after = await play.send("Performance.getMetrics");
      const frames = (await play.evaluate("window.benchFrames")) - framesBefore;
      if (frames <= 0) break;
      const perFrame = (metric(after, "TaskDuration") - metric(before, "TaskDuration")) / frames;
      busiest = Math.max(busiest, perFrame);
      memory = Math.max(memory, browser.rendererMemory());
      if (play.lines.some((l) => /^Stage5: customers served /.test(l))) break;
    }
    const heap = await play.evaluate("HEAP8.length");
    console.log(`Stage5, busiest 5 s: ${(busiest * 1000).toFixed(2)} ms main thread a frame`);
    console.log(`Stage5, memory: ${mb(memory)} resident in the page's processes, ` +
                `${mb(memory - blank)} over the blank browser's ${mb(blank)}; ` +
                `the program's heap ${mb(heap)}`);
  } finally {
    await browser.close();
  }
}

try {
  await download();
  await stage5();
} finally {
  await server.close();
}
