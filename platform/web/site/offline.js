// The page's side of keeping the site on the device (sw.js is the other). A version is kept whole or not at
// all, and one that was fetched in the background takes over at the start of a later launch, before anything
// of the old one runs. Storage that is refused, full or blocked only costs the offline start.

const CHECK_MS = 300; // that a launch waits to hear of a new version
const INSTALL_MS = 2000; // and for a new version to be stored whole, before it plays on with the old

const within = (ms, promise) => Promise.race([promise, new Promise(resolve => setTimeout(resolve, ms))]);
const UNKEPT = "the browser may clear the saved progress: it did not agree to keep it";
const said = new Set();
const sayOnce = line => said.has(line) || (said.add(line), console.warn(line));

function installed(worker) {
  return new Promise(resolve => {
    const check = () => {
      if (worker.state === "installed" || worker.state === "activated") resolve(worker);
      if (worker.state === "redundant") resolve(undefined);
    };
    worker.addEventListener("statechange", check);
    check();
  });
}

// Resolves when the page may load the game; reloads instead if a newer version is ready to take over.
export async function settle() {
  const registration = await navigator.serviceWorker?.getRegistration().catch(() => undefined);
  if (!registration?.active) return;
  if (!registration.waiting) {
    const heard = await within(CHECK_MS, registration.update().then(() => true, () => false));
    if (heard && registration.installing) await within(INSTALL_MS, installed(registration.installing));
  }
  const waiting = registration.waiting;
  if (!waiting || !navigator.serviceWorker.controller) return;
  const changed = new Promise(resolve => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
  waiting.postMessage("take over");
  await changed;
  location.reload();
  await new Promise(() => {}); // the game of this version never starts
}

// On a first visit the page's own downloads go into the store, so that the service worker need not fetch them
// again. What the store already holds came from it.
export function keep(version, name, bytes) {
  if (!version || navigator.serviceWorker?.controller || !globalThis.caches) return;
  caches
    .open(`parlow-${version}`)
    .then(cache => cache.put(new URL(name, location), new Response(bytes)))
    .catch(() => sayOnce("the site cannot be kept on this device: its storage is blocked or full"));
}

// Once the game has all that it needs, the service worker stores the rest of the version.
export function register() {
  navigator.serviceWorker
    ?.register("sw.js", { updateViaCache: "none" })
    .catch(() => sayOnce("the site cannot be kept on this device: its service worker did not start"));
}

// Progress that a browser may clear after some days unused is kept for good where the browser agrees.
export function persist() {
  const storage = navigator.storage;
  if (!storage?.persist) return;
  storage
    .persisted()
    .then(kept => kept || storage.persist())
    .then(kept => kept || sayOnce(UNKEPT))
    .catch(() => sayOnce(UNKEPT));
}

// A download that the game found damaged must not come from the store again: the service worker stores the
// version anew, and the network answers meanwhile.
export function distrust() {
  navigator.serviceWorker?.controller?.postMessage("damaged");
}
