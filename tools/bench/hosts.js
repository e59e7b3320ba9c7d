// The figures of the real window and of the browser. `node tools/bench/hosts.js window` gives only the first.
// PARLOW_ROUNDS=7 plays the nine levels seven times over, not three, and samples the memory after each round.

import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { gzipSync } from "node:zlib";
import { Screen } from "../../tests/programs/screen.js";
import { BUILD, enter, PLAY, TO_TITLE, walkthrough } from "../../tests/replay.js";
import { Lab } from "../../tests/web/phone.js";

const MIB = 2 ** 20;
const report = (what, figure) => console.log(what.padEnd(52), figure);

async function measureWindow() {
  const folder = mkdtempSync(join(tmpdir(), "parlow-"));
  const screen = await Screen.open(folder, 1280, 720);
  const started = performance.now();
  screen.start();
  while (screen.pixels().readUInt32LE(1280 * 360 * 4) === 0) await sleep(2);
  report("start to first picture", `${Math.round(performance.now() - started)} ms`);

  const proc = name => readFileSync(`/proc/${screen.game.pid}/${name}`, "utf8");
  const mebibytes = field => Math.round(proc("status").match(`${field}:\\s*(\\d+)`)[1] / 1024);
  const cpuTicks = () => proc("stat").split(" ").slice(13, 15).reduce((sum, ticks) => sum + Number(ticks), 0);
  const play = async commands => {
    for (const [command, x, y] of commands.map(line => line.split(" "))) {
      if (command === "wait") await sleep(Number(x));
      else screen.xdotool(`mousemove ${Math.round((x * 1280) / 1100)} ${Math.round((y * 720) / 640)} click 1`);
    }
  };
  const LEAVE = ["wait 1000", "tap 52 52", "wait 600", "tap 730 286", "wait 300"];
  const STRIP_BACK = ["tap 80 290", "wait 1100"];

  await play([...TO_TITLE, ...PLAY]);
  const rounds = Number(process.env.PARLOW_ROUNDS ?? 3);
  const resident = [];
  for (let change = 0, page = 0; change < 9 * rounds; ++change) {
    const level = 1 + (change % 9);
    for (; page > (level - 1) >> 1; --page) await play(STRIP_BACK);
    await play([...enter(level).slice(2 * page), ...LEAVE]);
    page = (level - 1) >> 1;
    if (level === 9) resident.push(mebibytes("VmRSS"));
  }
  const changes = resident.map((_, round) => 9 * (round + 1));
  report(`memory after ${changes.slice(0, -1).join(", ")} and ${changes.at(-1)} changes of level`, `${resident.join(", ")} MiB`);
  report("peak memory", `${mebibytes("VmHWM")} MiB`);

  await play([...enter(9).slice(-2), "wait 2000"]);
  const ticks = cpuTicks(); // of 10 ms
  await sleep(10000);
  report("processor on a still, silent page", `${((cpuTicks() - ticks) / 10).toFixed(1)} % of a core`);
  await screen.close();
  rmSync(folder, { recursive: true });
}

// Runs in the page: for each touch, the time until the first picture drawn after it has been shown. The frame
// that shows a drawing is done when the next animation frame begins, if it was drawn at the start of a frame,
// or else when the second one begins.
function watchDrawing() {
  Object.assign(window, { latencies: [], pictures: 0 });
  let touched;
  let inFrame = false;
  const requestFrame = requestAnimationFrame.bind(window);
  window.requestAnimationFrame = callback =>
    requestFrame(time => {
      inFrame = true;
      try {
        callback(time);
      } finally {
        queueMicrotask(() => (inFrame = false)); // after what the callback's promises resolve right away
      }
    });
  addEventListener("pointerdown", event => (touched = event.timeStamp), true);
  const clip = CanvasRenderingContext2D.prototype.clip; // every picture begins with one
  CanvasRenderingContext2D.prototype.clip = function () {
    if (this.canvas.isConnected) {
      const since = touched;
      touched = undefined;
      ++pictures;
      const shown = () => latencies.push(performance.now() - since);
      if (since) requestFrame(inFrame ? shown : () => requestFrame(shown));
    }
    clip.call(this);
  };
}

async function measureBrowser() {
  const files = readdirSync(join(BUILD, "web"), { recursive: true, withFileTypes: true }).filter(entry => entry.isFile());
  const bytes = files.reduce((sum, file) => sum + gzipSync(readFileSync(join(file.path, file.name))).length, 0);
  report("the site, compressed", `${(bytes / MIB).toFixed(2)} MiB`);

  for (const graphics of [false, true]) {
    const lab = await Lab.open({ graphics });
    const phone = await lab.phone(page => page.addInitScript(watchDrawing));
    await phone.play([...TO_TITLE, "wait 1000", ...PLAY, ...enter(2), "wait 3000"]);
    const before = await phone.page.evaluate(() => pictures);
    await sleep(5000);
    if (!graphics) report("things drawn in 5 s on a still page", (await phone.page.evaluate(() => pictures)) - before);
    await measureTaps(phone, graphics ? "graphics chip" : "software");
    await lab.close();
  }
}

async function measureTaps(phone, canvas) {
  await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await phone.page.evaluate(() => (latencies = []));
  // Every tap gets its half second, those on the dials too. The drags at the end are left out.
  const commands = walkthrough(2);
  const taps = commands.slice(0, commands.findIndex(line => line.startsWith("down")));
  await phone.play(taps.flatMap((line, at) => (line.startsWith("tap") && taps[at + 1]?.startsWith("tap") ? [line, "wait 500"] : [line])));
  const ms = (await phone.page.evaluate(() => latencies)).sort((a, b) => a - b).map(Math.round);
  const at = share => ms[Math.floor((ms.length - 1) * share)];
  report(`tap to picture, processor slowed 4 times, ${canvas}`, `median ${at(0.5)} ms, 95 % ${at(0.95)} ms, worst ${at(1)} ms (${ms.length})`);
}

const only = process.argv[2];
if (only !== "browser") await measureWindow();
if (only !== "window") await measureBrowser();
