// The site in a touch phone. Screenshots, and the desktop's beside them, are left in build/shots/.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../tools/serve.js";
import { after, before, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { BUILD, enter, FRENCH, PLAY, ROOT, tapsAfter, TO_TITLE, walkthrough } from "../replay.js";
import { desktopShot, KEPT_WHOLE, Lab, UNKEPT } from "./phone.js";


let lab;
before(async () => (lab = await Lab.open()));
after(() => lab.close());

// Waits until the phone shows what the desktop shows after these commands.
async function shows(phone, name, commands, tolerance = 0.01) {
  const difference = await lab.compareWithDesktop(() => phone.shot(name), name, commands, tolerance);
  assert.ok(difference < tolerance, `${name}: ${(difference * 100).toFixed(1)} % of the picture differs from the desktop's`);
}

// Asks the page until the answer is true, also across the page's own reloads.
async function eventually(page, question, argument) {
  for (let tries = 0; tries < 100; ++tries) {
    const answer = await page.evaluate(question, argument).catch(() => undefined);
    if (answer) return answer;
    await sleep(200);
  }
  assert.fail(`never: ${question}`);
}

// What the build measured: the version's name and each file's size and digest.
const measureOf = folder => JSON.parse(readFileSync(join(folder, "sw.js"), "utf8").match(/const BUILD = (.*);/)[1]);

const stored = phone => phone.page.evaluate(() => localStorage.getItem("Parlow"));

test("a language is picked, level 2 is played, both are kept, and back leads out", async () => {
  const phone = await lab.phone();
  await shows(phone, "title", TO_TITLE);
  const toRoom = [...FRENCH, ...PLAY, ...enter(2)];
  await phone.play(toRoom);
  await shows(phone, "room", [...TO_TITLE, ...toRoom]);
  await phone.play(walkthrough(2));
  await shows(phone, "complete", [...TO_TITLE, ...toRoom, ...walkthrough(2), "wait 2000"], 0.02);
  const record = await stored(phone);
  assert.match(record, /gameScore2 int [1-9]/);
  assert.match(record, /loc1 text français/);

  await phone.page.reload();
  await shows(phone, "french", [...TO_TITLE, ...FRENCH], 0.003);
  assert.equal(await stored(phone), record);
  await phone.play([...PLAY, "back"]);
  await shows(phone, "exit", [...TO_TITLE, ...FRENCH, ...PLAY, "back"]);
  await phone.play(["tap 366 418"]);
  await phone.page.waitForSelector("#goodbye.shown");
  assert.deepEqual(phone.troubles(), []);
  await phone.page.close();
});

test("tilting the phone tips the mitten of level 4 over", async () => {
  const toRoom = [...PLAY, ...enter(4)];
  const toPanel = [...toRoom, ...tapsAfter([...TO_TITLE, ...toRoom], ["hit2", "thing8", "stobj8"])];
  const upright = [...TO_TITLE, ...toPanel];
  const tipped = [...upright, ...Array(5).fill("accel 0.8 0.1 0.6")];
  assert.ok((await lab.difference(desktopShot("level", upright), desktopShot("tilted", tipped))) > 0.02);

  const phone = await lab.phone();
  await shows(phone, "title", TO_TITLE);
  await phone.play([...toPanel, "wait 1000"]);
  await shows(phone, "level", upright);
  await phone.play(["accel 0.8 0.1 0.6"]);
  await shows(phone, "tilted", tipped);
  assert.deepEqual(phone.troubles(), []);
  await phone.page.close();
});

test("blocked, full or damaged storage leaves the game playable", async () => {
  const troubles = {
    blocked: () => Object.defineProperty(window, "localStorage", { get() { throw new Error("blocked"); } }),
    full: () => (Storage.prototype.setItem = () => { throw new Error("full"); }),
    damaged: () => localStorage.setItem("Parlow", "scribble"),
  };
  for (const [name, trouble] of Object.entries(troubles)) {
    const phone = await lab.phone(page => page.addInitScript(trouble));
    await shows(phone, name, TO_TITLE);
    await phone.play([...FRENCH, ...PLAY]);
    await shows(phone, name, [...TO_TITLE, ...FRENCH, ...PLAY]);
    if (name === "damaged") assert.equal(await phone.page.evaluate(() => localStorage["Parlow.damaged"]), "scribble");
    await phone.page.close();
  }
});

test("a failed or damaged download shows a message, and the retry loads the game", async () => {
  const cut = name => route => route.fulfill({ body: readFileSync(join(BUILD, "web", name)).subarray(0, 5000) });
  const mishaps = [["game.wasm", route => route.abort()], ["first.pack", cut("first.pack")], ["rest.pack", cut("rest.pack")]];
  for (const [name, mishap] of mishaps) {
    const phone = await lab.phone(page => page.route(`**/${name}`, mishap, { times: 1 }));
    await phone.page.waitForSelector("#failure.shown");
    await phone.shot("failure");
    await phone.page.tap("#retry");
    await phone.page.waitForSelector("#failure.shown", { state: "detached" });
    await shows(phone, "retried", TO_TITLE);
    // What the failed visit fetched is stored only as the build made it, and only once all of it is.
    const version = await eventually(phone.page, KEPT_WHOLE);
    const sizes = await phone.page.evaluate(async cache => {
      const stored = await caches.open(cache);
      return Promise.all(["game.wasm", "first.pack", "rest.pack"].map(async name => (await (await stored.match(name)).blob()).size));
    }, version);
    assert.deepEqual(sizes, ["game.wasm", "first.pack", "rest.pack"].map(name => statSync(join(BUILD, "web", name)).size));
    await phone.page.close();
  }
});

test("the preloader waits for the download, and an upright phone is asked to turn", async () => {
  let release;
  const held = new Promise(resolve => (release = resolve));
  const phone = await lab.phone(page => page.route("**/rest.pack", route => held.then(() => route.continue())));
  await phone.play(TO_TITLE);
  // The train stands where the share of the start received puts it, in the game's own picture.
  const { percent, byGame } = await phone.page.evaluate(() => preloader.shown());
  const share = await phone.page.evaluate(() => Math.round(preloader.fraction() * 100));
  assert.ok(byGame && percent === share && percent > 5 && percent < 50, `${percent} per cent shown of ${share}`);
  assert.ok((await lab.difference(await phone.shot("waiting"), desktopShot("title", TO_TITLE))) > 0.2);
  release();
  await shows(phone, "arrived", TO_TITLE);

  assert.equal(await phone.page.isVisible("#upright"), false);
  await phone.page.setViewportSize({ width: 390, height: 844 });
  await phone.page.waitForSelector("#upright");
  await phone.shot("upright");
  await phone.page.close();
});

// Each is drawn by the page's own drawing of pictures and as the browser draws it as an image; they must agree.
const PICTURES = {
  "shapes, strokes and dashes": `<rect x="10" y="10" width="80" height="50" rx="12" fill="#e33" stroke="#222" stroke-width="4"/>
    <circle cx="140" cy="40" r="28" fill="none" stroke="#36c" stroke-width="6" stroke-dasharray="10 6" stroke-linecap="round"/>
    <ellipse cx="60" cy="110" rx="45" ry="20" fill="#3a3" fill-opacity=".6"/>
    <path d="M120 90l30 40h-60z M130 100v20" fill="#fc0" fill-rule="evenodd" stroke="#630" stroke-linejoin="round" stroke-width="3"/>
    <rect x="160" y="95" width="30" height="50" rx="20" fill="#555"/>`,
  "nested pictures stretched to their places": `<svg x="20" y="20" width="160" height="60" viewBox="0 0 10 10" preserveAspectRatio="none">
      <circle cx="5" cy="5" r="6" fill="#c3c"/></svg>
    <svg x="20" y="90" width="160" height="50" viewBox="-5 -5 10 10"><rect x="-5" y="-5" width="10" height="10" fill="#09c"/></svg>`,
  "gradients in the shape's box and in its space": `<defs>
      <linearGradient id="down" x2="0" y2="1"><stop stop-color="#fe8"/><stop offset="1" stop-color="#c40"/></linearGradient>
      <linearGradient id="slant" x1="20" y1="20" x2="60" y2="70" gradientUnits="userSpaceOnUse"><stop stop-color="#00f"/><stop offset=".5" stop-color="#0f0" stop-opacity=".5"/><stop offset="1" stop-color="#f00"/></linearGradient>
      <linearGradient id="tilted" gradientTransform="rotate(30)"><stop stop-color="#0cf"/><stop offset="1" stop-color="#f0c"/></linearGradient>
      <radialGradient id="round"><stop stop-color="#fff"/><stop offset="1" stop-color="#06a"/></radialGradient>
      <radialGradient id="turned" cx="150" cy="110" r="30" fx="140" fy="100" gradientTransform="rotate(30 150 110)scale(1 1.6)" gradientUnits="userSpaceOnUse"><stop stop-color="#ff0"/><stop offset="1" stop-color="#909"/></radialGradient>
    </defs>
    <path d="M10 70C10 10 90 10 90 70Q50 100 10 70z" fill="url(#down)"/>
    <rect x="10" y="80" width="80" height="60" fill="url(#slant)" transform="skewX(10)"/>
    <ellipse cx="150" cy="40" rx="40" ry="25" fill="url(#round)" stroke="url(#slant)" stroke-width="3"/>
    <rect x="95" y="2" width="100" height="10" fill="url(#tilted)"/>
    <path d="M110 80a40 40 0 0 1 80 0v60h-80z" fill="url(#turned)"/>`,
  "clips, cut-outs and a group's opacity": `<defs>
      <clipPath id="window"><use href="#pane" transform="translate(10 0)"/></clipPath>
      <path id="pane" d="M10 10h70v70H10z"/>
      <mask id="disc"><circle cx="150" cy="50" r="35" fill="#fff"/></mask>
      <g id="stripes" stroke="#039" stroke-width="8"><path d="M0 20H200M0 40H200M0 60H200"/></g>
    </defs>
    <g clip-path="url(#window)"><use href="#stripes"/><circle cx="50" cy="50" r="30" fill="currentColor" color="#e60"/></g>
    <g mask="url(#disc)"><rect x="100" y="0" width="100" height="100" fill="#7c3"/><use href="#stripes"/></g>
    <g opacity=".5"><rect x="20" y="100" width="80" height="40" fill="#c00"/><rect x="60" y="110" width="80" height="40" fill="#00c"/></g>`,
  "a turned pattern": `<defs><pattern id="stripes" x="3" width="14" height="14" patternUnits="userSpaceOnUse" patternTransform="rotate(35)">
      <rect width="14" height="14" fill="#fff"/><rect width="14" height="6" fill="#f2587f"/><circle cx="10" cy="10" r="2" fill="#36c"/></pattern></defs>
    <path d="M20 20h160v110H20z" fill="url(#stripes)" stroke="url(#stripes)" stroke-width="6"/>`,
  "gradients that repeat and reflect": `<defs>
      <linearGradient id="again" x2=".25" spreadMethod="repeat"><stop stop-color="#fd0"/><stop offset=".5" stop-color="#fd0"/><stop offset=".5" stop-color="#e30"/></linearGradient>
      <linearGradient id="back" x1="60" y1="90" x2="90" y2="110" gradientUnits="userSpaceOnUse" spreadMethod="reflect"><stop stop-color="#0c9"/><stop offset="1" stop-color="#306"/></linearGradient></defs>
    <rect x="10" y="10" width="180" height="60" fill="url(#again)"/><ellipse cx="100" cy="110" rx="90" ry="35" fill="url(#back)"/>`,
};

test("the page draws the pictures as the browser does", async () => {
  const page = await lab.browser.newPage();
  await page.goto(`${lab.address}andika/700.css`); // any page of the site
  for (const [name, body] of Object.entries(PICTURES)) {
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="600" height="450" viewBox="0 0 200 150" preserveAspectRatio="none">${body}</svg>`;
    const { mean, differing } = await page.evaluate(async ([svg, module]) => {
      const { draw, parse } = await import(module);
      const image = Object.assign(new Image(), { src: `data:image/svg+xml,${encodeURIComponent(svg)}` });
      await image.decode();
      const canvases = [0, 1].map(() => Object.assign(document.createElement("canvas"), { width: 600, height: 450 }).getContext("2d"));
      canvases[0].drawImage(image, 0, 0);
      draw(canvases[1], parse(svg), 600, 450);
      const [a, b] = canvases.map(context => context.getImageData(0, 0, 600, 450).data);
      let sum = 0;
      let large = 0;
      for (let i = 0; i < a.length; ++i) {
        sum += Math.abs(a[i] - b[i]);
        large += Math.abs(a[i] - b[i]) > 64;
      }
      return { mean: sum / a.length, differing: large / a.length };
    }, [svg, `${lab.address}vectors.js`]);
    assert.ok(mean < 0.5 && differing < 0.001, `${name}: mean difference ${mean.toFixed(2)}, ${(differing * 100).toFixed(2)} % far off`);
  }
  // What the drawing does not know is left to the browser.
  const unknown = await page.evaluate(async module => {
    const { drawPicture } = await import(module);
    const svg = body => `<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">${body}</svg>`;
    const inBox = '<pattern id="p" width="1" height="1"/><rect width="5" height="5" fill="url(#p)"/>';
    const bodies = ["<text>A</text>", '<filter id="f"/>', inBox, `<rect width='4' height='4'/>`, '<rect style="fill:red"/>'];
    return bodies.filter(body => drawPicture(svg(body), 10, 10) !== undefined);
  }, `${lab.address}vectors.js`);
  assert.deepEqual(unknown, []);
  await page.close();
});

