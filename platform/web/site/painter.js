// Draws the scenes of scene_json.cpp on the canvas.

import { draftOf, firstBatch, makeCanvas, Rasters } from "./rasters.js";

const HALO_STAMPS = 12;
const SETTLE_MS = 30; // between two batches drawn ahead, so that frames and touches get their turn

const nextFrame = () => new Promise(resolve => requestAnimationFrame(resolve));
const css = color => `#${color.toString(16).padStart(6, "0")}`;
const font = size => `bold ${size}px Andika, "Noto Sans", sans-serif`;
// Those of platform/stage/text.h.
const LEAST_SHARE = 0.7;
const TWO_LINE_SHARE = 0.75;
const TWO_LINE_GAP = 0.55;

// The index of the space nearest the middle of the text, counted in characters (the earlier of two as near).
function lineBreak(text) {
  const characters = [...text];
  let best;
  let bestDistance;
  let index = 0; // in the text's own units
  characters.forEach((character, before) => {
    if (character === " " && before > 0 && before + 1 < characters.length) {
      const distance = Math.abs(2 * before + 1 - characters.length);
      if (best === undefined || distance < bestDistance) [best, bestDistance] = [index, distance];
    }
    index += character.length;
  });
  return best;
}
const rastersOf = items => items.filter(item => item.raster).map(item => item.raster);
const overlap = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];

