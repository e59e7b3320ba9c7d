// A touch phone in Chromium, and the desktop's driver to compare it with. For the tests and the benchmark.

import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { chromium } from "playwright-core";
import { serve } from "../../tools/serve.js";
import { BUILD } from "../replay.js";

export const SHOTS = join(BUILD, "shots");
const SCREEN = { width: 844, height: 390 };
const GRAVITY = 9.80665;

// What the desktop shows after the commands.
export function desktopShot(name, commands) {
  mkdirSync(SHOTS, { recursive: true });
  const file = join(SHOTS, `${name}-desktop.png`);
  execFileSync(join(BUILD, "drive"), { input: [...commands, `shot ${file}\n`].join("\n") });
  return readFileSync(file);
}

// A graphics processor for the canvas, as phones have, emulated in software in its own process.
const GRAPHICS = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--enable-gpu-rasterization"];

export class Lab {
  // Without `graphics`, the browser draws its canvas in software on the page's own thread.
  static async open({ graphics = false } = {}) {
    const executablePath = process.env.CHROMIUM ?? execFileSync("which", ["chromium"], { encoding: "utf8" }).trim();
    const browser = await chromium.launch({ executablePath, args: ["--disable-quic", ...(graphics ? GRAPHICS : [])] });
    return Object.assign(new Lab(), await serve(join(BUILD, "web"), 0), { browser });
  }

  async close() {
    await this.browser.close();
    this.server.close();
  }

  // `prepare(page)` runs before the game is loaded, from the lab's site or another.
  async phone(prepare = () => {}, address = this.address) {
    const context = await this.browser.newContext({ viewport: SCREEN, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const phone = Object.assign(new Phone(), { page, complaints: [], cdp: await context.newCDPSession(page) });
    page.on("console", message => ["error", "warning"].includes(message.type()) && phone.complaints.push(message.text()));
    page.on("pageerror", error => phone.complaints.push(error.message));
    page.on("request", request => {
      if (!request.url().replace(/^blob:/, "").startsWith(address)) phone.complaints.push(`asked for ${request.url()}`);
    });
    for (const type of ["accelerometer", "linear-acceleration", "gyroscope"]) {
      await phone.cdp.send("Emulation.setSensorOverrideEnabled", { enabled: true, type });
      // Motion events begin only once all three have been read.
      await phone.cdp.send("Emulation.setSensorOverrideReadings", { type, reading: { xyz: { x: 0, y: 0, z: 0 } } });
    }
    await phone.tilt(0, 0, 1);
    await prepare(page);
    await page.goto(address);
    return phone;
  }

  // Takes screenshots with `shoot()` until one shows what the desktop shows after the commands, for some 15 s.
  // Answers how much of the last one differed, which is below `tolerance` if one matched.
  async compareWithDesktop(shoot, name, commands, tolerance) {
    const expected = desktopShot(name, commands);
    let difference;
    for (let tries = 0; tries < 30; ++tries) {
      difference = await this.difference(await shoot(), expected);
      if (difference < tolerance) break;
      await sleep(500);
    }
    return difference;
  }

  // The share of the stage in which two screenshots plainly differ.
  async difference(...pngs) {
    const page = await this.browser.newPage();
    const share = await page.evaluate(async encoded => {
      const [a, b] = await Promise.all(
        encoded.map(async png => {
          const image = Object.assign(new Image(), { src: `data:image/png;base64,${png}` });
          await image.decode();
          const context = new OffscreenCanvas(275, 160).getContext("2d");
          context.imageSmoothingQuality = "high";
          context.drawImage(image, 0, 0, 275, 160);
          return context.getImageData(0, 0, 275, 160).data;
        }),
      );
      let differing = 0;
      for (let i = 0; i < a.length; i += 4) differing += [0, 1, 2].some(c => Math.abs(a[i + c] - b[i + c]) > 48);
      return differing / (a.length / 4);
    }, pngs.map(png => png.toString("base64")));
    await page.close();
    return share;
  }
}

// In the page: the name of the version's store once the service worker has kept the version whole, else "".
export const KEPT_WHOLE = async () => {
  const [name] = await caches.keys();
  return name && (await (await caches.open(name)).match("whole")) ? name : "";
};

// What a browser that keeps no site for good says, which is no fault of the game's.
export const UNKEPT = "the browser may clear the saved progress: it did not agree to keep it";

class Phone {
  // What the page complained of, but for the above.
  troubles() {
    return this.complaints.filter(line => line !== UNKEPT);
  }

  touch(type, x, y) {
    const touchPoints = x === undefined ? [] : [{ x: (x * SCREEN.width) / 1100, y: (y * SCREEN.height) / 640 }];
    return this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  // In g along the screen's axes; the sensor's own are turned by the screen's orientation.
  async tilt(x, y, z) {
    const angle = ((await this.page.evaluate(() => screen.orientation.angle)) * Math.PI) / 180;
    const [cos, sin] = [Math.cos(angle), Math.sin(angle)];
    const xyz = { x: (x * cos + y * sin) * GRAVITY, y: (y * cos - x * sin) * GRAVITY, z: z * GRAVITY };
    await this.cdp.send("Emulation.setSensorOverrideReadings", { type: "accelerometer", reading: { xyz } });
  }

  // Carries out the driver's commands with real touches, in real time.
  async play(commands) {
    for (const line of commands) {
      const [command, ...words] = line.split(" ");
      const numbers = words.map(Number);
      if (command === "wait") await sleep(numbers[0]);
      if (command === "tap" || command === "down") await this.touch("touchStart", ...numbers);
      if (command === "move") await this.touch("touchMove", ...numbers);
      if (command === "tap" || command === "up") await this.touch("touchEnd");
      if (command === "accel") await this.tilt(...numbers);
      if (command === "back") await this.page.evaluate(() => history.back());
    }
  }

  shot(name) {
    return this.page.screenshot({ path: join(SHOTS, `${name}-phone.png`) });
  }
}
