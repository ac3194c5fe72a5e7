// Opens a benchmark page of the browser build in headless Chromium and prints the JSON line it hands out
// (window.benchLine), then the ratio to the native program's line when one is given:
//   node bench_page.mjs <folder> <page.html> [<native line file>]
import { readFileSync } from "node:fs";
import { withPage } from "./chromium.mjs";

const [folder, page, nativePath] = process.argv.slice(2);
if (!page) {
  console.error("usage: node bench_page.mjs <folder> <page.html> [<native line file>]");
  process.exit(2);
}

try {
  const line = await withPage(folder, page, {}, async (tab, messages) => {
    try {
      await tab.waitForFunction(() => window.benchLine !== undefined, null, { timeout: 120000 });
      return await tab.evaluate(() => window.benchLine);
    } finally {
      for (const message of messages) console.error(`page: ${message.text}`);
    }
  });
  console.log(line);
  if (nativePath) {
    const browser = JSON.parse(line);
    const native = JSON.parse(readFileSync(nativePath, "utf8").split("\n").find((l) => l.startsWith("{")));
    const ratio = browser.ms_per_frame / native.ms_per_frame;
    console.log(
      `${browser.name}: native ${native.fps} fps, browser ${browser.fps} fps, browser/native ${ratio.toFixed(2)}x`,
    );
  }
} catch (error) {
  console.error(`bench_page: ${error.message}`);
  process.exit(1);
}
