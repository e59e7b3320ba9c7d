// The package's sounds through Web Audio. A browser stays silent until the first tap.

export class Speaker {
  constructor() {
    this.sounds = new Map();
    this.playing = new Set();
    this.waiting = []; // loops that were started before the first tap
    addEventListener("pointerup", () => this.wake());
  }

  wake() {
    if (!window.AudioContext) return;
    this.context ??= new AudioContext();
    if (this.context.state !== "running") this.context.resume().catch(() => {});
    for (const name of this.waiting.splice(0)) this.play(name, true);
  }

  has(name) {
    return this.sounds.has(name);
  }

  add(name, samples, sampleRate) {
    if (!samples.length || !window.AudioBuffer) return;
    const buffer = new AudioBuffer({ length: samples.length, sampleRate });
    const channel = buffer.getChannelData(0);
    for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
    this.sounds.set(name, buffer);
  }

  play(name, loop) {
    if (!this.context) {
      if (loop) this.waiting.push(name);
      return;
    }
    const source = new AudioBufferSourceNode(this.context, { buffer: this.sounds.get(name), loop });
    source.connect(this.context.destination);
    source.onended = () => this.playing.delete(source);
    source.start();
    this.playing.add(source);
  }

  stop() {
    this.waiting = [];
    for (const source of this.playing) source.stop();
    this.playing.clear();
  }
}
