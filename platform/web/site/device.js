// What browsers grant only after a tap, and some never: full screen, landscape, a screen that stays awake,
// motion. A refusal changes nothing.

const GRAVITY = 9.80665;
const SAMPLE_MS = 100;

async function ask(request) {
  try {
    return await request();
  } catch {
    return undefined;
  }
}

// Answers with the function that gives the screen back.
export function takeOverScreen() {
  let wakeLock;
  const take = async () => {
    if (!document.fullscreenElement) {
      await ask(() => document.documentElement.requestFullscreen({ navigationUI: "hide" }));
      await ask(() => screen.orientation.lock("landscape"));
    }
    if (!wakeLock || wakeLock.released) wakeLock = await ask(() => navigator.wakeLock.request("screen"));
  };
  addEventListener("pointerup", take);
  return () => {
    removeEventListener("pointerup", take);
    ask(() => wakeLock.release());
    ask(() => document.exitFullscreen());
  };
}

// While `wanted()`, calls `sampled([x, y, z])` about ten times a second, in g along the screen's axes.
export function followMotion(wanted, sampled) {
  let strongest = null; // since the last sample: a short jolt must not fall between two
  let lastSample = 0;
  const moved = ({ accelerationIncludingGravity: reading, timeStamp }) => {
    if (typeof reading?.x !== "number") return;
    const angle = ((screen.orientation?.angle ?? window.orientation ?? 0) * Math.PI) / 180;
    const [cos, sin] = [Math.round(Math.cos(angle)), Math.round(Math.sin(angle))];
    const sample = [reading.x * cos - reading.y * sin, reading.x * sin + reading.y * cos, reading.z].map(axis => axis / GRAVITY);
    if (!strongest || Math.hypot(...sample) >= Math.hypot(...strongest)) strongest = sample;
    if (timeStamp - lastSample < SAMPLE_MS) return;
    lastSample = timeStamp;
    sampled(strongest);
    strongest = null;
  };

  // Only a tap makes the game want motion, and only a tap may ask for it.
  let asked = false;
  addEventListener("pointerup", () => {
    if (!wanted()) return removeEventListener("devicemotion", moved);
    if (!asked) ask(() => DeviceMotionEvent.requestPermission());
    asked = true;
    addEventListener("devicemotion", moved);
  });
}
