// Draws the pictures away from the page's thread, so that touches and frames need not wait for them. Answers
// each request, in turn, with the picture, with nothing if it must be loaded as an image, or with what failed.

import { drawPicture } from "./vectors.js";

onmessage = ({ data: { svg, width, height } }) => {
  try {
    const picture = drawPicture(svg, width, height);
    postMessage({ picture }, picture ? [picture] : []);
  } catch (error) {
    postMessage({ failed: String(error) });
  }
};
