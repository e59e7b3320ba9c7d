// The site in Firefox and in WebKit: what the phone test does in Chromium, as far as each engine's driver
// allows. Screenshots, and the desktop's beside them, are left in build/shots/.

import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { serve } from "../../tools/serve.js";
import { BUILD, enter, FRENCH, PLAY, tapsAfter, TO_TITLE } from "../replay.js";
import { Firefox, WebKit } from "./engines.js";
import { KEPT_WHOLE, Lab, SHOTS, UNKEPT } from "./phone.js";

// Enough of level 2 to put three things into the strip: the picture card, the yarn and the scissors.
const ROOM = [...FRENCH, ...PLAY, ...enter(2)];
const FIRST_STEPS = tapsAfter([...TO_TITLE, ...ROOM], ["hit8", "thing2", "thing6", "back_btn", "hit9", "thing10", "back_btn"]);

let lab; // for comparing pictures
before(async () => (lab = await Lab.open()));
after(() => lab.close());

for (const [name, Engine] of [["firefox", Firefox], ["webkit", WebKit]]) {
  describe(name, () => {
    let engine;
    let site;
    before(async () => {
      engine = await Engine.open();
      site = await serve(join(BUILD, "web"), 0);
    });
    after(async () => {
      await engine.close();
      site.server.close();
    });

    const shows = async (tab, shot, commands, tolerance = 0.02) => {
      const shoot = async () => {
        const png = await tab.shot();
        writeFileSync(join(SHOTS, `${name}-${shot}-browser.png`), png);
        return png;
      };
      const difference = await lab.compareWithDesktop(shoot, `${name}-${shot}`, commands, tolerance);
      assert.ok(difference < tolerance, `${shot}: ${(difference * 100).toFixed(1)} % of the picture differs from the desktop's`);
    };

    test("the title, a room played by touch, the store kept, and a start without the network", async () => {
      const tab = await engine.tab(site.address);
      await shows(tab, "title", TO_TITLE);
      await tab.play([...ROOM, ...FIRST_STEPS, "wait 1000"]);
      await shows(tab, "room", [...TO_TITLE, ...ROOM, ...FIRST_STEPS, "wait 1000"]);
      const stored = await tab.evaluate(() => localStorage.getItem("Parlow"));
      assert.match(stored, /loc1 text français/);

      // Kept on the device: the service worker has stored the whole version.
      for (let tries = 0; ; ++tries) {
        if (await tab.evaluate(KEPT_WHOLE)) break;
        assert.ok(tries < 100, "the site was not kept on the device");
        await sleep(200);
      }
      site.server.close();
      site.server.closeAllConnections();
      await tab.reload();
      await shows(tab, "offline", [...TO_TITLE, ...FRENCH]);
      assert.equal(await tab.evaluate(() => localStorage.getItem("Parlow")), stored);
      if (tab.complaints) assert.deepEqual(tab.complaints.filter(line => line !== UNKEPT), []);
      await tab.close();
    });
  });
}
