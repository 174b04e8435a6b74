// Fetches the game's content scene by scene into the page's file system. scripts/web.sh writes
// content/packages.json: which packages each scene needs, and each package's files (a gzip of
// the files laid end to end). The program asks before it loads a scene
// (Module.icecreamContent.ready) and keeps the running scene until the answer is yes.
"use strict";
Module.icecreamContent = (function () {
  const kRetryMs = 5000;  // after a failed fetch (offline, a server error), ask the network again
  let manifest = null;
  const state = new Map();  // package name -> "fetching" | "ready" | the time its fetch failed

  function packagesOf(scene) {
    // A scene the table does not name (a developer's test scene) gets everything.
    return manifest.scenes[scene] || Object.keys(manifest.packages);
  }

  function makeFolders(path) {
    let folder = "";
    for (const part of path.split("/").slice(1, -1)) {
      folder += "/" + part;
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    }
  }

  async function fetchPackage(name) {
    const pack = manifest.packages[name];
    const response = await fetch("content/" + pack.file);
    if (!response.ok) throw new Error(`${pack.file}: the server answered ${response.status}`);
    const unpacked = response.body.pipeThrough(new DecompressionStream("gzip"));
    const bytes = new Uint8Array(await new Response(unpacked).arrayBuffer());
    if (bytes.length !== pack.size)
      throw new Error(`${pack.file}: ${bytes.length} bytes unpacked, not ${pack.size}`);
    // Each file keeps its part of the one buffer (canOwn): the content is held once.
    for (const [path, offset, size] of pack.files) {
      makeFolders(path);
      const stream = FS.open(path, "w");
      FS.write(stream, bytes, offset, size, 0, true);
      FS.close(stream);
    }
    console.log(`content: ${name} in (${pack.files.length} files)`);
  }

  function load(name) {
    state.set(name, "fetching");
    return fetchPackage(name).then(() => { state.set(name, "ready"); }, (error) => {
      console.error(`icecream: the content package ${name} could not be fetched: ${error.message}`);
      state.set(name, performance.now());
      throw error;
    });
  }

  return {
    // Before the program starts: the table, then what the first scene needs.
    async start(firstScene) {
      const response = await fetch("content/packages.json");
      if (!response.ok)
        throw new Error(`content/packages.json: the server answered ${response.status}`);
      manifest = await response.json();
      await Promise.all(packagesOf(firstScene).map(load));
    },

    // Whether every package `scene` needs is in; starts the fetches of those that are not.
    ready(scene) {
      let all = true;
      for (const name of packagesOf(scene)) {
        const now = state.get(name);
        if (now === "ready") continue;
        all = false;
        if (now === "fetching" || (typeof now === "number" && performance.now() - now < kRetryMs))
          continue;
        load(name).catch(() => {});
      }
      return all;
    },
  };
})();