test("without its drawing worker, the page draws the pictures itself", async () => {
  const phone = await lab.phone(page => page.route("**/drawer.js", route => route.abort()));
  await shows(phone, "title", TO_TITLE);
  assert.deepEqual(phone.troubles(), ["pictures are drawn on the page's thread: the worker did not start"]);
  await phone.page.close();
});

// ---- The site as an app

test("the page draws the game's preloader before the game arrives, and its progress never goes back", async () => {
  const phone = await lab.phone(page =>
    page.addInitScript(() => {
      window.progress = [];
      const sample = () => {
        if (window.preloader) progress.push(preloader.shown());
        requestAnimationFrame(sample);
      };
      requestAnimationFrame(sample);
    }),
  );
  await phone.play(TO_TITLE);
  const progress = await phone.page.evaluate(() => progress);
  let before = 0;
  for (const { percent } of progress) {
    assert.ok(percent >= before, `the train went back from ${before} to ${percent} per cent`);
    before = percent;
  }
  assert.ok(progress.some(({ byGame }) => !byGame) && progress.at(-1).byGame && before === 100);
  await shows(phone, "title", TO_TITLE);
  await phone.page.close();

  // The page draws the preloader before the game's code has come, as the game draws it.
  const early = await lab.phone(page => page.route("**/host.js", () => {}));
  await early.page.waitForSelector("#preloader");
  assert.ok((await lab.difference(await early.shot("page preloader"), desktopShot("preloader", []))) < 0.01);
  await early.page.close();
});

