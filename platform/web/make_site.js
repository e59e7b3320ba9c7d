// node make_site.js SITE PICTURES: completes the site in the folder SITE once its other files are in place.
// Writes the icons (from the one drawing icon.svg, by librsvg), the web app manifest, the page with the
// preloader's scene drawn into it (PICTURES.scene.svg and PICTURES.train.svg), and the service worker with
// the measure of every file. The version is named by the content of all of them.

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";

const [site, pictures] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const BACKGROUND = "#53429f"; // of the page around the game, and of its notices
const THEME = BACKGROUND;
const ICON_GROUND = "#6a55c6"; // of the icon's own rounded square

// ---- Icons: the drawing as it is, and on a full square for launchers that cut their own shape.

const icon = readFileSync(join(site, "icon.svg"), "utf8");
// The drawing without its <svg> tag.
const inner = icon.replace(/^[\s\S]*?<svg[^>]*>/, "").replace(/<\/svg>\s*$/, "");
const fullSquare = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><rect width="64" height="64" fill="${ICON_GROUND}"/>
  <g transform="translate(9.6 9.6) scale(.7)">${inner}</g></svg>`; // within the safe circle of a maskable icon
const render = (svg, size, name) =>
  execFileSync("rsvg-convert", ["--width", String(size), "--height", String(size), "--output", join(site, name)], { input: svg });
render(icon, 192, "icon-192.png");
render(icon, 512, "icon-512.png");
render(fullSquare, 512, "icon-maskable.png");
render(fullSquare, 180, "apple-touch-icon.png");

const manifest = {
  name: "Parlow",
  short_name: "Parlow",
  start_url: "./",
  scope: "./",
  display: "fullscreen",
  orientation: "landscape",
  background_color: BACKGROUND,
  theme_color: THEME,
  icons: [
    { src: "icon-192.png", sizes: "192x192", type: "image/png", purpose: "any" },
    { src: "icon-512.png", sizes: "512x512", type: "image/png", purpose: "any" },
    { src: "icon-maskable.png", sizes: "512x512", type: "image/png", purpose: "maskable" },
    { src: "icon.svg", sizes: "any", type: "image/svg+xml", purpose: "any" },
  ],
};
writeFileSync(join(site, "manifest.webmanifest"), `${JSON.stringify(manifest, null, 2)}\n`);

// ---- The measure of every file but the page and the service worker, which follow from it.

const sha256 = bytes => createHash("sha256").update(bytes).digest("hex");
const list = folder =>
  readdirSync(folder, { withFileTypes: true }).flatMap(entry =>
    entry.isDirectory() ? list(join(folder, entry.name)) : [relative(site, join(folder, entry.name))],
  );
const files = {};
for (const name of list(site).sort()) {
  if (name === "index.html" || name === "sw.js") continue;
  const bytes = readFileSync(join(site, name));
  files[name] = { size: bytes.length, sha256: sha256(bytes) };
}
const page = readFileSync(join(here, "index.html"), "utf8");
const worker = readFileSync(join(here, "sw.js"), "utf8");
const version = sha256(JSON.stringify([files, page, worker])).slice(0, 16);

// ---- The page, with the preloader drawn into it.

// The two drawings number their definitions alike; each gets its own prefix.
const prefixed = (svg, prefix) => svg.replace(/(id="|href="#|url\(#)d(\d+)/g, `$1${prefix}$2`);
// A drawing put where its viewBox says, inside the page's picture of the stage.
const placed = svg => {
  const [x, y] = svg.match(/viewBox="([-\d.]+) ([-\d.]+)/).slice(1);
  return svg.replace(/^<svg /, `<svg x="${x}" y="${y}" `);
};
const scene = prefixed(readFileSync(`${pictures}.scene.svg`, "utf8").trim(), "s");
const train = placed(prefixed(readFileSync(`${pictures}.train.svg`, "utf8").trim(), "t"));
const preloader = `<svg id="preloader" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1100 640" preserveAspectRatio="none" aria-hidden="true">${scene}<g id="train">${train}</g></svg>`;

// A start loads these: the code, both instalments, the configuration, the type of the title, and the workers.
const START = ["host.js", "game.js", "game.wasm", "device.js", "offline.js", "painter.js", "rasters.js", "vectors.js",
  "speaker.js", "drawer.js", "parlow.conf", "first.pack", "rest.pack", "andika/700.css", "andika/files/andika-latin-700-normal.woff2"];
const start = Object.fromEntries(START.map(name => [name, files[name].size]));
// The template with the build's measure in the place kept for it.
const filled = (template, value) => {
  const [before, after] = template.split("/* build */ { version: \"\", start: {} }");
  if (after === undefined) throw new Error("index.html: the place of the build's measure is missing");
  return before + JSON.stringify(value) + after;
};
const html = filled(page, { version, start }).replace("<!-- preloader -->", preloader);
writeFileSync(join(site, "index.html"), html);
files["index.html"] = { size: Buffer.byteLength(html), sha256: sha256(html) };

const workerFilled = worker.split("/* build */ { version: \"\", files: {} }");
if (workerFilled.length !== 2) throw new Error("sw.js: the place of the build's measure is missing");
writeFileSync(join(site, "sw.js"), workerFilled.join(JSON.stringify({ version, files })));
