// Keeps the site on the device, one whole version at a time, named by the build's content. It answers only for
// the files of its own version under its own folder; anything else, other sites and the game's save among
// them, it leaves alone. A version is used only once every file is stored and has proved to be the one that
// the build measured; until then, and whenever the stored one is found damaged, the network answers.

const BUILD = /* build */ { version: "", files: {} };
const CACHE = `parlow-${BUILD.version}`;
const WHOLE = new URL("whole", registration.scope); // stored last: without it the version is not used
const folder = new URL(registration.scope).pathname;

function nameOf(request) {
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin || !url.pathname.startsWith(folder)) return undefined;
  const name = url.pathname.slice(folder.length) || "index.html";
  return Object.hasOwn(BUILD.files, name) ? name : undefined;
}

async function measures(bytes, { size, sha256 }) {
  if (bytes.byteLength !== size) return false;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, byte => byte.toString(16).padStart(2, "0")).join("") === sha256;
}

// Stores every file that is not yet stored as the build measured it: a first visit's page has stored its own
// downloads already. Fails, and keeps nothing, if any file cannot be had whole.
async function fill() {
  const cache = await caches.open(CACHE);
  try {
    await cache.delete(WHOLE);
    await Promise.all(
      Object.entries(BUILD.files).map(async ([name, measure]) => {
        const url = new URL(name, registration.scope);
        const stored = await cache.match(url);
        if (stored && (await measures(await stored.arrayBuffer(), measure))) return;
        const response = await fetch(url, { cache: "no-cache" });
        const bytes = response.ok ? await response.arrayBuffer() : new ArrayBuffer(0);
        if (!(await measures(bytes, measure))) throw new Error(`${name} did not arrive whole`);
        const type = response.headers.get("content-type");
        await cache.put(url, new Response(bytes, { headers: type ? { "content-type": type } : {} }));
      }),
    );
    await cache.put(WHOLE, new Response(BUILD.version));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

// Whether the stored version is whole: checked at each launch, since a browser may clear parts of its store.
let checked;
async function whole() {
  const cache = await caches.open(CACHE);
  if (!(await cache.match(WHOLE))) return false;
  for (const [name, { size }] of Object.entries(BUILD.files)) {
    const stored = await cache.match(new URL(name, registration.scope));
    if (!stored || (await stored.blob()).size !== size) return false;
  }
  return true;
}

// The network answers while the version is stored again.
function mend(event) {
  checked = Promise.resolve(false);
  event.waitUntil(fill().then(() => (checked = undefined), () => {}));
}

addEventListener("install", event => event.waitUntil(fill()));

addEventListener("activate", event =>
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) if (name.startsWith("parlow-") && name !== CACHE) await caches.delete(name);
      await clients.claim();
    })(),
  ),
);

addEventListener("message", event => {
  if (event.data === "take over") skipWaiting();
  if (event.data === "damaged") mend(event);
});

addEventListener("fetch", event => {
  const name = nameOf(event.request);
  if (!name) return;
  if (event.request.mode === "navigate" || !checked) checked = whole();
  event.respondWith(
    (async () => {
      if (await checked) {
        const stored = await caches.match(new URL(name, registration.scope), { cacheName: CACHE });
        if (stored) return stored;
      }
      if (event.request.mode === "navigate") mend(event);
      return fetch(event.request);
    })(),
  );
});