test("the site installs as an app with its own icons", async () => {
  const page = await lab.browser.newPage();
  const response = await page.goto(`${lab.address}manifest.webmanifest`);
  assert.equal(response.headers()["content-type"], "application/manifest+json");
  const manifest = await response.json();
  assert.deepEqual([manifest.name, manifest.display, manifest.orientation, manifest.start_url, manifest.scope],
    ["Parlow", "fullscreen", "landscape", "./", "./"]);
  const sizes = {};
  for (const { src, sizes: size, purpose } of manifest.icons) if (src.endsWith(".png")) sizes[`${size} ${purpose}`] = src;
  assert.deepEqual(Object.keys(sizes).sort(), ["192x192 any", "512x512 any", "512x512 maskable"]);
  const side = png => [png.readUInt32BE(16), png.readUInt32BE(20)];
  for (const [size, src] of Object.entries(sizes)) {
    assert.deepEqual(side(readFileSync(join(BUILD, "web", src))), size.split(" ")[0].split("x").map(Number));
  }
  assert.deepEqual(side(readFileSync(join(BUILD, "web", "apple-touch-icon.png"))), [180, 180]);
  await page.goto(lab.address);
  assert.equal(await page.getAttribute("link[rel=apple-touch-icon]", "href"), "apple-touch-icon.png");
  await page.close();
});

