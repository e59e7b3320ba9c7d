// The site in the other two engines: Firefox, driven over WebDriver BiDi, and WebKit, the engine of every iPad,
// driven by its own WebDriver with its small browser on a virtual X screen. Each tab plays the driver's
// commands as a finger does, where its driver lets it.

import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import puppeteer from "puppeteer-core";

const SCREEN = { width: 844, height: 390 };
const which = name => execFileSync("which", [name], { encoding: "utf8" }).trim();

// Plays the commands: `touch(type, x, y)` in the page's own pixels, `size()` the page's size now (a headless
// Firefox takes the full screen at the first tap, and the page grows with it).
async function play(tab, commands) {
  for (const line of commands) {
    const [command, ...numbers] = line.split(" ").map((word, at) => (at ? Number(word) : word));
    if (command === "wait") {
      await sleep(numbers[0]);
      continue;
    }
    if (command === "back") {
      await tab.evaluate(() => history.back());
      continue;
    }
    if (command === "accel") continue; // neither driver can move a sensor
    const { width, height } = await tab.size();
    const [x, y] = [(numbers[0] * width) / 1100, (numbers[1] * height) / 640];
    if (command === "tap" || command === "down") await tab.touch("start", x, y);
    if (command === "move") await tab.touch("move", x, y);
    if (command === "tap" || command === "up") await tab.touch("end", x, y);
  }
}

class FirefoxTab {
  constructor(context, page) {
    Object.assign(this, { context, page, complaints: [] });
    page.on("console", message => ["error", "warn", "warning"].includes(message.type()) && this.complaints.push(message.text()));
    page.on("pageerror", error => this.complaints.push(error.message));
  }

  play(commands) {
    return play(this, commands);
  }

  size() {
    return this.page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  }

  async touch(type, x, y) {
    const screen = this.page.touchscreen;
    if (type === "start") this.finger = await screen.touchStart(x, y);
    if (type === "move") await this.finger.move(x, y);
    if (type === "end") await this.finger.end();
  }

  evaluate(code, argument) {
    return this.page.evaluate(code, argument);
  }

  shot() {
    return this.page.screenshot().then(Buffer.from);
  }

  reload() {
    return this.page.reload();
  }

  close() {
    return this.context.close();
  }
}

export class Firefox {
  static async open() {
    const profile = mkdtempSync(join(tmpdir(), "parlow-firefox-"));
    const browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.FIREFOX ?? which("firefox-esr"),
      userDataDir: profile,
      headless: true,
      protocol: "webDriverBiDi",
    });
    return Object.assign(new Firefox(), { browser, profile });
  }

  async tab(address) {
    const context = await this.browser.createBrowserContext();
    const page = await context.newPage();
    const tab = new FirefoxTab(context, page);
    await page.setViewport({ ...SCREEN, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    await page.goto(address);
    return tab;
  }

  async close() {
    await this.browser.close();
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// ---- WebKit

const freePort = async () => {
  const server = createServer().listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address();
  server.close();
  return port;
};

// Its driver reports nothing of the page's console, so it has no complaints to tell.
class WebKitTab {
  constructor(webkit, session) {
    Object.assign(this, { webkit, session });
  }

  call(method, path, body) {
    return this.webkit.call(method, `/session/${this.session}${path}`, body);
  }

  play(commands) {
    return play(this, commands);
  }

  size() {
    return this.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  }

  // One touch, of one finger, in the page's pixels.
  async touch(type, x, y) {
    const [at, press] = [{ type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" }, type === "start" ? "pointerDown" : "pointerUp"];
    const steps = type === "move" ? [at] : [at, { type: press, button: 0 }];
    await this.call("POST", "/actions", { actions: [{ type: "pointer", id: "finger", parameters: { pointerType: "touch" }, actions: steps }] });
  }

  // The function is sent as its text, and may be async.
  evaluate(code, argument) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve((${code})(arguments[0])).then(value => done({ value }), error => done({ error: String(error) }));`;
    return this.call("POST", "/execute/async", { script, args: [argument ?? null] }).then(({ value, error }) => {
      if (error) throw new Error(error);
      return value;
    });
  }

  async shot() {
    return Buffer.from(await this.call("GET", "/screenshot"), "base64");
  }

  async reload() {
    await this.call("POST", "/refresh", {});
  }

  close() {
    return this.call("DELETE", "");
  }
}

export class WebKit {
  static async open() {
    const xvfb = spawn("Xvfb", ["-displayfd", "1", "-screen", "0", "1400x900x24"], { stdio: ["ignore", "pipe", "ignore"] });
    const display = String((await once(xvfb.stdout, "data"))[0]).trim();
    const port = await freePort();
    const driver = spawn(process.env.WEBKIT_DRIVER ?? which("WebKitWebDriver"), [`--port=${port}`], {
      env: { ...process.env, DISPLAY: `:${display}` },
      stdio: "ignore",
    });
    const webkit = Object.assign(new WebKit(), { xvfb, driver, base: `http://127.0.0.1:${port}` });
    for (let tries = 0; ; ++tries) {
      try {
        await webkit.call("GET", "/status");
        return webkit;
      } catch (error) {
        if (tries > 50) throw error;
        await sleep(100);
      }
    }
  }

  async call(method, path, body) {
    const response = await fetch(this.base + path, {
      method,
      headers: { "content-type": "application/json" },
      body: body && JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value?.error) throw new Error(`${path}: ${value.error}: ${value.message}`);
    return value;
  }

  // Each tab is a browser of its own, with a store of its own.
  async tab(address) {
    const binary = process.env.MINIBROWSER ?? execFileSync("sh", ["-c", "ls /usr/lib/*/webkit2gtk-4.*/MiniBrowser | head -1"], { encoding: "utf8" }).trim();
    const options = { binary, args: ["--automation", "--enable-write-console-messages-to-stdout=true"] };
    const { sessionId } = await this.call("POST", "/session", {
      capabilities: { alwaysMatch: { browserName: "MiniBrowser", "webkitgtk:browserOptions": options } },
    });
    const tab = new WebKitTab(this, sessionId);
    await tab.call("POST", "/window/rect", { width: SCREEN.width, height: SCREEN.height });
    await tab.call("POST", "/url", { url: address });
    return tab;
  }

  async close() {
    for (const child of [this.driver, this.xvfb]) {
      if (child.kill()) await once(child, "exit");
    }
  }
}
