// The browser build played in headless Chromium:
//   node --experimental-websocket page_test.mjs BUILT_PAGE_DIR CASE
// CASE autoplay: the bot plays Stage1 from the address's options to its clear; then a
//   reload finds the settings it saved.
// CASE touch: the bundled portal page speaks to the game from its frame (and only it), then a
//   finger starts the game from the title to the map, two steps back
//   in the page's history end it as the back key does; then, with the server gone, a second
//   visit reaches the map from what the service worker kept.
// CASE content: the content comes as the player goes: the splash's first frame with only the
//   splash's package, the title with no shop's or stage's, and a stage's package once a finger
//   opens its store on the map.
import { Browser, serve } from "./page.mjs";

const [root, which] = process.argv.slice(2);
const sleep = (seconds) => new Promise((r) => setTimeout(r, seconds * 1000));

// The title's start button on the 1280 x 720 page (bottom centre, 250 reference pixels up).
const kStartButton = [640, 720 - 250 * 720 / 1080];
// The first store, in the middle of the map where a new player's map opens.
const kFirstStore = [640, 480];

async function startByTouch(tab) {
  await tab.waitForLine(/^scene StageSelectScene$/, 60);
  await sleep(2.5);  // the title's buttons wait a second
  if (tab.lines.includes("phase PlaySceneInstance")) throw new Error("the map came untouched");
  await tab.tap(...kStartButton);
  await tab.waitForLine(/^phase PlaySceneInstance$/, 20);
}

// The content packages the server has sent so far, by name (content/NAME-HASH.data.gz).
const packagesSent = (server) => server.stats.requests
    .map((path) => path.match(/^\/content\/([a-z0-9]+)-[0-9a-f]+\.data\.gz$/)?.[1])
    .filter(Boolean);

function expectPackages(server, when, expected) {
  const sent = [...new Set(packagesSent(server))].sort();
  if (sent.join(" ") !== [...expected].sort().join(" "))
    throw new Error(`${when} the server sent the packages [${sent}], not [${expected}]`);
}

const settingsText = (tab) =>
  tab.evaluate(`(() => { try { return FS.readFile("/data/settings.json", {encoding: "utf8"}); }
                         catch (e) { return ""; } })()`);

const cases = {
  async autoplay(tab, server) {
    await tab.navigate(server.url + "?autoplay&scene=Stage1&seed=3");
    const summary = await tab.waitForLine(/^Stage1: customers served /, 600);
    const status = await tab.waitForLine(/^icecream: exit status \d+$/, 30);
    if (!status.endsWith(" 0")) throw new Error(`the bot failed: ${summary} / ${status}`);
    console.log(summary);
    const saved = await settingsText(tab);
    if (!saved) throw new Error("the stage saved no settings");
    await sleep(1);  // the copy to IndexedDB is asynchronous
    await tab.navigate(server.url + "?trace");
    await tab.waitForLine(/^scene Splash$/, 60);
    const read = await settingsText(tab);
    if (read !== saved) throw new Error(`after a reload the settings are\n${read}\nnot\n${saved}`);
  },

  async touch(tab, server) {
    await tab.navigate(server.url + "?trace");
    // The portal page shows in its frame; what it says reaches the game, and nothing else
    // posted to the game's page does.
    await tab.waitForLine(/loading the portal page/, 60);
    await tab.evaluate(`window.postMessage('{"key":"forged","value":"1"}', "*"); true`);
    await tab.waitForLine(/SetKelvanoState : BANNER/, 20);
    await startByTouch(tab);
    const forged = tab.lines.find((l) => l.includes("forged"));
    if (forged) throw new Error(`a message from outside the portal's frame was taken: ${forged}`);
    if (tab.lines.some((l) => l.includes("did not answer")))
      throw new Error("the portal page never spoke to the game");
    // The device's back gesture is the back key: twice on the map ends the game.
    await sleep(1);
    await tab.evaluate("history.back(); true");
    await sleep(0.5);
    if (tab.lines.some((l) => /^icecream: exit status/.test(l)))
      throw new Error("one step back ended the game");
    await tab.evaluate("history.back(); true");
    const ended = await tab.waitForLine(/^icecream: exit status \d+$/, 10);
    if (!ended.endsWith(" 0")) throw new Error(`the game ended with ${ended}`);
    console.log(`first visit: ${(server.stats.bytes / 1e6).toFixed(1)} MB served to the map`);
    await tab.evaluate(`navigator.serviceWorker.ready.then(() => true)`);
    // Kept once the worker's install (which fetches everything) is over.
    await tab.evaluate(`new Promise((done) => {
      const check = () => navigator.serviceWorker.controller ? done(true) : setTimeout(check, 200);
      check(); })`);
    await server.close();
    await tab.navigate(server.url + "?trace");
    await startByTouch(tab);
  },
};

cases.content = async function (tab, server) {
  await tab.navigate(server.url + "?trace");
  await tab.waitForLine(/^scene Splash$/, 60);
  expectPackages(server, "at the splash's first frame", ["splash"]);
  await startByTouch(tab);
  expectPackages(server, "on the map", ["splash", "title"]);
  console.log(`to the map: ${(server.stats.bytes / 1e6).toFixed(1)} MB sent`);
  const before = server.stats.bytes;
  await sleep(1);
  await tab.tap(...kFirstStore);
  await tab.waitForLine(/^scene Stage1$/, 30);
  expectPackages(server, "in the first stage", ["splash", "title", "shop", "stage1"]);
  console.log(`into Stage1: ${((server.stats.bytes - before) / 1e6).toFixed(1)} MB more`);
};

if (!root || !cases[which]) {
  console.error(`usage: page_test.mjs BUILT_PAGE_DIR (${Object.keys(cases).join("|")})`);
  process.exit(2);
}
// However a case hangs, it ends within this, and its browser with it.
const kCaseSeconds = 900;
setTimeout(() => {
  console.error(`FAIL ${which}: not over within ${kCaseSeconds} s`);
  process.exit(1);
}, kCaseSeconds * 1000).unref();
const server = await serve(root);
const browser = await Browser.launch();
let failed = false;
try {
  await cases[which](await browser.newTab(), server);
} catch (e) {
  console.error(`FAIL ${which}: ${e.message}`);
  failed = true;
} finally {
  await browser.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
