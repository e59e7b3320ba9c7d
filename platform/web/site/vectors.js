// Draws the package's pictures straight onto a 2D context. They are SVG of a small, known kind: shapes,
// uses, nested viewports, gradients, patterns, one-shape clips and masks, and group opacity. Drawn this way,
// a picture costs the browser no document of its own to build and tear down, which is most of what an image
// of it costs. All of it works in a worker too.
//
// `parse` throws `Unknown` for what it does not know, and such a picture is then loaded as an image instead.

class Unknown extends Error {}

const SHAPES = new Set(["path", "rect", "circle", "ellipse", "line", "polyline", "polygon"]);
const CONTAINERS = new Set([
  "svg", "g", "defs", "use", "symbol", "linearGradient", "radialGradient", "clipPath", "mask", "pattern",
]);
const IGNORED = new Set(["title", "desc", "metadata"]);
const INHERITED = [
  "fill", "fill-opacity", "fill-rule", "stroke", "stroke-width", "stroke-opacity", "stroke-linecap",
  "stroke-linejoin", "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset", "color",
];
// Of these, font-size and text-anchor are left on text that the packer turned into outlines, and draw nothing.
const KNOWN = new Set([
  ...INHERITED, "id", "d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "fx", "fy", "x1", "y1", "x2",
  "y2", "points", "href", "xlink:href", "transform", "viewBox", "preserveAspectRatio", "xmlns", "xmlns:xlink",
  "version", "opacity", "clip-path", "mask", "offset", "stop-color", "stop-opacity", "gradientUnits",
  "gradientTransform", "clipPathUnits", "font-size", "text-anchor", "overflow", "patternUnits", "patternTransform",
  "spreadMethod",
]);
const LARGEST_TILE = 2048; // pixels on a side
const MOST_REPEATS = 256; // of a gradient over its shape
const ROOT_STYLE = {
  "fill": "#000", "fill-opacity": "1", "fill-rule": "nonzero", "stroke": "none", "stroke-width": "1",
  "stroke-opacity": "1", "stroke-linecap": "butt", "stroke-linejoin": "miter", "stroke-miterlimit": "4",
  "stroke-dasharray": "none", "stroke-dashoffset": "0", "color": "#000",
};

// ---- Reading

const ENTITIES = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
const unescape = text => text.replace(/&(\w+);/g, (whole, name) => ENTITIES[name] ?? whole);

// The element tree of the text, with every element that has an id in `ids`.
export function parse(text) {
  const root = { name: "", attributes: {}, children: [] };
  const ids = new Map();
  const open = [root];
  const tag = /<(\/?)([\w:-]+)((?:\s+[\w:-]+\s*=\s*"[^"]*")*)\s*(\/?)>|<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<!\[CDATA\[|([^<]+)/y;
  let read = 0;
  for (let match; (match = tag.exec(text)); read = tag.lastIndex) {
    const [whole, closing, name, attributeText, selfClosing, between] = match;
    if (between !== undefined) {
      if (between.trim() && !IGNORED.has(open.at(-1).name)) throw new Unknown("text");
      continue;
    }
    if (whole.startsWith("<![")) throw new Unknown("character data");
    if (!name) continue;
    if (closing) {
      if (open.pop().name !== name || open.length === 0) throw new Unknown("unbalanced");
      continue;
    }
    if (!SHAPES.has(name) && !CONTAINERS.has(name) && name !== "stop" && !IGNORED.has(name)) throw new Unknown(name);
    const attributes = {};
    for (const [, key, value] of attributeText.matchAll(/([\w:-]+)\s*=\s*"([^"]*)"/g)) {
      if (!KNOWN.has(key)) throw new Unknown(key);
      attributes[key] = unescape(value);
    }
    const element = { name, attributes, children: [] };
    open.at(-1).children.push(element);
    if (attributes.id) ids.set(attributes.id, element);
    if (!selfClosing) open.push(element);
  }
  if (read !== text.length) throw new Unknown(`markup at ${read}`);
  if (open.length !== 1 || root.children.length !== 1 || root.children[0].name !== "svg") throw new Unknown("no picture");
  return { svg: root.children[0], ids };
}

