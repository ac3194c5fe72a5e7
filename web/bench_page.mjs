// Opens a benchmark page of the browser build in headless Chromium and prints the JSON lines it hands out
// (window.benchLine, one line a body), then each body's ratio to the native program's line of that name
// when the native lines are given:
//   node bench_page.mjs <folder> <page.html> [<native line file>]
import { readFileSync } from "node:fs";
import { withPage } from "./chromium.mjs";

const [folder, page, nativePath] = process.argv.slice(2);
if (!page) {
  console.error("usage: node bench_page.mjs <folder> <page.html> [<native line file>]");
  process.exit(2);
}

const jsonLines = (text) =>
  text
    .split("\n")
    .filter((line) => line.startsWith("{"))
    .map((line) => JSON.parse(line));

try {
  const lines = await withPage(folder, page, {}, async (tab, messages) => {
    try {
      await tab.waitForFunction(() => window.benchLine !== undefined, null, { timeout: 120000 });
      return await tab.evaluate(() => window.benchLine);
    } finally {
      for (const message of messages) console.error(`page: ${message.text}`);
    }
  });
  console.log(lines);
  if (nativePath) {
    const native = new Map(jsonLines(readFileSync(nativePath, "utf8")).map((body) => [body.name, body]));
    for (const browser of jsonLines(lines)) {
      const mine = native.get(browser.name);
      if (!mine) {
        console.log(`${browser.name}: no native figures`);
        process.exitCode = 1;
        continue;
      }
      const ratio = browser.ms_per_frame / mine.ms_per_frame;
      const waits = `waiting ${mine.ms_waiting} and ${browser.ms_waiting} ms a frame`;
      console.log(
        `${browser.name}: native ${mine.fps} fps, browser ${browser.fps} fps, browser/native ${ratio.toFixed(2)}x (${waits})`,
      );
    }
  }
} catch (error) {
  console.error(`bench_page: ${error.message}`);
  process.exit(1);
}
