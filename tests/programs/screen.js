// The real game on a virtual X screen. For the tests and the benchmark.

import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { BUILD } from "../replay.js";

export class Screen {
  // `folder` takes the screen's pixels and the game's store.
  static async open(folder, width, height) {
    const options = ["-displayfd", "1", "-fbdir", folder, "-screen", "0", `${width}x${height}x24`];
    const xvfb = spawn("Xvfb", options, { stdio: ["ignore", "pipe", "ignore"] });
    const display = String((await once(xvfb.stdout, "data"))[0]).trim();
    const env = { ...process.env, DISPLAY: `:${display}`, XDG_DATA_HOME: folder, SDL_AUDIODRIVER: "none" };
    return Object.assign(new Screen(), { xvfb, env, folder });
  }

  start(...options) {
    this.game = spawn(join(BUILD, "parlow"), options, { env: this.env, stdio: "inherit" });
  }

  xdotool(words) {
    execFileSync("xdotool", words.split(" "), { env: this.env });
  }

  pixels() {
    return readFileSync(join(this.folder, "Xvfb_screen0"));
  }

  async close() {
    for (const child of [this.game, this.xvfb]) {
      if (child?.kill()) await once(child, "exit");
    }
  }
}