const number = (text, otherwise = 0) => {
  const value = parseFloat(text);
  return Number.isFinite(value) ? value : otherwise;
};
const numbers = text => (text ?? "").match(/[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g)?.map(Number) ?? [];
// A length that may be a share of the viewport's `extent`.
const length = (text, extent, otherwise = 0) =>
  text?.trim().endsWith("%") ? (number(text) / 100) * extent : number(text, otherwise);

// ---- Geometry

const IDENTITY = [1, 0, 0, 1, 0, 0];
const multiply = ([a, b, c, d, e, f], [g, h, i, j, k, l]) => [
  a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * l + e, b * k + d * l + f,
];
const invert = ([a, b, c, d, e, f]) => {
  const det = a * d - b * c;
  if (!det) return undefined;
  return [d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det];
};
const apply = ([a, b, c, d, e, f], x, y) => [a * x + c * y + e, b * x + d * y + f];
const matrixOf = ({ a, b, c, d, e, f }) => [a, b, c, d, e, f];

function transformOf(text) {
  let matrix = IDENTITY;
  for (const [, kind, argumentText] of (text ?? "").matchAll(/(\w+)\s*\(([^)]*)\)/g)) {
    const [p = 0, q, r] = numbers(argumentText);
    const radians = (p * Math.PI) / 180;
    const step = {
      matrix: () => numbers(argumentText).slice(0, 6),
      translate: () => [1, 0, 0, 1, p, q ?? 0],
      scale: () => [p, 0, 0, q ?? p, 0, 0],
      rotate: () => {
        const turn = [Math.cos(radians), Math.sin(radians), -Math.sin(radians), Math.cos(radians), 0, 0];
        return q === undefined ? turn : multiply(multiply([1, 0, 0, 1, q, r], turn), [1, 0, 0, 1, -q, -r]);
      },
      skewX: () => [1, 0, Math.tan(radians), 1, 0, 0],
      skewY: () => [1, Math.tan(radians), 0, 1, 0, 0],
    }[kind];
    if (!step) throw new Unknown(kind);
    matrix = multiply(matrix, step());
  }
  return matrix;
}

// Growing box [left, top, right, bottom].
const emptyBox = () => [Infinity, Infinity, -Infinity, -Infinity];
function include(box, x, y) {
  box[0] = Math.min(box[0], x);
  box[1] = Math.min(box[1], y);
  box[2] = Math.max(box[2], x);
  box[3] = Math.max(box[3], y);
}

const CURVE_STEPS = 24; // for a box, ample at the size of the screen

// The bounding box of path data, curves followed closely.
function pathBox(d) {
  const box = emptyBox();
  const scanner = { text: d, at: 0 };
  let [x, y, startX, startY, controlX, controlY] = [0, 0, 0, 0, 0, 0];
  let previous = "";
  const curve = (points, degree) => {
    for (let step = 1; step <= CURVE_STEPS; ++step) {
      const t = step / CURVE_STEPS;
      const weights = degree === 3 ? [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3] : [(1 - t) ** 2, 2 * t * (1 - t), t * t];
      include(box, ...[0, 1].map(axis => weights.reduce((sum, w, k) => sum + w * points[k][axis], 0)));
    }
  };
  for (let command; (command = nextCommand(scanner)); ) {
    const relative = command === command.toLowerCase();
    const upper = command.toUpperCase();
    const count = { M: 2, L: 2, H: 1, V: 1, C: 6, S: 4, Q: 4, T: 2, A: 7, Z: 0 }[upper];
    let first = true;
    do {
      const args = [];
      for (let k = 0; k < count; ++k) args.push(upper === "A" && (k === 3 || k === 4) ? readFlag(scanner) : readNumber(scanner));
      if (args.some(value => value === undefined)) return box;
      const [dx, dy] = relative ? [x, y] : [0, 0];
      const point = k => [args[k] + dx, args[k + 1] + dy];
      let kind = upper === "M" && !first ? "L" : upper;
      if (kind === "M") [x, y] = point(0), [startX, startY] = [x, y];
      else if (kind === "L" || kind === "T") {
        const [nx, ny] = point(0);
        if (kind === "T") {
          const [cx, cy] = "QT".includes(previous) ? [2 * x - controlX, 2 * y - controlY] : [x, y];
          curve([[x, y], [cx, cy], [nx, ny]], 2);
          [controlX, controlY] = [cx, cy];
        }
        [x, y] = [nx, ny];
      } else if (kind === "H") x = args[0] + (relative ? x : 0);
      else if (kind === "V") y = args[0] + (relative ? y : 0);
      else if (kind === "C" || kind === "S") {
        const first = kind === "C" ? point(0) : "CS".includes(previous) ? [2 * x - controlX, 2 * y - controlY] : [x, y];
        const second = point(kind === "C" ? 2 : 0);
        const end = point(kind === "C" ? 4 : 2);
        curve([[x, y], first, second, end], 3);
        [controlX, controlY, x, y] = [...second, ...end];
      } else if (kind === "Q") {
        const control = point(0);
        const end = point(2);
        curve([[x, y], control, end], 2);
        [controlX, controlY, x, y] = [...control, ...end];
      } else if (kind === "A") {
        const end = [args[5] + dx, args[6] + dy];
        arcPoints(x, y, ...args.slice(0, 5), ...end).forEach(([px, py]) => include(box, px, py));
        [x, y] = end;
      } else if (kind === "Z") [x, y] = [startX, startY];
      include(box, x, y);
      previous = kind;
      first = false;
    } while (count > 0 && startsNumber(scanner));
  }
  return box;
}

