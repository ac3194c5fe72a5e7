// Serves a folder of the browser build on localhost for a person to open, until stopped (Ctrl+C):
//   node serve.mjs <folder> <page.html> [port]
// A port that is taken gives way to a free one.
import { folderServer, listen } from "./static_server.mjs";

const [folder, page, wanted = "8000"] = process.argv.slice(2);
if (!page) {
  console.error("usage: node serve.mjs <folder> <page.html> [port]");
  process.exit(2);
}

const server = folderServer(folder);
let port;
try {
  port = await listen(server, Number(wanted));
} catch {
  port = await listen(server, 0);
}
console.log(`Serving ${folder} - open http://localhost:${port}/${page} (Ctrl+C stops it)`);
