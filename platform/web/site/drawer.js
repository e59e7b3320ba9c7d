// Draws the pictures away from the page's thread, so that touches and frames need not wait for them. Answers
// each request, in turn, with the picture, with nothing if it must be loaded as an image, or with what failed.

import { drawPicture } from "./vectors.js";

// A picture is drawn in the processor's memory, and copied once more here to a canvas that the browser may keep
// on a graphics processor. Where it does, the page's canvas takes the picture from there: the page would
// otherwise upload the pixels itself, on its own thread, the first time that it drew the picture.
function forScreen(drawn) {
  const canvas = new OffscreenCanvas(drawn.width, drawn.height);
  canvas.getContext("2d").drawImage(drawn, 0, 0);
  drawn.close();
  return canvas.transferToImageBitmap();
}

onmessage = ({ data: { svg, width, height } }) => {
  try {
    const drawn = drawPicture(svg, width, height);
    const picture = drawn && forScreen(drawn);
    postMessage({ picture }, picture ? [picture] : []);
  } catch (error) {
    postMessage({ failed: String(error) });
  }
};
