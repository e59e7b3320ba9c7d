// Pictures rasterised by the browser, the most recently used kept within a budget.
// A raster is [picture, x, y, viewWidth, viewHeight, width, height].

// Well below what Safari on a phone allows all canvases together.
const BUDGET_BYTES = 160 * 2 ** 20;
// Each picture that a browser loads costs it about as much as rasterising a million pixels, whatever its
// size, so pictures are rasterised together on sheets of about that size. A larger sheet keeps the page
// busy for too long at a time.
const SHEET_PIXELS = 2 ** 20;
const SHEET_WIDTH = 2048;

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

// Rasters in the order given, in rows from the top left, on sheets of about SHEET_PIXELS.
function sheetsOf(rasters) {
  const sheets = [];
  let sheet;
  for (const raster of rasters) {
    const [width, height] = raster.slice(5);
    if (!sheet || sheet.pixels + width * height > SHEET_PIXELS) {
      sheets.push((sheet = { places: [], pixels: 0, x: 0, y: 0, row: 0, width: 0, height: 0 }));
    }
    if (sheet.x > 0 && sheet.x + width > SHEET_WIDTH) Object.assign(sheet, { x: 0, y: sheet.y + sheet.row, row: 0 });
    sheet.places.push({ raster, x: sheet.x, y: sheet.y });
    sheet.x += width;
    sheet.row = Math.max(sheet.row, height);
    sheet.pixels += width * height;
    sheet.width = Math.max(sheet.width, sheet.x);
    sheet.height = Math.max(sheet.height, sheet.y + sheet.row);
  }
  return sheets;
}

// The first of the rasters, as many as go onto one sheet.
export function firstSheet(rasters) {
  return rasters.length === 0 ? [] : sheetsOf(rasters)[0].places.map(({ raster }) => raster);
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

  // Resolves when all of them are ready. Those not asked for before are rasterised together.
  load(rasters) {
    const waits = [];
    const fresh = [];
    for (const raster of new Map(rasters.map(raster => [raster.join(), raster])).values()) {
      const known = this.touch(raster);
      if (known) waits.push(known.loaded);
      else fresh.push(raster);
    }
    for (const { places, width, height } of sheetsOf(fresh)) {
      // Each is cut out, since a part of a larger picture draws slowly.
      const cut = this.rasterise(places, width, height).then(async sheet => {
        if (places.length === 1) return [sheet];
        const parts = places.map(({ raster, x, y }) => createImageBitmap(sheet, x, y, ...raster.slice(5)));
        return Promise.all(parts).finally(() => sheet.close?.());
      });
      for (const [index, { raster }] of places.entries()) {
        const entry = { bytes: bytesOf(raster) };
        entry.loaded = cut.then(parts => (entry.pixels = parts[index]));
        this.entries.set(raster.join(), entry);
        this.bytes += entry.bytes;
        waits.push(entry.loaded);
      }
    }
    return Promise.all(waits);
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

  // One picture with all of them in their places.
  async rasterise(places, width, height) {
    const svg = places.length === 1 ? this.svgOf(places[0].raster) : [
      `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">`,
      ...places.map(({ raster, x, y }) => this.svgOf(raster).replace("<svg ", `<svg x="${x}" y="${y}" `)),
      "</svg>",
    ].join("");
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    await new Promise(resolve => (image.onload = image.onerror = resolve));
    try {
      return await createImageBitmap(image); // where it can, the browser does this on another thread
    } catch {
      const canvas = makeCanvas(width, height);
      if (image.naturalWidth > 0) canvas.getContext("2d").drawImage(image, 0, 0);
      else console.error(`pictures ${places.map(({ raster }) => raster[0]).join(", ")} cannot be drawn`);
      return canvas;
    } finally {
      URL.revokeObjectURL(image.src);
    }
  }
}
