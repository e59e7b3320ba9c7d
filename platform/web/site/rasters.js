// Pictures rasterised by the browser, the most recently used kept within a budget.
// A raster is [picture, x, y, viewWidth, viewHeight, width, height].

// Well below what Safari on a phone allows all canvases together.
const BUDGET_BYTES = 160 * 2 ** 20;

const bytesOf = raster => 4 * raster[5] * raster[6];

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

  // A promise of its canvas.
  get(raster) {
    const known = this.touch(raster);
    if (known) return known.canvas;
    const entry = { bytes: bytesOf(raster), canvas: this.rasterise(raster) };
    this.entries.set(raster.join(), entry);
    this.bytes += entry.bytes;
    return entry.canvas;
  }

  // Frees the oldest until the budget holds, but none of `inUse`.
  trim(inUse) {
    const kept = new Set(inUse.map(raster => raster.join()));
    for (const [key, entry] of this.entries) {
      if (this.bytes <= BUDGET_BYTES) return;
      if (kept.has(key)) continue;
      this.entries.delete(key);
      this.bytes -= entry.bytes;
      entry.canvas.then(canvas => (canvas.width = canvas.height = 0)); // Safari frees it no sooner
    }
  }

  async rasterise(raster) {
    const canvas = makeCanvas(raster[5], raster[6]);
    const image = new Image();
    const address = URL.createObjectURL(new Blob([this.svgOf(raster)], { type: "image/svg+xml" }));
    const loaded = await new Promise(resolve => {
      image.onload = () => resolve(true);
      image.onerror = () => resolve(false);
      image.src = address;
    });
    if (loaded) canvas.getContext("2d").drawImage(image, 0, 0);
    else console.error(`picture ${raster[0]} cannot be drawn`);
    URL.revokeObjectURL(address);
    // A browser may only have noted the drawing. Using the canvas makes it do the work now.
    makeCanvas(1, 1).getContext("2d").drawImage(canvas, 0, 0);
    return canvas;
  }
}
