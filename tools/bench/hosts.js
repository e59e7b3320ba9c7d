// The figures of the real window and of the browser. `node tools/bench/hosts.js window` gives only the first,
// `start` only the start of the site, `browser` all but the window's.
// PARLOW_ROUNDS=7 plays the nine levels seven times over, not three, and samples the memory after each round.

import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { gzipSync } from "node:zlib";
import { Screen } from "../../tests/programs/screen.js";
import { BUILD, enter, PLAY, TO_TITLE, walkthrough } from "../../tests/replay.js";
import { desktopShot, KEPT_WHOLE, Lab } from "../../tests/web/phone.js";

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

// Runs in the page: for each tap, the first picture drawn after its press, and the touch event that the picture
// answers, the press or the lift, whichever was handled last before it. The frame that shows a drawing is done
// when the next animation frame begins, if it was drawn at the start of a frame, or else when the second one
// begins.
function watchDrawing() {
  Object.assign(window, { touches: [], answers: [], pictures: 0 });
  let waiting = false; // for the first picture after a press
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
  for (const type of ["pointerdown", "pointerup"]) {
    addEventListener(type, event => {
      touches.push({ type, stamp: event.timeStamp });
      waiting ||= type === "pointerdown";
    }, true);
  }
  const clip = CanvasRenderingContext2D.prototype.clip; // every picture begins with one
  CanvasRenderingContext2D.prototype.clip = function () {
    if (this.canvas.isConnected) {
      ++pictures;
      if (waiting) {
        const touch = touches.length - 1;
        const shown = () => answers.push({ touch, shown: performance.now() });
        requestFrame(inFrame ? shown : () => requestFrame(shown));
      }
      waiting = false;
    }
    clip.call(this);
  };
}

// How long each touch of the trace waited in the browser before it was handed on to the page, by the time that it
// was made. Touches that the browser's remote control makes wait there until the page's last frame is done,
// which a finger's touch does not.
function handOverDelays(trace) {
  const delays = [];
  for (const { name, ph, args } of JSON.parse(trace).traceEvents) {
    if (!/^InputLatency::Touch(Start|End)$/.test(name) || ph !== "b") continue;
    const times = Object.fromEntries(args.chrome_latency_info.component_info.map(({ component_type, time_us }) => [component_type, time_us]));
    const made = times.COMPONENT_INPUT_EVENT_LATENCY_ORIGINAL;
    delays.push({ made: made / 1000, delay: (times.COMPONENT_INPUT_EVENT_LATENCY_BEGIN_RWH - made) / 1000 });
  }
  return delays.sort((a, b) => a.made - b.made);
}

// The browser's throttling reaches the page's thread only. Each worker that draws the pictures is slowed as much
// by waiting, before each answer, three times as long as the picture took.
const SLOW_DRAWER = `
  const answer = postMessage;
  const handle = onmessage;
  let started;
  onmessage = event => ((started = performance.now()), handle(event));
  globalThis.postMessage = (...message) => {
    for (const until = performance.now() + 3 * (performance.now() - started); performance.now() < until; );
    answer(...message);
  };`;

async function slowDrawer(route) {
  const response = await route.fetch();
  await route.fulfill({ response, body: (await response.text()) + SLOW_DRAWER });
}

async function measureBrowser() {
  const files = readdirSync(join(BUILD, "web"), { recursive: true, withFileTypes: true }).filter(entry => entry.isFile());
  const bytes = files.reduce((sum, file) => sum + gzipSync(readFileSync(join(file.path, file.name))).length, 0);
  report("the site, compressed", `${(bytes / MIB).toFixed(2)} MiB`);

  for (const graphics of [false, true]) {
    const lab = await Lab.open({ graphics });
    const phone = await lab.phone(page => Promise.all([page.addInitScript(watchDrawing), page.route("**/drawer.js", slowDrawer)]));
    await phone.play([...TO_TITLE, "wait 1000", ...PLAY, ...enter(2), "wait 3000"]);
    const before = await phone.page.evaluate(() => pictures);
    await sleep(5000);
    if (!graphics) report("things drawn in 5 s on a still page", (await phone.page.evaluate(() => pictures)) - before);
    await measureTaps(phone, graphics ? "graphics chip" : "software");
    await lab.close();
  }
}

