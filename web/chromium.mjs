// Headless Chromium on the pages of one folder of the browser build, served on a free localhost port,
// with WebGL on the software rasteriser (no GPU). Every console line and page error is kept in `messages`.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { folderServer, listen } from "./static_server.mjs";

// Runs use(tab, messages) on the page, then closes everything; resolves to what use returned.
export async function withPage(folder, page, contextOptions, use) {
  const server = folderServer(folder);
  const port = await listen(server, 0);
  const executablePath = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const profile = mkdtempSync(join(tmpdir(), "deepstair-chromium-"));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    ...contextOptions,
    args: [
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--enable-unsafe-swiftshader",
      "--use-angle=swiftshader",
    ],
  });
  try {
    const tab = browser.pages()[0] ?? (await browser.newPage());
    const messages = [];
    tab.on("console", (message) => messages.push({ type: message.type(), text: message.text() }));
    tab.on("pageerror", (error) => messages.push({ type: "pageerror", text: error.message }));
    await tab.goto(`http://127.0.0.1:${port}/${page}`);
    return await use(tab, messages);
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// The console's errors and warnings (the game's error log prints there), leaving out the software
// rasteriser's notes on its own speed ("[.WebGL-...] GL Driver Message ... GPU stall due to ReadPixels").
export function problems(messages) {
  const rasteriserNote = (message) => message.type === "warning" && message.text.startsWith("[.WebGL-");
  return messages.filter(
    (message) => ["error", "warning", "pageerror"].includes(message.type) && !rasteriserNote(message),
  );
}
