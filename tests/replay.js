// Ways through the game as the driver's commands, for replaying on the real hosts.

import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = fileURLToPath(new URL("..", import.meta.url));
export const BUILD = join(ROOT, "build");

export const TO_TITLE = ["wait 5200"];
export const PLAY = ["tap 550 490", "wait 600"];
// On the title: the language list, and French.
export const FRENCH = ["tap 900 50", "wait 200", "tap 580 197", "wait 200"];

// From the level select screen's first page.
export function enter(level) {
  const pages = Array.from({ length: (level - 1) >> 1 }, () => ["tap 1020 290", "wait 1300"]);
  return [...pages.flat(), `tap ${level === 9 ? 550 : level % 2 ? 350 : 750} 280`, "wait 800"];
}

// The commands that go on from `before` by tapping the named children, each as the driver finds it.
export function tapsAfter(before, names) {
  const taps = [];
  for (const name of names) {
    const answers = execFileSync(join(BUILD, "drive"), { input: [...before, ...taps, "targets"].join("\n"), encoding: "utf8" });
    const { x, y } = JSON.parse(answers.trim().split("\n").at(-1)).targets.find(({ path }) => path.endsWith(`.${name}`));
    taps.push(`tap ${x} ${y}`, "wait 700");
  }
  return taps;
}

// The driver's commands that play a room from its first page.
export function walkthrough(level) {
  return execFileSync(join(BUILD, "walk"), [String(level), "--in-room"], { encoding: "utf8" }).trim().split("\n");
}
