// Pictures rasterised by the browser, the most recently used kept within a budget.
// A raster is [picture, x, y, viewWidth, viewHeight, width, height].

// Well below what Safari on a phone allows all canvases together.
const BUDGET_BYTES = 160 * 2 ** 20;

const bytesOf = raster => 4 * raster[5] * raster[6];

// A dense screen first gets a large picture at half its resolution, which takes a quarter of the time and
// memory, so that all pages around can be kept. The sharp one follows within moments.
export function draftOf(raster) {
  if (devicePixelRatio < 2 || bytesOf(raster) < 2 ** 20) return raster;
  return [...raster.slice(0, 5), Math.ceil(raster[5] / 2), Math.ceil(raster[6] / 2)];
}

export function makeCanvas(width, height) {
  return Object.assign(document.createElement("canvas"), { width, height });
}

export class Rasters {
  constructor(svgOf) {
    this.svgOf = svgOf;
    this.entries = new Map(); // least recently used first
    this.bytes = 0;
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

  // Resolves when it is ready.
  load(raster) {
    const known = this.touch(raster);
    if (known) return known.loaded;
    const entry = { bytes: bytesOf(raster) };
    entry.loaded = this.rasterise(raster).then(pixels => (entry.pixels = pixels));
    this.entries.set(raster.join(), entry);
    this.bytes += entry.bytes;
    return entry.loaded;
  }

  // Frees the oldest until the budget holds, but none of `inUse`.
  trim(inUse) {
    const kept = new Set(inUse.map(raster => raster.join()));
    for (const [key, entry] of this.entries) {
      if (this.bytes <= BUDGET_BYTES) return;
      if (kept.has(key) || !entry.pixels) continue;
      this.entries.delete(key);
      this.bytes -= entry.bytes;
      entry.pixels.close?.();
    }
  }

  async rasterise(raster) {
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([this.svgOf(raster)], { type: "image/svg+xml" }));
    await new Promise(resolve => (image.onload = image.onerror = resolve));
    try {
      return await createImageBitmap(image); // where it can, the browser does this on another thread
    } catch {
      const canvas = makeCanvas(raster[5], raster[6]);
      if (image.naturalWidth > 0) canvas.getContext("2d").drawImage(image, 0, 0);
      else console.error(`picture ${raster[0]} cannot be drawn`);
      return canvas;
    } finally {
      URL.revokeObjectURL(image.src);
    }
  }
}
