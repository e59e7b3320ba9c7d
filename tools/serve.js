// node tools/serve.js FOLDER [PORT]: serves a folder on the loopback address. Every answer is to be checked
// again before it is used, so that a new build is seen at the next reload.

import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, posix } from "node:path";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".css": "text/css",
  ".html": "text/html",
  ".js": "text/javascript",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
};

// Answers with the server and its address. Port 0 is any free one.
export async function serve(folder, port) {
  const server = createServer(async (request, response) => {
    try {
      // Normalising an absolute path leaves no ".." in it.
      const path = posix.normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
      const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
      const body = await readFile(file);
      const type = TYPES[extname(file)] ?? "application/octet-stream";
      response.writeHead(200, { "content-type": type, "cache-control": "no-cache" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve, reject) => server.once("error", reject).listen(port, "127.0.0.1", resolve));
  return { server, address: `http://127.0.0.1:${server.address().port}/` };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = 8080] = process.argv.slice(2);
  console.log(`Parlow is at ${(await serve(folder, Number(port))).address} (Ctrl+C ends it)`);
}