export class Painter {
  constructor(canvas, svgOf) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d", { alpha: false });
    this.rasters = new Rasters(svgOf);
    this.items = []; // on the canvas
    this.coming = []; // being prepared
    this.waiting = 0; // scenes waiting for their pictures
    this.lettered = new Set(); // letters whose type is loaded
  }

  // Called at the start of a frame. The old picture stays until all of the new one is ready, which is then
  // drawn at the start of the next frame.
  async paint({ damage, items }, width, height) {
    this.coming = items;
    const ready = raster => this.rasters.ready(raster) || this.rasters.ready(draftOf(raster));
    const missing = rastersOf(items).filter(raster => !ready(raster)).map(draftOf);
    const unloaded = items.filter(({ text }) => text && [...text].some(letter => !this.lettered.has(letter)));
    if (missing.length > 0 || unloaded.length > 0) {
      ++this.waiting;
      await Promise.all([this.rasters.load(missing, true), ...unloaded.map(item => this.prepareText(item))]);
      await nextFrame();
      --this.waiting;
    }
    const replaced = this.items;
    this.items = items;
    if (this.canvas.width !== width || this.canvas.height !== height) Object.assign(this.canvas, { width, height });
    this.draw(damage);
    // The page just left is the likeliest to come back, by the back button.
    this.rasters.trim([...this.inUse(), ...rastersOf(replaced).flatMap(raster => [raster, draftOf(raster)])]);
  }

  // Rasterises a batch of pictures at a time, one picture to a task, so that a touch never waits long: first
  // the drafts of what the latest `upcoming()` lists, then the sharp pictures in place of the drafts on the
  // canvas. It goes on while a panel slides or a toy moves, but gives way to a scene that waits for its own.
  drawAhead(upcoming) {
    this.upcoming = upcoming;
    this.drawingAhead ??= this.keepDrawingAhead().finally(() => (this.drawingAhead = undefined));
  }

  async keepDrawingAhead() {
    const cheapest = raster => (this.rasters.ready(draftOf(raster)) || !this.rasters.ready(raster) ? draftOf(raster) : raster);
    for (;;) {
      await new Promise(resolve => setTimeout(resolve, SETTLE_MS));
      if (this.waiting) continue;
      const wanted = Rasters.affordable([...this.inUse(), ...this.upcoming().map(cheapest)]);
      const missing = firstBatch(wanted.filter(raster => !this.rasters.ready(raster)));
      if (missing.length > 0) {
        await this.rasters.load(missing);
        this.rasters.trim(wanted);
        continue;
      }
      const drafted = firstBatch(rastersOf(this.items).filter(raster => !this.rasters.ready(raster)));
      if (drafted.length === 0) return;
      await this.rasters.load(drafted);
      await nextFrame();
      for (const raster of drafted) {
        const item = this.items.find(shown => shown.raster === raster);
        if (item) this.draw(item.area);
      }
    }
  }

  inUse() {
    return rastersOf([...this.items, ...this.coming]).flatMap(raster => [raster, draftOf(raster)]);
  }

  // The faces of the type that the text needs. (A browser may say that they are there before they are.)
  async prepareText({ text, size }) {
    await document.fonts.load(font(size), text).catch(() => {}); // then a system font serves
    for (const letter of text) this.lettered.add(letter);
  }

  draw(damage) {
    const { context } = this;
    context.save();
    this.clip(damage);
    context.lineJoin = context.lineCap = "round";
    for (const item of this.items.filter(({ area }) => overlap(area, damage))) {
      context.save();
      this.clip(item.area);
      context.setTransform(...item.matrix);
      context.globalAlpha = item.alpha;
      if (item.raster) this.drawRaster(item);
      else if (item.points) this.drawLine(item);
      else this.drawText(item);
      context.restore();
    }
    context.restore();
  }

  drawRaster(item) {
    const sharp = this.rasters.ready(item.raster);
    const pixels = sharp ?? this.rasters.ready(draftOf(item.raster));
    this.context.imageSmoothingEnabled = Boolean(sharp);
    if (item.halo) this.drawHalo(item, pixels);
    else this.context.drawImage(pixels, 0, 0, ...item.raster.slice(5));
  }

  clip(box) {
    this.context.beginPath();
    this.context.rect(...box);
    this.context.clip();
  }

  // The silhouette, stamped around a circle.
  drawHalo({ halo, color, raster }, source) {
    const stamp = makeCanvas(source.width, source.height).getContext("2d");
    stamp.drawImage(source, 0, 0);
    stamp.globalCompositeOperation = "source-in";
    stamp.fillStyle = css(color);
    stamp.fillRect(0, 0, source.width, source.height);
    this.context.globalAlpha *= 0.6;
    for (let i = 0; i < HALO_STAMPS; ++i) {
      const angle = (2 * Math.PI * i) / HALO_STAMPS;
      this.context.drawImage(stamp.canvas, Math.round(halo * Math.cos(angle)), Math.round(halo * Math.sin(angle)), ...raster.slice(5));
    }
  }

  drawLine({ points, width, color }) {
    const { context } = this;
    context.beginPath();
    for (const point of points) context.lineTo(...point);
    context.lineWidth = width;
    context.strokeStyle = css(color);
    context.stroke();
  }

  // As the desktop's type does (platform/desktop/type.cpp): a text that would shrink below LEAST_SHARE of its
  // size takes two lines, broken where lineBreak() breaks it.
  drawText({ text, size, maxWidth, ...format }) {
    const { context } = this;
    text = text.trimEnd();
    context.font = font(size);
    const widthOf = line => context.measureText(line).width;
    const natural = widthOf(text);
    const fit = maxWidth > 0 ? Math.min(1, maxWidth / natural) : 1;
    const at = fit < LEAST_SHARE ? lineBreak(text) : undefined;
    if (at === undefined) return this.drawTextLine(text, natural, size, fit, 0, format);
    const lines = [text.slice(0, at), text.slice(at + 1)].map(line => line.trimEnd());
    const widths = lines.map(widthOf);
    const share = Math.min(TWO_LINE_SHARE, maxWidth / Math.max(...widths));
    const gap = TWO_LINE_GAP * share * size;
    lines.forEach((line, index) => this.drawTextLine(line, widths[index], size, share, index ? gap : -gap, format));
  }

  // One line of `natural` width at full size, drawn at `share` of its size, its middle `down` below that of a
  // line at full size.
  drawTextLine(text, natural, size, share, down, { color, outlineColor, outlineWidth, left }) {
    const { context } = this;
    const at = [left * natural * share, (share - 1) * size * 0.3 + down];
    context.font = font(size * share);
    context.direction = /^\P{L}*[\p{Script=Arabic}\p{Script=Hebrew}]/u.test(text) ? "rtl" : "ltr";
    context.textAlign = "left";
    if (outlineWidth > 0) {
      context.lineWidth = outlineWidth;
      context.strokeStyle = css(outlineColor);
      context.strokeText(text, ...at);
    }
    context.fillStyle = css(color);
    context.fillText(text, ...at);
  }
}
