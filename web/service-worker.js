// Keeps the game on the device: the page and the content up to the title at the install, each
// further scene's package as it is fetched. A second visit, or play with the network off, loads
// nothing from the server. scripts/web.sh writes the version and the list.
"use strict";
const kCache = "icecream-@VERSION@";
const kFiles = @FILES@;

async function install() {
  const cache = await caches.open(kCache);
  await cache.addAll(kFiles);
  const listing = await (await cache.match("content/packages.json")).json();
  await cache.addAll(listing.keep.map((file) => "content/" + file));
}

self.addEventListener("install", (event) => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("icecream-") && n !== kCache)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's options ride in its query; the file is the same.
  event.respondWith(caches.match(request, { ignoreSearch: true }).then((kept) => {
    if (kept) return kept;
    return fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(kCache).then((cache) => cache.put(request, copy));
      }
      return response;
    });
  }));
});