// A tap is timed from the moment that the browser hands its touch on to the page, as it would a finger's.
async function measureTaps(phone, canvas) {
  await phone.cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  const browser = phone.page.context().browser();
  await browser.startTracing(phone.page, { categories: ["latencyInfo"] });
  await phone.page.evaluate(() => ((touches = []), (answers = [])));
  // Every tap gets its half second, those on the dials too. The drags at the end are left out.
  const commands = walkthrough(2);
  const taps = commands.slice(0, commands.findIndex(line => line.startsWith("down")));
  await phone.play(taps.flatMap((line, at) => (line.startsWith("tap") && taps[at + 1]?.startsWith("tap") ? [line, "wait 500"] : [line])));
  const { touches, answers } = await phone.page.evaluate(() => ({ touches, answers }));
  // The page's clock and the trace's differ by a constant.
  const delays = handOverDelays((await browser.stopTracing()).toString()).slice(-touches.length);
  const offset = delays[0].made - touches[0].stamp;
  if (delays.length !== touches.length || delays.some(({ made }, at) => Math.abs(made - offset - touches[at].stamp) > 1)) {
    throw new Error("the touches of the trace are not those that the page saw");
  }
  const ms = answers.map(({ touch, shown }) => shown - touches[touch].stamp - delays[touch].delay).sort((a, b) => a - b).map(Math.round);
  const at = share => ms[Math.floor((ms.length - 1) * share)];
  report(`tap to picture, processor slowed 4 times, ${canvas}`, `median ${at(0.5)} ms, 95 % ${at(0.95)} ms, worst ${at(1)} ms (${ms.length})`);
}

// The start of the site on a phone: the first picture, and the title screen, on a first visit and on a launch
// from the device, timed from the start of the page's request.
const NETWORKS = { "loopback address": undefined, "fast 4G": [9, 85], "slow 4G": [1.6, 150] }; // Mbit/s, ms
async function measureStart() {
  const lab = await Lab.open();
  const title = desktopShot("start-title", TO_TITLE);
  for (const [network, conditions] of Object.entries(NETWORKS)) {
    const throttle = async page => {
      if (!conditions) return;
      const [mbit, latency] = conditions;
      const throughput = (mbit * 1e6) / 8;
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Network.emulateNetworkConditions", { offline: false, latency, downloadThroughput: throughput, uploadThroughput: throughput });
    };
    const phone = await lab.phone(throttle);
    for (const launch of ["first visit", "launch from the device"]) {
      if (launch !== "first visit") await phone.page.reload({ waitUntil: "commit" });
      const picture = await phone.page.evaluate(
        () => new Promise(resolve => new PerformanceObserver(list => resolve(list.getEntries()[0].startTime)).observe({ type: "paint", buffered: true })),
      );
      while ((await lab.difference(await phone.page.screenshot({ scale: "css" }), title)) > 0.02) await sleep(20);
      const shown = await phone.page.evaluate(() => performance.now());
      report(`start, ${launch}, ${network}`, `first picture ${Math.round(picture)} ms, title ${(shown / 1000).toFixed(1)} s`);
      // The version is kept whole on the device before the next launch.
      await phone.page.waitForFunction(KEPT_WHOLE, undefined, { timeout: 120000, polling: 500 });
    }
    await phone.page.context().close();
  }
  await lab.close();
}

const only = process.argv[2];
if (only !== "browser" && only !== "start") await measureWindow();
if (only !== "window") await measureStart();
if (only !== "window" && only !== "start") await measureBrowser();
