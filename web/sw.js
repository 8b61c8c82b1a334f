// SPDX-License-Identifier: MIT
// The page's service worker: the first visit keeps the whole site in a cache named after this
// build, so the game opens again without a network; a new build (a new name) fills its own cache
// and, once it takes over, drops the old ones.
'use strict';
const kCache = 'wander-@WANDER_VERSION@';
const kFiles = [@WANDER_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles))
                    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                    .then((names) => Promise.all(names.filter((n) => n.startsWith('wander-') && n !== kCache)
                                                      .map((n) => caches.delete(n))))
                    .then(() => self.clients.claim()));
});

// The site's own files come from the cache (the page itself for any address of the folder, a
// replay in its fragment included); anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!kFiles.includes(name)) return;
  event.respondWith(caches.open(kCache).then((cache) => cache.match(name))
                      .then((cached) => cached || fetch(request)));
});
