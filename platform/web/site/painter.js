// Draws the scenes of scene_json.cpp on the canvas.

import { draftOf, firstSheet, makeCanvas, Rasters } from "./rasters.js";

const HALO_STAMPS = 12;
const SETTLE_MS = 30; // without a new scene, before drawing ahead begins

const css = color => `#${color.toString(16).padStart(6, "0")}`;
const font = size => `bold ${size}px Andika, "Noto Sans", sans-serif`;
const rastersOf = items => items.filter(item => item.raster).map(item => item.raster);
const overlap = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];

export class Painter {
  constructor(canvas, svgOf) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d", { alpha: false });
    this.rasters = new Rasters(svgOf);
    this.items = []; // on the canvas
    this.coming = []; // being prepared
    this.scenes = 0;
  }

  // The old picture stays until all of the new one is ready.
  async paint({ damage, items }, width, height) {
    ++this.scenes;
    this.coming = items;
    const missing = rastersOf(items).filter(raster => !this.rasters.ready(raster)).map(draftOf);
    await Promise.all([this.rasters.load(missing), ...items.map(item => this.prepareText(item))]);
    this.items = items;
    if (this.canvas.width !== width || this.canvas.height !== height) Object.assign(this.canvas, { width, height });
    this.draw(damage);
    this.rasters.trim(this.inUse());
  }

  // While no new scene comes, rasterises a sheet of pictures at a time, so that a touch never waits long:
  // first the drafts of what `upcoming()` lists, then the sharp pictures in place of the drafts on the canvas.
  async drawAhead(upcoming) {
    const scene = this.scenes;
    const stillIdleAfter = ms => new Promise(resolve => setTimeout(() => resolve(scene === this.scenes), ms));
    if (!(await stillIdleAfter(SETTLE_MS))) return;
    const cheapest = raster => (this.rasters.ready(draftOf(raster)) || !this.rasters.ready(raster) ? draftOf(raster) : raster);
    const wanted = Rasters.affordable([...this.inUse(), ...upcoming().map(cheapest)]);
    for (let missing; (missing = firstSheet(wanted.filter(raster => !this.rasters.ready(raster)))).length > 0; ) {
      await this.rasters.load(missing);
      if (!(await stillIdleAfter(0))) return;
      this.rasters.trim(wanted);
    }
    for (let drafted; (drafted = firstSheet(rastersOf(this.items).filter(raster => !this.rasters.ready(raster)))).length > 0; ) {
      await this.rasters.load(drafted);
      if (!(await stillIdleAfter(0))) return;
      for (const raster of drafted) this.draw(this.items.find(item => item.raster === raster).area);
    }
  }

  inUse() {
    return rastersOf([...this.items, ...this.coming]).flatMap(raster => [raster, draftOf(raster)]);
  }

  prepareText({ text, size }) {
    if (text) return document.fonts.load(font(size), text).catch(() => {}); // then a system font serves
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

  drawText({ text, size, color, outlineColor, outlineWidth, left, maxWidth }) {
    const { context } = this;
    text = text.trimEnd();
    context.font = font(size);
    const natural = context.measureText(text).width;
    const shrink = maxWidth > 0 ? Math.min(1, maxWidth / natural) : 1;
    const at = [left * natural * shrink, (shrink - 1) * size * 0.3];
    context.font = font(size * shrink);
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
