// The service worker: keeps one build of the café for offline play. Installing a build
// stores its files (the page fetches them as name?v=BUILD); a new build served replaces
// this script, stores its own files, takes over at once and drops the old build's. The
// page itself is asked of the network first, so a player online always gets the build
// being served, and from the store when the network does not answer.
'use strict';
const build = '@BRIMVALE_BUILD@';
const store = 'brimvale-' + build;
const files = ['./', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png',
  'brimvale.js?v=' + build, 'brimvale.wasm?v=' + build, 'brimvale.data?v=' + build];
// A phone on a bad line: the stored page rather than a long wait.
const pageWaitMs = 4000;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(store).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('brimvale-') && n !== store).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

function fromNetworkFirst(request) {
  return new Promise((resolve) => {
    let answered = false;
    const fallBack = () => {
      if (answered) return;
      answered = true;
      resolve(caches.match('./', { cacheName: store }).then((stored) => stored || fetch(request)));
    };
    const timer = setTimeout(fallBack, pageWaitMs);
    fetch(request).then((response) => {
      clearTimeout(timer);
      if (answered) return;
      if (!response.ok) { fallBack(); return; }
      answered = true;
      const copy = response.clone();
      caches.open(store).then((cache) => cache.put('./', copy));
      resolve(response);
    }, () => { clearTimeout(timer); fallBack(); });
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fromNetworkFirst(request));
    return;
  }
  event.respondWith(caches.match(request, { cacheName: store }).then((stored) => stored || fetch(request)));
});
