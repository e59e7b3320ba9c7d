// The built programs as a user meets them: the driver's protocol, bad input, and the real window.

import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { BUILD } from "../replay.js";
import { Screen } from "./screen.js";

const scratch = mkdtempSync(join(tmpdir(), "parlow-"));
after(() => rmSync(scratch, { recursive: true }));

function drive(commands, ...options) {
  const output = execFileSync(join(BUILD, "drive"), options, { input: commands.join("\n"), encoding: "utf8", maxBuffer: 2 ** 26 });
  return output.trim().split("\n").map(line => JSON.parse(line));
}

test("the driver answers each line, errors included, and replays exactly", () => {
  const commands = ["wait 4500", "tap 550 490", "tap 750 280", "wait 20", "state", "targets", "tree", "events",
    "jump", "tap 1", "wait -5", "wait x", "shot /nowhere/a.png", `shot ${scratch}/a.png`];
  const answers = drive(commands, "--seed", "7");
  const [state, { targets }, { nodes }, { events }, ...rest] = answers.slice(4);
  assert.deepEqual(state, { ok: true, screen: "addlevel", page: "bg1", exited: false });
  assert.deepEqual(events, ["banner", "stop sounds", "sound bgSound"]);
  assert.deepEqual(rest.map(answer => answer.ok), [false, false, false, false, false, true]);
  assert.equal(nodes.find(node => node.path === "cont_mc1.bgClip").class, "level2");
  assert.equal(nodes.find(node => node.path === "cont_mc1.bgClip.back_btn").visible, false);
  const png = readFileSync(`${scratch}/a.png`);
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1100, 640]);
  assert.deepEqual(drive(commands, "--seed", "7"), answers);

  const { x, y } = targets.find(target => target.path === "cont_mc1.bgClip.hit5");
  assert.equal(drive([...commands.slice(0, 4), `tap ${x} ${y}`, "state"]).at(-1).page, "zoom7");
});

test("a store that cannot be written is reported, and play goes on", () => {
  const answers = drive(["wait 4500", "tap 900 50", "tap 580 197", "tap 550 490", "events", "state"], "--save-dir", "/dev/null/saves");
  assert.match(answers.at(-2).events.at(-1), /^console .*could not be written/);
  assert.equal(answers.at(-1).screen, "levelpage");
});

test("bad input ends the game with one line that names the problem", () => {
  copyFileSync(join(BUILD, "parlow"), join(scratch, "parlow"));
  const refuses = (options, problem) => {
    const env = { ...process.env, DISPLAY: "", WAYLAND_DISPLAY: "none", XDG_RUNTIME_DIR: scratch };
    const { status, stderr } = spawnSync(join(scratch, "parlow"), options, { env, encoding: "utf8", timeout: 30000 });
    assert.equal(status, 1);
    assert.match(stderr, new RegExp(`^parlow: .*${problem}.*\n$`));
  };
  refuses(["--loud"], "--loud");
  refuses([], "parlow.conf: No such file");
  writeFileSync(join(scratch, "parlow.conf"), "");
  writeFileSync(join(scratch, "bad.conf"), "\ncolour = red");
  refuses(["--config", join(scratch, "bad.conf")], "bad.conf: line 2");
  refuses([], "parlow.pack: No such file");
  writeFileSync(join(scratch, "parlow.pack"), readFileSync(join(BUILD, "parlow.pack")).subarray(0, 9999));
  refuses([], "parlow.pack: .*damaged");
  copyFileSync(join(BUILD, "parlow.pack"), join(scratch, "parlow.pack"));
  refuses([], "no display");
});

test("in a real window without sound, clicks change the picture, a choice is saved, and Escape leads out", async t => {
  const screen = await Screen.open(scratch, 1100, 640);
  t.after(() => screen.close());
  screen.start("--windowed");
  const until = async (condition, what) => {
    for (let tries = 0; !(await condition()); ++tries, await sleep(100)) assert.ok(tries < 300, what);
  };
  const changes = async words => {
    const before = screen.pixels();
    screen.xdotool(words);
    // The cursor is part of the screen's pixels, so far more than that must change.
    await until(() => screen.pixels().filter((byte, at) => byte !== before[at]).length > 100000, `nothing changed after: ${words}`);
  };

  // The picker opens under the pointer once the title is there.
  await until(() => {
    screen.xdotool("mousemove 900 50 sleep 0.1 mousemove 580 197 click 1");
    return existsSync(join(scratch, "Parlow", "Parlow.save"));
  }, "no language was saved");
  await sleep(500);
  await changes("mousemove 550 490 click 1");
  await sleep(500);
  await changes("key Escape");
  screen.xdotool("mousemove 366 418 click 1");
  await until(() => screen.game.exitCode === 0, "the game did not exit");
});
