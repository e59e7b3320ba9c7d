// The site in a touch phone. Screenshots, and the desktop's beside them, are left in build/shots/.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { BUILD, enter, PLAY, tapsAfter, TO_TITLE, walkthrough } from "../replay.js";
import { desktopShot, Lab } from "./phone.js";

const FRENCH = ["tap 900 50", "wait 200", "tap 580 197", "wait 200"];

let lab;
before(async () => (lab = await Lab.open()));
after(() => lab.close());

// Waits until the phone shows what the desktop shows after these commands.
async function shows(phone, name, commands, tolerance = 0.01) {
  const expected = desktopShot(name, commands);
  let difference;
  for (let tries = 0; tries < 30; ++tries) {
    difference = await lab.difference(await phone.shot(name), expected);
    if (difference < tolerance) return;
    await phone.play(["wait 500"]);
  }
  assert.fail(`${name}: ${(difference * 100).toFixed(1)} % of the picture differs from the desktop's`);
}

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
  assert.deepEqual(phone.complaints, []);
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
  assert.deepEqual(phone.complaints, []);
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
    await phone.page.close();
  }
});

test("the preloader waits for the download, and an upright phone is asked to turn", async () => {
  let release;
  const held = new Promise(resolve => (release = resolve));
  const phone = await lab.phone(page => page.route("**/rest.pack", route => held.then(() => route.continue())));
  await phone.play(TO_TITLE);
  await shows(phone, "waiting", []);
  release();
  await shows(phone, "arrived", TO_TITLE);

  assert.equal(await phone.page.isVisible("#upright"), false);
  await phone.page.setViewportSize({ width: 390, height: 844 });
  await phone.page.waitForSelector("#upright");
  await phone.shot("upright");
  await phone.page.close();
});
