// Pictures rasterised for the canvas, the most recently used kept within a budget.
// A raster is [picture, x, y, viewWidth, viewHeight, width, height].

import { draw, makeLayer, parse, Unknown } from "./vectors.js";

// Well below what Safari on a phone allows all canvases together.
const BUDGET_BYTES = 160 * 2 ** 20;
// Drawing ahead takes about this many pixels at a time.
const BATCH_PIXELS = 2 ** 20;

const bytesOf = raster => 4 * raster[5] * raster[6];

// Lets the browser handle what waits, such as a touch, before going on.
const nextTask = () => new Promise(resolve => {
  const channel = new MessageChannel();
  channel.port1.onmessage = resolve;
  channel.port2.postMessage(undefined);
});

// A dense screen first gets a large picture at half its resolution, which takes a quarter of the time and
// memory, so that all pages around can be kept. The sharp one follows within moments.
export function draftOf(raster) {
  if (devicePixelRatio < 2 || bytesOf(raster) < 2 ** 20) return raster;
  return [...raster.slice(0, 5), Math.ceil(raster[5] / 2), Math.ceil(raster[6] / 2)];
}

export function makeCanvas(width, height) {
  return Object.assign(document.createElement("canvas"), { width, height });
}

// The first of the rasters, about BATCH_PIXELS of them, and at least one.
export function firstBatch(rasters) {
  let pixels = 0;
  return rasters.filter((raster, index) => (pixels += raster[5] * raster[6]) <= BATCH_PIXELS || index === 0);
}

// Gives back the memory of an image or canvas.
const free = pixels => (pixels.close ? pixels.close() : Object.assign(pixels, { width: 0, height: 0 }));

export class Rasters {
  constructor(svgOf) {
    this.svgOf = svgOf;
    this.entries = new Map(); // least recently used first
    this.bytes = 0;
    this.jobs = []; // rasters to draw, the next first
  }

  // Those of the list that fit into the budget together, in its order.
  static affordable(rasters) {
    let left = BUDGET_BYTES;
    const unique = new Map(rasters.map(raster => [raster.join(), raster]));
    return [...unique.values()].filter(raster => bytesOf(raster) <= left && (left -= bytesOf(raster)) >= 0);
  }

  // Marks the raster as just used. Answers with its entry, if it has one.
  touch(raster) {
    const key = raster.join();
    const entry = this.entries.get(key);
    if (this.entries.delete(key)) this.entries.set(key, entry);
    return entry;
  }

  // Its pixels, if they are there.
  ready(raster) {
    return this.touch(raster)?.pixels;
  }

  // Resolves when all of them are ready. Those not asked for before are drawn one at a time, each in a task of
  // its own, the `urgent` before the others.
  load(rasters, urgent = false) {
    const waits = [];
    const jobs = [];
    for (const raster of new Map(rasters.map(raster => [raster.join(), raster])).values()) {
      const known = this.touch(raster);
      if (known) {
        waits.push(known.loaded);
        continue;
      }
      const entry = { bytes: bytesOf(raster) };
      entry.loaded = new Promise(resolve => jobs.push({ raster, done: pixels => resolve((entry.pixels = pixels)) }));
      this.entries.set(raster.join(), entry);
      this.bytes += entry.bytes;
      waits.push(entry.loaded);
    }
    if (urgent) this.jobs.unshift(...jobs);
    else this.jobs.push(...jobs);
    this.working ??= this.work().finally(() => (this.working = undefined));
    return Promise.all(waits);
  }

  async work() {
    while (this.jobs.length > 0) {
      await nextTask();
      const { raster, done } = this.jobs.shift();
      done(this.drawn(raster) ?? (await this.imageOf(raster)));
    }
  }

  // The picture drawn on a canvas of its own, or nothing if it has what the drawing does not know.
  drawn(raster) {
    const svg = this.svgOf(raster);
    let picture;
    try {
      picture = parse(svg);
    } catch (error) {
      if (error instanceof Unknown) return undefined;
      throw error;
    }
    const canvas = makeLayer(...raster.slice(5));
    try {
      draw(canvas.getContext("2d", { willReadFrequently: true }), picture, canvas.width, canvas.height);
      return canvas.transferToImageBitmap?.() ?? canvas;
    } catch (error) {
      if (error instanceof Unknown) return undefined;
      throw error;
    }
  }

  // Frees the oldest until the budget holds, but none of `inUse`.
  trim(inUse) {
    const kept = new Set(inUse.map(raster => raster.join()));
    for (const [key, entry] of this.entries) {
      if (this.bytes <= BUDGET_BYTES) return;
      if (kept.has(key) || !entry.pixels) continue;
      this.entries.delete(key);
      this.bytes -= entry.bytes;
      free(entry.pixels);
    }
  }

  // The picture loaded as an image of it, as the browser draws it.
  async imageOf(raster) {
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([this.svgOf(raster)], { type: "image/svg+xml" }));
    await new Promise(resolve => (image.onload = image.onerror = resolve));
    try {
      return await createImageBitmap(image); // where it can, the browser does this on another thread
    } catch {
      const canvas = makeCanvas(...raster.slice(5));
      if (image.naturalWidth > 0) canvas.getContext("2d").drawImage(image, 0, 0, canvas.width, canvas.height);
      else console.error(`picture ${raster[0]} cannot be drawn`);
      return canvas;
    } finally {
      URL.revokeObjectURL(image.src);
    }
  }
}
