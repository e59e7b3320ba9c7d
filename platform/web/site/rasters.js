// Pictures rasterised for the canvas, the most recently used kept within a budget.
// A raster is [picture, x, y, viewWidth, viewHeight, width, height].

import { drawPicture } from "./vectors.js";

// Well below what Safari on a phone allows all canvases together.
const BUDGET_BYTES = 160 * 2 ** 20;
// Drawing ahead takes about this many pixels at a time.
const BATCH_PIXELS = 2 ** 20;
// Workers that draw pictures side by side, leaving a core to the page.
const DRAWERS = Math.max(1, Math.min(3, (navigator.hardwareConcurrency || 2) - 1));

const bytesOf = raster => 4 * raster[5] * raster[6];

// Lets the browser handle what waits, such as a touch, before going on.
const nextTask = () => new Promise(resolve => {
  const channel = new MessageChannel();
  channel.port1.onmessage = resolve;
  channel.port2.postMessage(undefined);
});

// Rasters are looked up many times a frame, each by the same array, so their keys and drafts are kept.
const keys = new WeakMap();
const drafts = new WeakMap();
const remembered = (map, raster, make) => map.get(raster) ?? map.set(raster, make()).get(raster);
const keyOf = raster => remembered(keys, raster, () => raster.join());

// A dense screen first gets a large picture at half its resolution, which takes a quarter of the time and
// memory, so that all pages around can be kept. The sharp one follows within moments.
export function draftOf(raster) {
  if (devicePixelRatio < 2 || bytesOf(raster) < 2 ** 20) return raster;
  return remembered(drafts, raster, () => [...raster.slice(0, 5), Math.ceil(raster[5] / 2), Math.ceil(raster[6] / 2)]);
}

export function makeCanvas(width, height) {
  return Object.assign(document.createElement("canvas"), { width, height });
}

// The first of the rasters, about BATCH_PIXELS of them, and at least one.
export function firstBatch(rasters) {
  let pixels = 0;
  return rasters.filter((raster, index) => (pixels += raster[5] * raster[6]) <= BATCH_PIXELS || index === 0);
}

// The worker that draws pictures, one request at a time.
class Drawer {
  static start() {
    if (typeof OffscreenCanvas !== "function" || typeof Worker !== "function") return undefined;
    try {
      return new Drawer(new Worker(new URL("./drawer.js", import.meta.url), { type: "module" }));
    } catch {
      return undefined;
    }
  }

  constructor(worker) {
    this.answers = []; // of the requests in flight, in order
    worker.onmessage = ({ data }) => this.answers.shift()(data);
    // A worker that cannot start fails all that it was asked, and all that it will be.
    worker.onerror = event => {
      this.failed = event.message || "the worker did not start";
      for (const answer of this.answers.splice(0)) answer({ failed: this.failed });
    };
    this.worker = worker;
  }

  draw(svg, width, height) {
    return new Promise(resolve => {
      if (this.failed) return resolve({ failed: this.failed });
      this.answers.push(resolve);
      this.worker.postMessage({ svg, width, height });
    });
  }
}

// Gives back the memory of an image or canvas.
const free = pixels => (pixels.close ? pixels.close() : Object.assign(pixels, { width: 0, height: 0 }));

export class Rasters {
  constructor(svgOf) {
    this.svgOf = svgOf;
    this.entries = new Map(); // least recently used first
    this.bytes = 0;
    this.jobs = []; // rasters to draw, the next first
    this.drawers = Array.from({ length: DRAWERS }, () => Drawer.start());
    this.working = new Set(); // the drawers at work, by their place
  }

  // Those of the list that fit into the budget together, in its order.
  static affordable(rasters) {
    let left = BUDGET_BYTES;
    const unique = new Map(rasters.map(raster => [keyOf(raster), raster]));
    return [...unique.values()].filter(raster => bytesOf(raster) <= left && (left -= bytesOf(raster)) >= 0);
  }

  // Marks the raster as just used. Answers with its entry, if it has one.
  touch(raster) {
    const key = keyOf(raster);
    const entry = this.entries.get(key);
    if (this.entries.delete(key)) this.entries.set(key, entry);
    return entry;
  }

  // Its pixels, if they are there.
  ready(raster) {
    return this.touch(raster)?.pixels;
  }

  // Resolves when all of them are ready. Those not asked for before are drawn one at a time by each drawer, each
  // in a task of its own, the `urgent` before the others.
  load(rasters, urgent = false) {
    const waits = [];
    const jobs = [];
    for (const raster of new Map(rasters.map(raster => [keyOf(raster), raster])).values()) {
      const known = this.touch(raster);
      if (known) {
        waits.push(known.loaded);
        continue;
      }
      const entry = { bytes: bytesOf(raster) };
      entry.loaded = new Promise(resolve => jobs.push({ raster, done: pixels => resolve((entry.pixels = pixels)) }));
      this.entries.set(keyOf(raster), entry);
      this.bytes += entry.bytes;
      waits.push(entry.loaded);
    }
    if (urgent) this.jobs.unshift(...jobs);
    else this.jobs.push(...jobs);
    // Idle drawers start on the jobs, one to a job; those at work go on to them when they are done. Without
    // workers, the page draws them on its own, in the place of the first.
    for (let at = 0, unclaimed = this.jobs.length; at < this.drawers.length && unclaimed > 0; ++at) {
      if (this.working.has(at) || (at > 0 && !this.drawers[at])) continue;
      --unclaimed;
      this.working.add(at);
      this.work(at).finally(() => this.working.delete(at));
    }
    return Promise.all(waits);
  }

  async work(at) {
    for (;;) {
      await nextTask();
      if (this.jobs.length === 0 || (at > 0 && !this.drawers[at])) return;
      const { raster, done } = this.jobs.shift();
      const svg = this.svgOf(raster);
      const [width, height] = raster.slice(5);
      done((await this.drawn(at, svg, width, height)) ?? (await this.imageOf(svg, width, height)));
    }
  }

  // Drawn by the drawer where it can, or else on this thread. Nothing if it must be loaded as an image.
  async drawn(at, svg, width, height) {
    const drawer = this.drawers[at];
    if (drawer) {
      const { picture, failed } = await drawer.draw(svg, width, height);
      if (!failed) return picture;
      if (!this.drawers.includes(undefined)) console.warn(`pictures are drawn on the page's thread: ${failed}`);
      this.drawers[at] = undefined;
    }
    return drawPicture(svg, width, height);
  }

  // Frees the oldest until the budget holds, but none of `inUse`.
  trim(inUse) {
    const kept = new Set(inUse.map(raster => keyOf(raster)));
    for (const [key, entry] of this.entries) {
      if (this.bytes <= BUDGET_BYTES) return;
      if (kept.has(key) || !entry.pixels) continue;
      this.entries.delete(key);
      this.bytes -= entry.bytes;
      free(entry.pixels);
    }
  }

  // The picture loaded as an image of it, as the browser draws it.
  async imageOf(svg, width, height) {
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    await new Promise(resolve => (image.onload = image.onerror = resolve));
    try {
      return await createImageBitmap(image); // where it can, the browser does this on another thread
    } catch {
      const canvas = makeCanvas(width, height);
      if (image.naturalWidth > 0) canvas.getContext("2d").drawImage(image, 0, 0, width, height);
      else console.error(`a picture cannot be drawn: ${svg.slice(0, 200)}`);
      return canvas;
    } finally {
      URL.revokeObjectURL(image.src);
    }
  }
}