test("from the second launch on the game starts from the device, and keeps only its own files", async () => {
  const site = await serve(join(BUILD, "web"), 0);
  const phone = await lab.phone(() => {}, site.address);
  await phone.play([...TO_TITLE, ...FRENCH]);
  const version = await eventually(phone.page, KEPT_WHOLE);
  const files = measureOf(join(BUILD, "web")).files;
  const kept = await phone.page.evaluate(async name => (await (await caches.open(name)).keys()).map(request => request.url), version);
  assert.deepEqual(kept.sort(), [...Object.keys(files), "whole"].map(name => new URL(name, site.address).href).sort());
  assert.equal(await phone.page.evaluate(() => navigator.serviceWorker.controller !== null), true);

  site.server.close();
  site.server.closeAllConnections();
  await phone.page.reload();
  await shows(phone, "offline", [...TO_TITLE, ...FRENCH], 0.003);
  assert.deepEqual(phone.troubles(), []);
  await phone.page.close();
});

// A copy of the site, which a test may build anew.
function siteCopy() {
  const folder = mkdtempSync(join(tmpdir(), "parlow-site-"));
  cpSync(join(BUILD, "web"), folder, { recursive: true });
  const rebuild = change => {
    change(folder);
    execFileSync("node", [join(ROOT, "platform/web/make_site.js"), folder, join(BUILD, "parlow.pack")]);
    return measureOf(folder).version;
  };
  return { folder, rebuild, remove: () => rmSync(folder, { recursive: true }) };
}

