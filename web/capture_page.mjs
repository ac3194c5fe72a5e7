// Opens a page of the browser build in headless Chromium and writes the PNG bytes the page hands out:
//   node capture_page.mjs <folder> <page.html> <output.png>
// The folder is served on a free localhost port. The bytes come from the page (window.kitSheetPng),
// not from a screenshot, which the page's scale and letterbox would alter.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, sep } from "node:path";
import { chromium } from "playwright-core";

const [folder, page, output] = process.argv.slice(2);
if (!output) {
  console.error("usage: node capture_page.mjs <folder> <page.html> <output.png>");
  process.exit(2);
}

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

// Serves only files inside the folder.
const server = createServer((request, response) => {
  const path = normalize(join(folder, decodeURIComponent(new URL(request.url, "http://localhost").pathname)));
  if (!path.startsWith(normalize(folder) + sep)) {
    response.writeHead(403).end();
    return;
  }
  try {
    const body = readFileSync(path);
    response.writeHead(200, { "Content-Type": TYPES[extname(path)] ?? "application/octet-stream" }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));

const executablePath = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
const profile = mkdtempSync(join(tmpdir(), "deepstair-chromium-"));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath,
  headless: true,
  args: [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    // WebGL on Chromium's software rasteriser, with no GPU.
    "--enable-unsafe-swiftshader",
    "--use-angle=swiftshader",
  ],
});
let failed = false;
try {
  const tab = await browser.newPage();
  tab.on("console", (message) => console.error(`page: ${message.text()}`));
  tab.on("pageerror", (error) => console.error(`page error: ${error.message}`));
  await tab.goto(`http://127.0.0.1:${server.address().port}/${page}`);
  await tab.waitForFunction(() => window.kitSheetPng !== undefined, null, { timeout: 60000 });
  const bytes = await tab.evaluate(() => Array.from(window.kitSheetPng));
  writeFileSync(output, Buffer.from(bytes));
} catch (error) {
  console.error(`capture_page: ${error.message}`);
  failed = true;
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