function skipSeparators(scanner) {
  while (scanner.at < scanner.text.length && /[\s,]/.test(scanner.text[scanner.at])) ++scanner.at;
}
function startsNumber(scanner) {
  skipSeparators(scanner);
  return /[-+.\d]/.test(scanner.text[scanner.at] ?? "");
}
function nextCommand(scanner) {
  skipSeparators(scanner);
  const letter = scanner.text[scanner.at];
  if (!letter || !/[MLHVCSQTAZ]/i.test(letter)) return undefined;
  ++scanner.at;
  return letter;
}
function readNumber(scanner) {
  skipSeparators(scanner);
  const match = /^[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/.exec(scanner.text.slice(scanner.at, scanner.at + 40));
  if (!match) return undefined;
  scanner.at += match[0].length;
  return Number(match[0]);
}
function readFlag(scanner) {
  skipSeparators(scanner);
  const flag = scanner.text[scanner.at];
  if (flag !== "0" && flag !== "1") return undefined;
  ++scanner.at;
  return Number(flag);
}

// Points along an elliptical arc given as SVG gives it.
function arcPoints(x1, y1, rx, ry, degrees, large, sweep, x2, y2) {
  if (!rx || !ry) return [[x2, y2]];
  [rx, ry] = [Math.abs(rx), Math.abs(ry)];
  const phi = (degrees * Math.PI) / 180;
  const [cos, sin] = [Math.cos(phi), Math.sin(phi)];
  const [mx, my] = [(x1 - x2) / 2, (y1 - y2) / 2];
  const [px, py] = [cos * mx + sin * my, -sin * mx + cos * my];
  const grow = Math.max(1, Math.sqrt((px * px) / (rx * rx) + (py * py) / (ry * ry)));
  [rx, ry] = [rx * grow, ry * grow];
  const numerator = rx * rx * ry * ry - rx * rx * py * py - ry * ry * px * px;
  const root = Math.sqrt(Math.max(0, numerator / (rx * rx * py * py + ry * ry * px * px))) * (large === sweep ? -1 : 1);
  const [cxp, cyp] = [(root * rx * py) / ry, (-root * ry * px) / rx];
  const [cx, cy] = [cos * cxp - sin * cyp + (x1 + x2) / 2, sin * cxp + cos * cyp + (y1 + y2) / 2];
  const angle = (ux, uy) => Math.atan2(uy, ux);
  const start = angle((px - cxp) / rx, (py - cyp) / ry);
  let delta = angle((-px - cxp) / rx, (-py - cyp) / ry) - start;
  if (sweep && delta < 0) delta += 2 * Math.PI;
  if (!sweep && delta > 0) delta -= 2 * Math.PI;
  const points = [];
  for (let step = 1; step <= CURVE_STEPS; ++step) {
    const t = start + (delta * step) / CURVE_STEPS;
    const [ex, ey] = [rx * Math.cos(t), ry * Math.sin(t)];
    points.push([cos * ex - sin * ey + cx, sin * ex + cos * ey + cy]);
  }
  return points;
}

// ---- Shapes: a Path2D and its box, in the shape's own space. Undefined for one that draws nothing.

function shapeOf(element, viewport) {
  const { name, attributes: a } = element;
  const [w, h] = viewport;
  const diagonal = Math.hypot(w, h) / Math.SQRT2;
  const path = new Path2D();
  if (name === "path") {
    if (!a.d) return undefined;
    // Paths are used again and again; their box is found only when a gradient needs it.
    element.shape ??= { path: new Path2D(a.d), get box() { return (this.found ??= pathBox(a.d)); } };
    return element.shape;
  }
  if (name === "rect") {
    const [x, y, width, height] = [length(a.x, w), length(a.y, h), length(a.width, w), length(a.height, h)];
    if (width <= 0 || height <= 0) return undefined;
    let rx = a.rx === undefined ? undefined : length(a.rx, w);
    let ry = a.ry === undefined ? undefined : length(a.ry, h);
    [rx, ry] = [rx ?? ry ?? 0, ry ?? rx ?? 0];
    rx = Math.min(Math.max(0, rx), width / 2);
    ry = Math.min(Math.max(0, ry), height / 2);
    if (rx > 0 && ry > 0) {
      path.moveTo(x + rx, y);
      path.lineTo(x + width - rx, y);
      path.ellipse(x + width - rx, y + ry, rx, ry, 0, -Math.PI / 2, 0);
      path.lineTo(x + width, y + height - ry);
      path.ellipse(x + width - rx, y + height - ry, rx, ry, 0, 0, Math.PI / 2);
      path.lineTo(x + rx, y + height);
      path.ellipse(x + rx, y + height - ry, rx, ry, 0, Math.PI / 2, Math.PI);
      path.lineTo(x, y + ry);
      path.ellipse(x + rx, y + ry, rx, ry, 0, Math.PI, (3 * Math.PI) / 2);
      path.closePath();
    } else path.rect(x, y, width, height);
    return { path, box: [x, y, x + width, y + height] };
  }
  if (name === "circle" || name === "ellipse") {
    const [cx, cy] = [length(a.cx, w), length(a.cy, h)];
    const [rx, ry] = name === "circle" ? [length(a.r, diagonal), length(a.r, diagonal)] : [length(a.rx, w), length(a.ry, h)];
    if (rx <= 0 || ry <= 0) return undefined;
    path.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
    path.closePath();
    return { path, box: [cx - rx, cy - ry, cx + rx, cy + ry] };
  }
  const points =
    name === "line" ? [length(a.x1, w), length(a.y1, h), length(a.x2, w), length(a.y2, h)] : numbers(a.points);
  if (points.length < 4) return undefined;
  const box = emptyBox();
  for (let k = 0; k + 1 < points.length; k += 2) {
    path.lineTo(points[k], points[k + 1]);
    include(box, points[k], points[k + 1]);
  }
  if (name === "polygon") path.closePath();
  return { path, box };
}

// ---- Drawing

// The picture of the SVG text at `width` × `height` pixels, or nothing if it has what this drawing does not know.
export function drawPicture(svg, width, height) {
  try {
    const picture = parse(svg);
    const canvas = makeLayer(width, height);
    draw(canvas.getContext("2d", { willReadFrequently: true }), picture, width, height);
    return canvas.transferToImageBitmap?.() ?? canvas;
  } catch (error) {
    if (error instanceof Unknown) return undefined;
    throw error;
  }
}

// A canvas that is not shown. The pictures are drawn once and then only copied, so they are kept in the
// processor's memory ("read frequently"): a graphics processor would be asked to draw every path of them.
function makeLayer(width, height) {
  if (typeof OffscreenCanvas === "function") return new OffscreenCanvas(width, height);
  return Object.assign(document.createElement("canvas"), { width, height });
}

const MAX_USE_DEPTH = 16;

export function draw(context, { svg, ids }, width, height) {
  const painter = new Drawing(context, ids);
  painter.viewport(svg, [0, 0, width, height], { ...ROOT_STYLE }, 0, true);
}

class Drawing {
  constructor(context, ids, patterns = new Set()) {
    this.context = context;
    this.ids = ids;
    this.layers = [];
    this.patterns = patterns; // whose tiles are being drawn
  }

  // A nested picture, fitted to `area` of the current space, as its viewBox asks.
  viewport(element, area, style, depth, outermost = false) {
    const { context } = this;
    const a = element.attributes;
    const [x, y, width, height] = area;
    if (width <= 0 || height <= 0) return;
    context.save();
    if (!outermost && a.overflow !== "visible") {
      context.beginPath();
      context.rect(x, y, width, height);
      context.clip();
    }
    context.translate(x, y);
    let viewport = [width, height];
    const view = numbers(a.viewBox);
    if (view.length === 4 && view[2] > 0 && view[3] > 0) {
      let [sx, sy] = [width / view[2], height / view[3]];
      let [tx, ty] = [0, 0];
      const fit = (a.preserveAspectRatio ?? "xMidYMid meet").trim().split(/\s+/);
      if (fit[0] !== "none") {
        const scale = fit[1] === "slice" ? Math.max(sx, sy) : Math.min(sx, sy);
        const align = (factor, name, spare) => (fit[0].includes(`${name}Mid`) ? spare / 2 : fit[0].includes(`${name}Max`) ? spare : 0) * factor;
        tx = align(1, "x", width - view[2] * scale);
        ty = align(1, "Y", height - view[3] * scale);
        [sx, sy] = [scale, scale];
      }
      context.transform(sx, 0, 0, sy, tx - view[0] * sx, ty - view[1] * sy);
      viewport = view.slice(2);
    }
    this.children(element, this.inherit(style, a), viewport, depth);
    context.restore();
  }

  inherit(style, attributes) {
    const own = { ...style };
    for (const key of INHERITED) if (attributes[key] !== undefined && attributes[key] !== "inherit") own[key] = attributes[key].trim();
    return own;
  }

  children(element, style, viewport, depth) {
    for (const child of element.children) this.node(child, style, viewport, depth);
  }

  node(element, style, viewport, depth) {
    const { name, attributes: a } = element;
    if (!SHAPES.has(name) && !["g", "use", "svg"].includes(name)) return; // definitions are drawn where used
    const { context } = this;
    const own = this.inherit(style, a);
    const opacity = Math.min(1, Math.max(0, number(a.opacity, 1)));
    if (opacity === 0) return;
    // Paints set all that they use, so only these need the context's state kept.
    const keeps = a.transform || a["clip-path"] || a.mask || opacity < 1 || (name === "use" && (a.x || a.y));
    if (keeps) context.save();
    if (a.transform) context.transform(...transformOf(a.transform));
    this.clipTo(a["clip-path"], viewport);
    this.clipTo(a.mask, viewport, true);
    const layered = opacity < 1 && !(SHAPES.has(name) && this.paintsOnce(own));
    if (layered) this.beginLayer();
    else if (opacity < 1) context.globalAlpha *= opacity;
    if (SHAPES.has(name)) this.shape(element, own, viewport);
    else if (name === "g") this.children(element, own, viewport, depth);
    else if (name === "svg") {
      const [w, h] = viewport;
      this.viewport(element, [length(a.x, w), length(a.y, h), length(a.width, w, w), length(a.height, h, h)], style, depth);
    } else this.use(element, own, viewport, depth);
    if (layered) this.endLayer(opacity);
    if (keeps) context.restore();
  }

  use({ attributes: a }, style, viewport, depth) {
    const target = this.referenced(a);
    if (!target || depth >= MAX_USE_DEPTH) return;
    const [w, h] = viewport;
    if (a.x || a.y) this.context.translate(length(a.x, w), length(a.y, h));
    if (target.name === "symbol") this.viewport(target, [0, 0, length(a.width, w, w), length(a.height, h, h)], style, depth + 1);
    else this.node(target, style, viewport, depth + 1);
  }

  // The element that a use names.
  referenced(attributes) {
    return this.ids.get((attributes.href ?? attributes["xlink:href"] ?? "").replace(/^#/, ""));
  }

  // Whether opacity may be folded into the paint: a shape with only one of fill and stroke.
  paintsOnce(style) {
    return style.fill === "none" || style.stroke === "none";
  }

  // Limits the drawing to a clip path's or a white mask's one shape. (Masks here only ever cut out.)
  clipTo(reference, viewport, isMask = false) {
    if (!reference || reference === "none") return;
    const id = /url\(\s*#([^)\s]+)\s*\)/.exec(reference)?.[1];
    const definition = this.ids.get(id);
    if (!definition || definition.name !== (isMask ? "mask" : "clipPath")) throw new Unknown(`${reference} as a clip`);
    if (definition.attributes.clipPathUnits === "objectBoundingBox") throw new Unknown("clip in the box's units");
    const children = definition.children.filter(child => !IGNORED.has(child.name));
    if (children.length !== 1) throw new Unknown("clip of many shapes");
    let [shape] = children;
    let matrix = transformOf(shape.attributes.transform);
    if (shape.name === "use") {
      // It must name a shape itself; through another use, the clip is in error and shows nothing.
      const [w, h] = viewport;
      matrix = multiply(matrix, [1, 0, 0, 1, length(shape.attributes.x, w), length(shape.attributes.y, h)]);
      shape = this.referenced(shape.attributes) ?? { name: "" };
      matrix = multiply(matrix, transformOf(shape.attributes?.transform));
      if (!SHAPES.has(shape.name)) shape = { name: "rect", attributes: {} };
    }
    if (!SHAPES.has(shape.name)) throw new Unknown("clip of many shapes");
    if (isMask) {
      const style = this.inherit(this.inherit(ROOT_STYLE, definition.attributes), shape.attributes);
      const white = /^(#fff|#ffffff|white)$/i.test(style.fill) && style.stroke === "none" && number(style["fill-opacity"], 1) === 1;
      if (!white || shape.attributes.opacity !== undefined) throw new Unknown("mask that is not a cut-out");
      for (const key of ["x", "y", "width", "height"]) if (definition.attributes[key] !== undefined) throw new Unknown("mask area");
    }
    const found = shapeOf(shape, viewport);
    const { context } = this;
    if (!found) {
      context.beginPath();
      context.clip(); // nothing shows
      return;
    }
    const path = new Path2D();
    path.addPath(found.path, new DOMMatrix(matrix));
    const rule = shape.attributes["clip-rule"] === "evenodd" ? "evenodd" : "nonzero";
    context.clip(path, rule);
  }

  shape(element, style, viewport) {
    const found = shapeOf(element, viewport);
    if (!found) return;
    const { context } = this;
    const { path } = found;
    const fill = style.fill;
    if (fill !== "none") {
      const rule = style["fill-rule"] === "evenodd" ? "evenodd" : "nonzero";
      this.paint(fill, style, number(style["fill-opacity"], 1), found, viewport, paint => {
        context.fillStyle = paint;
        context.fill(path, rule);
      }, () => context.clip(path, rule));
    }
    const stroke = style.stroke;
    const width = length(style["stroke-width"], Math.hypot(...viewport) / Math.SQRT2, 1);
    if (stroke !== "none" && width > 0) {
      context.lineWidth = width;
      context.lineCap = style["stroke-linecap"];
      context.lineJoin = style["stroke-linejoin"] === "arcs" || style["stroke-linejoin"] === "miter-clip" ? "miter" : style["stroke-linejoin"];
      context.miterLimit = Math.max(1, number(style["stroke-miterlimit"], 4));
      const dashes = style["stroke-dasharray"] === "none" ? [] : numbers(style["stroke-dasharray"]);
      const dashed = dashes.length > 0 && dashes.every(dash => dash >= 0) && dashes.some(dash => dash > 0);
      context.setLineDash(dashed ? dashes : []);
      context.lineDashOffset = dashed ? number(style["stroke-dashoffset"]) : 0;
      this.paint(stroke, style, number(style["stroke-opacity"], 1), found, viewport, paint => {
        context.strokeStyle = paint;
        context.stroke(path);
      });
    }
  }

  // Paints with a colour or a gradient. `fill` paints with a canvas paint; `clip`, where a gradient cannot
  // be given to the canvas as it is, limits the drawing to the shape so that the gradient may fill its space.
  paint(server, style, alpha, shape, viewport, fill, clip) {
    const { context } = this;
    if (alpha <= 0) return;
    const id = /^url\(\s*#([^)\s]+)\s*\)/.exec(server)?.[1];
    const before = context.globalAlpha;
    if (id === undefined) {
      context.globalAlpha = before * Math.min(1, alpha);
      fill(server === "currentColor" ? style.color : server);
      context.globalAlpha = before;
      return;
    }
    context.save();
    context.globalAlpha *= Math.min(1, alpha);
    const gradient = this.ids.get(id);
    if (gradient?.name === "pattern") {
      fill(this.pattern(gradient));
      context.restore();
      return;
    }
    if (!gradient || !gradient.name.endsWith("Gradient")) {
      // A paint that is not there: what follows the url, if anything, or nothing.
      const fallback = server.replace(/^url\([^)]*\)\s*/, "");
      if (fallback && fallback !== "none") fill(fallback === "currentColor" ? style.color : fallback);
      context.restore();
      return;
    }
    const a = gradient.attributes;
    const inBox = a.gradientUnits !== "userSpaceOnUse";
    const [left, top, right, bottom] = shape.box;
    if (inBox && !(right > left && bottom > top)) return void context.restore();
    const units = inBox ? [right - left, 0, 0, bottom - top, left, top] : IDENTITY;
    const space = multiply(units, transformOf(a.gradientTransform));
    const stops = this.stops(gradient);
    const [w, h] = inBox ? [1, 1] : viewport;
    if (gradient.name === "linearGradient") {
      const p0 = [length(a.x1, w), length(a.y1, h)];
      const p1 = [length(a.x2, w, w), length(a.y2, h)];
      // The same gradient in the shape's space: along the image of the vector, across the images of its normals.
      const inverse = invert(space);
      const [dx, dy] = [p1[0] - p0[0], p1[1] - p0[1]];
      const square = dx * dx + dy * dy;
      if (!inverse || square === 0) {
        fill(stops.at(-1).color);
        context.restore();
        return;
      }
      const [ga, gb] = [(inverse[0] * dx + inverse[1] * dy) / square, (inverse[2] * dx + inverse[3] * dy) / square];
      const grade = ga * ga + gb * gb;
      const start = apply(space, ...p0);
      const end = [start[0] + ga / grade, start[1] + gb / grade];
      const spread = a.spreadMethod ?? "pad";
      if (spread === "pad") fill(this.gradient(context.createLinearGradient(...start, ...end), stops));
      else {
        // A canvas gradient only pads, so the stops are laid out again over all the shape's box reaches.
        const along = ([x, y]) => ((x - start[0]) * (end[0] - start[0]) + (y - start[1]) * (end[1] - start[1])) * grade;
        const reach = [[left, top], [right, top], [left, bottom], [right, bottom]].map(along);
        const first = Math.floor(Math.min(...reach));
        const last = Math.max(first + 1, Math.ceil(Math.max(...reach)));
        if (!Number.isFinite(first) || !Number.isFinite(last)) return void context.restore(); // an empty shape
        if (!(spread === "repeat" || spread === "reflect") || last - first > MOST_REPEATS) throw new Unknown(`spreadMethod ${spread}`);
        const point = t => [start[0] + t * (end[0] - start[0]), start[1] + t * (end[1] - start[1])];
        const period = [{ ...stops[0], offset: 0 }, ...stops, { ...stops.at(-1), offset: 1 }]; // each padded to its ends
        const repeated = [];
        for (let k = first; k < last; ++k) {
          const mirrored = spread === "reflect" && Math.abs(k % 2) === 1;
          const copy = mirrored ? [...period].reverse().map(stop => ({ ...stop, offset: 1 - stop.offset })) : period;
          for (const stop of copy) repeated.push({ ...stop, offset: (k - first + stop.offset) / (last - first) });
        }
        fill(this.gradient(context.createLinearGradient(...point(first), ...point(last)), repeated));
      }
      context.restore();
      return;
    }
    const [cx, cy] = [length(a.cx, w, w / 2), length(a.cy, h, h / 2)];
    const r = length(a.r, Math.hypot(w, h) / Math.SQRT2, 0.5 * Math.hypot(w, h) / Math.SQRT2);
    const [fx, fy] = [length(a.fx, w, cx), length(a.fy, h, cy)];
    if (r <= 0) {
      fill(stops.at(-1).color);
      context.restore();
      return;
    }
    const [m0, m1, m2, m3] = space;
    const scale = Math.hypot(m0, m1);
    if (Math.abs(m0 - m3) <= 1e-6 * scale && Math.abs(m1 + m2) <= 1e-6 * scale) {
      const radial = context.createRadialGradient(...apply(space, fx, fy), 0, ...apply(space, cx, cy), r * scale);
      fill(this.gradient(radial, stops));
    } else if (clip) {
      // Stretched: drawn in the gradient's own space, over the part of it that the shape covers.
      const inverse = invert(space);
      if (inverse) {
        clip();
        context.transform(...space);
        const corners = [[left, top], [right, top], [left, bottom], [right, bottom]].map(([x, y]) => apply(inverse, x, y));
        const xs = corners.map(([x]) => x);
        const ys = corners.map(([, y]) => y);
        context.fillStyle = this.gradient(context.createRadialGradient(fx, fy, 0, cx, cy, r), stops);
        const margin = 1;
        const [x0, y0] = [Math.min(...xs) - margin, Math.min(...ys) - margin];
        context.fillRect(x0, y0, Math.max(...xs) - x0 + margin, Math.max(...ys) - y0 + margin);
      }
    } else throw new Unknown("stretched radial gradient on a stroke");
    context.restore();
  }

  // A pattern in the units of the space it is used in: its tile drawn at the scale of the screen, repeated.
  pattern(element) {
    const a = element.attributes;
    if (a.patternUnits !== "userSpaceOnUse" || a.viewBox !== undefined) throw new Unknown("pattern in the box's units");
    const [x, y, width, height] = ["x", "y", "width", "height"].map(key => number(a[key]));
    if (!(width > 0 && height > 0)) return "transparent";
    const placed = transformOf(a.patternTransform);
    if (this.patterns.has(element)) return "transparent"; // a pattern within itself
    const [m0, m1, m2, m3] = multiply(matrixOf(this.context.getTransform()), placed);
    const side = (length, scale) => Math.min(LARGEST_TILE, Math.max(1, Math.ceil(length * scale)));
    const [tileWidth, tileHeight] = [side(width, Math.hypot(m0, m1)), side(height, Math.hypot(m2, m3))];
    const tile = makeLayer(tileWidth, tileHeight);
    const drawing = new Drawing(tile.getContext("2d", { willReadFrequently: true }), this.ids, new Set([...this.patterns, element]));
    drawing.context.setTransform(tileWidth / width, 0, 0, tileHeight / height, 0, 0); // the tile's content starts at its corner
    drawing.children(element, drawing.inherit({ ...ROOT_STYLE }, a), [width, height], 0);
    const pattern = this.context.createPattern(tile, "repeat");
    pattern.setTransform(new DOMMatrix(multiply(placed, [width / tileWidth, 0, 0, height / tileHeight, x, y])));
    return pattern;
  }

  stops(gradient) {
    let last = 0;
    const stops = gradient.children
      .filter(child => child.name === "stop")
      .map(({ attributes: a }) => {
        const offset = a.offset?.trim().endsWith("%") ? number(a.offset) / 100 : number(a.offset);
        last = Math.max(last, Math.min(1, Math.max(0, offset)));
        return { offset: last, color: a["stop-color"] ?? "#000", opacity: number(a["stop-opacity"], 1) };
      });
    if (stops.length === 0) return [{ offset: 0, color: "transparent", opacity: 0 }];
    return stops.map(stop => ({ ...stop, color: withOpacity(stop.color, stop.opacity) }));
  }

  gradient(gradient, stops) {
    for (const { offset, color } of stops) gradient.addColorStop(offset, color);
    return gradient;
  }

  // Group opacity: the group is drawn on a layer of its own, which is then laid on with that opacity.
  beginLayer() {
    const { canvas } = this.context;
    const layer = makeLayer(canvas.width, canvas.height).getContext("2d", { willReadFrequently: true });
    layer.setTransform(this.context.getTransform());
    this.layers.push(this.context);
    this.context = layer;
  }

  endLayer(opacity) {
    const layer = this.context;
    this.context = this.layers.pop();
    const { context } = this;
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha *= opacity;
    context.drawImage(layer.canvas, 0, 0);
    context.restore();
  }
}

// A CSS colour with its opacity multiplied by `opacity`.
function withOpacity(color, opacity) {
  if (opacity >= 1) return color;
  const hex = /^#([\da-f]{3}|[\da-f]{6})$/i.exec(color.trim())?.[1];
  if (hex) {
    const full = hex.length === 3 ? [...hex].map(c => c + c).join("") : hex;
    const [r, g, b] = [0, 2, 4].map(k => parseInt(full.slice(k, k + 2), 16));
    return `rgba(${r},${g},${b},${Math.max(0, opacity)})`;
  }
  return `color-mix(in srgb, ${color} ${Math.max(0, opacity) * 100}%, transparent)`;
}