test("a new build takes over whole at the next launch, and a half-fetched one never does", async () => {
  const copy = siteCopy();
  const site = await serve(copy.folder, 0);
  const phone = await lab.phone(() => {}, site.address);
  await phone.play(TO_TITLE);
  const first = await eventually(phone.page, KEPT_WHOLE);
  const pageVersion = () => phone.page.evaluate(() => BUILD.version);

  const second = copy.rebuild(folder => appendFileSync(join(folder, "turn.svg"), "\n"));
  await phone.page.reload();
  await eventually(phone.page, version => BUILD.version === version, second);
  await phone.play(TO_TITLE);
  assert.deepEqual(await phone.page.evaluate(() => caches.keys()), [`parlow-${second}`]);
  assert.notEqual(first, `parlow-${second}`);

  // The third cannot be fetched whole: the second goes on.
  const third = copy.rebuild(folder => appendFileSync(join(folder, "goodbye.svg"), "\n"));
  rmSync(join(copy.folder, "goodbye.svg"));
  await phone.page.reload();
  await phone.play(TO_TITLE);
  await phone.page.reload();
  await phone.play(TO_TITLE);
  assert.equal(await pageVersion(), second);
  assert.deepEqual(await phone.page.evaluate(() => caches.keys()), [`parlow-${second}`]);
  assert.notEqual(third, second);
  await shows(phone, "second build", TO_TITLE);
  await phone.page.close();
  site.server.close();
  copy.remove();
});

test("a damaged stored version is not used, and is stored whole again", async () => {
  const phone = await lab.phone();
  await phone.play(TO_TITLE);
  const version = await eventually(phone.page, KEPT_WHOLE);
  await phone.page.evaluate(async name => {
    const cache = await caches.open(name);
    await cache.put("rest.pack", new Response(new Uint8Array(1000)));
  }, version);
  await phone.page.reload();
  await shows(phone, "mended", TO_TITLE);
  await eventually(phone.page, async ([name, size]) => {
    const cache = await caches.open(name);
    return (await (await cache.match("rest.pack"))?.blob())?.size === size && !!(await cache.match("whole"));
  }, [version, statSync(join(BUILD, "web", "rest.pack")).size]);
  assert.deepEqual(phone.troubles(), []);
  await phone.page.close();
});

test("refused persistence and blocked storage leave the game playing, and are told once", async () => {
  const phone = await lab.phone(page =>
    page.addInitScript(() => {
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => false;
      CacheStorage.prototype.open = async () => { throw new Error("blocked"); };
    }),
  );
  await phone.play([...TO_TITLE, ...FRENCH, ...FRENCH]);
  await shows(phone, "refused", [...TO_TITLE, ...FRENCH, ...FRENCH]);
  assert.deepEqual(phone.complaints.sort(), [
    UNKEPT,
    "the site cannot be kept on this device: its storage is blocked or full",
  ]);
  await phone.page.close();
});
