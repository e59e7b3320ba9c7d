// Draws the scenes of scene_json.cpp on the canvas.

import { makeCanvas, Rasters } from "./rasters.js";

const HALO_STAMPS = 12;
const SETTLE_MS = 60; // without a new scene, before drawing ahead begins

const css = color => `#${color.toString(16).padStart(6, "0")}`;
const font = size => `bold ${size}px Andika, "Noto Sans", sans-serif`;
const overlap = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];

export class Painter {
  constructor(canvas, svgOf) {
    this.canvas = canvas;
    this.context = canvas.getContext("2d", { alpha: false });
    this.rasters = new Rasters(svgOf);
    this.onScreen = [];
    this.scenes = 0;
  }

  // The old picture stays until all of the new one is ready.
  async paint({ damage, items }, width, height) {
    ++this.scenes;
    this.onScreen = items.filter(item => item.raster).map(item => item.raster);
    const sources = await Promise.all(items.map(item => this.prepare(item)));
    this.rasters.trim(this.onScreen);

    const { canvas, context } = this;
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
    context.save();
    this.clip(damage);
    context.lineJoin = context.lineCap = "round";
    items.forEach((item, index) => {
      if (!overlap(item.area, damage)) return;
      context.save();
      this.clip(item.area);
      context.setTransform(...item.matrix);
      context.globalAlpha = item.alpha;
      if (item.halo) this.drawHalo(item, sources[index]);
      else if (item.raster) context.drawImage(sources[index], 0, 0);
      else if (item.points) this.drawLine(item);
      else this.drawText(item);
      context.restore();
    });
    context.restore();
  }

  // Rasterises what `upcoming()` lists, one picture at a time, until the next scene comes.
  async drawAhead(upcoming) {
    const scene = this.scenes;
    const stillIdleAfter = ms => new Promise(resolve => setTimeout(() => resolve(scene === this.scenes), ms));
    if (!(await stillIdleAfter(SETTLE_MS))) return;
    const wanted = Rasters.affordable([...this.onScreen, ...upcoming()]);
    for (const raster of wanted.filter(raster => !this.rasters.touch(raster))) {
      await this.rasters.get(raster);
      if (scene !== this.scenes) return;
      this.rasters.trim(wanted);
      if (!(await stillIdleAfter(0))) return;
    }
  }

  prepare(item) {
    if (item.raster) return this.rasters.get(item.raster);
    if (item.text) return document.fonts.load(font(item.size), item.text).catch(() => {}); // then a system font serves
  }

  clip(box) {
    this.context.beginPath();
    this.context.rect(...box);
    this.context.clip();
  }

  // The silhouette, stamped around a circle.
  drawHalo({ halo, color }, source) {
    const stamp = makeCanvas(source.width, source.height).getContext("2d");
    stamp.drawImage(source, 0, 0);
    stamp.globalCompositeOperation = "source-in";
    stamp.fillStyle = css(color);
    stamp.fillRect(0, 0, source.width, source.height);
    this.context.globalAlpha *= 0.6;
    for (let i = 0; i < HALO_STAMPS; ++i) {
      const angle = (2 * Math.PI * i) / HALO_STAMPS;
      this.context.drawImage(stamp.canvas, Math.round(halo * Math.cos(angle)), Math.round(halo * Math.sin(angle)));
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
