// The browser host: loads the game, gives it time and input, and has its scene drawn. No rule of the game
// lives here; main.cpp is the other side of every call.

import createGame from "./game.js";
import { followMotion, takeOverScreen } from "./device.js";
import { distrust, keep, persist, register } from "./offline.js";
import { Painter } from "./painter.js";
import { Speaker } from "./speaker.js";

const STAGE = { width: 1100, height: 640 };
const MOUSE = -1;

// The bytes of a file of the site, as they come in: they move the preloader on.
async function download(name, progressed = () => {}) {
  const response = await fetch(name, { cache: "no-cache" });
  if (!response.ok) throw new Error(`${name}: error ${response.status}`);
  const chunks = [];
  let bytes = 0;
  for (const reader = response.body.getReader(); ; ) {
    const { done, value } = await reader.read();
    if (done) return new Uint8Array(await new Blob(chunks).arrayBuffer());
    chunks.push(value);
    globalThis.preloader?.received(name, (bytes += value.length));
    progressed();
  }
}

// The share of what a start loads that has been received, as the page's preloader counts it.
const startShare = () => globalThis.preloader?.fraction() ?? 0;

// Storage may be blocked or full; the game then plays on without it.
function attempt(action, otherwise) {
  try {
    return action();
  } catch {
    return otherwise;
  }
}

class Host {
  constructor(game) {
    this.game = game;
    this.canvas = document.querySelector("canvas");
    this.painter = new Painter(this.canvas, raster => this.text("web_svg", ...raster));
    this.speaker = new Speaker();
    this.clock = performance.now();
    game.host = this;
  }

  // ---- Called by the game

  read(name) { return attempt(() => localStorage.getItem(name), null); }
  write(name, text) {
    const written = attempt(() => (localStorage.setItem(name, text), true), false);
    if (written && !this.persisting) persist(); // there is progress to lose now
    this.persisting ||= written;
    return written;
  }
  setAside(name) {
    if (this.write(`${name}.damaged`, this.read(name))) localStorage.removeItem(name);
  }
  hasSound(name) { return this.speaker.has(name); }
  addSound(name, samples, rate) { this.speaker.add(name, samples, rate); }
  playSound(name) { this.speaker.play(name, false); }
  loopSound(name) { this.speaker.play(name, true); }
  stopSounds() { this.speaker.stop(); }
  console(line) { console.warn(line); }
  takeOverScreen() { this.releaseScreen = takeOverScreen(); }

  // A browser opens a tab only for a finger that lifts, and some buttons act on the press.
  openLink(address) {
    const open = () => window.open(address, "_blank", "noopener,noreferrer");
    this.pressing ? addEventListener("pointerup", open, { once: true }) : open();
  }

  exit() {
    this.exited = true;
    this.releaseScreen();
    document.querySelector("#goodbye").classList.add("shown");
  }

  // ---- Calling the game

  text(name, ...values) {
    return this.game.ccall(name, "string", values.map(value => typeof value), values);
  }

  // Hands over a download. The game answers with what is wrong with it.
  deliver(name, bytes, ...more) {
    const copy = this.game._malloc(bytes.length);
    this.game.HEAPU8.set(bytes, copy);
    const problem = this.text(name, copy, bytes.length, ...more);
    this.game._free(copy);
    if (!problem) return;
    distrust(); // the store must not hand it over again
    throw new Error(problem);
  }

  // Brings the game up to the present, lets `input` act on it, and has the outcome shown by the next frame.
  // Pictures are drawn only at the start of a frame: one drawn in between would wait for the frame's own drawing
  // before the browser could show it.
  turn(input = () => {}) {
    if (this.exited) return;
    this.advance();
    input();
    this.game._web_advance(0);
    this.nextFrame();
  }

  advance() {
    const now = performance.now();
    this.game._web_advance(now - this.clock);
    this.clock = now;
  }

  nextFrame() {
    clearTimeout(this.timer);
    this.frame ||= requestAnimationFrame(() => {
      this.frame = 0;
      if (this.exited) return;
      this.advance();
      this.present();
      const wake = this.game._web_next_wake();
      if (wake === 0) this.nextFrame();
      if (wake > 0) this.timer = setTimeout(() => this.turn(), Math.ceil(wake));
    });
  }

  // A picture may take a moment to rasterise. The game goes on meanwhile, and its latest scene comes next.
  async present() {
    if (this.presenting) return;
    this.presenting = true;
    try {
      for (;;) {
        const size = [innerWidth, innerHeight].map(side => Math.max(1, Math.round(side * devicePixelRatio)));
        const scene = this.text("web_scene", ...size);
        if (!scene) return;
        await this.painter.paint(JSON.parse(scene), ...size);
        globalThis.preloader?.handOver(this.game._web_shown_progress());
        let ahead; // what this scene foresees, asked for when drawing ahead first needs it
        this.painter.drawAhead(() => (ahead ??= JSON.parse(this.text("web_rasters_ahead"))));
      }
    } finally {
      this.presenting = false;
    }
  }

  listen() {
    const { game, canvas } = this;
    const pointer = (type, handle) =>
      canvas.addEventListener(type, event => {
        const mouse = event.pointerType === "mouse";
        if (mouse && event.button > 0) return;
        const x = (event.clientX * STAGE.width) / canvas.clientWidth;
        const y = (event.clientY * STAGE.height) / canvas.clientHeight;
        this.pressing = type === "pointerdown";
        if (this.pressing && mouse) canvas.setPointerCapture(event.pointerId);
        this.turn(() => handle(mouse ? MOUSE : event.pointerId, x, y));
        this.pressing = false;
        if (mouse) canvas.style.cursor = game._web_shows_hand() ? "pointer" : "";
      });
    pointer("pointerdown", game._web_down);
    pointer("pointermove", game._web_move);
    pointer("pointerup", game._web_up);
    pointer("pointercancel", game._web_cancel);
    for (const type of ["contextmenu", "gesturestart"]) addEventListener(type, event => event.preventDefault());

    addEventListener("resize", () => this.turn());
    document.addEventListener("visibilitychange", () => this.turn(() => game._web_set_active(!document.hidden)));
    followMotion(game._web_wants_motion, sample => this.turn(() => game._web_accelerate(...sample)));

    // The browser's back pops an entry of ours, which only counts if it was pushed after a tap.
    const guardHistory = () => this.exited || history.state === "playing" || history.pushState("playing", "");
    addEventListener("pointerup", guardHistory);
    addEventListener("popstate", () => {
      this.turn(game._web_back);
      guardHistory();
    });
    addEventListener("keydown", event => event.key === "Escape" && this.turn(game._web_back));
  }
}

// `version` names the site's version, whose store a first visit's downloads go into.
export async function start({ version } = {}) {
  const fetched = async name => {
    const bytes = await download(name);
    keep(version, name, bytes);
    return bytes;
  };
  const [wasmBinary, first, configuration] = await Promise.all(["game.wasm", "first.pack", "parlow.conf"].map(fetched));
  const host = new Host(await createGame({ wasmBinary }));
  const [seed] = crypto.getRandomValues(new Uint32Array(1));
  host.deliver("web_start", first, new TextDecoder().decode(configuration), seed, startShare());
  host.listen();
  host.turn();
  const rest = await download("rest.pack", () => host.game._web_progress(startShare()));
  host.deliver("web_complete", rest);
  keep(version, "rest.pack", rest);
  register();
}
