// Opens a page of the browser build in headless Chromium and writes the PNG bytes the page hands out:
//   node capture_page.mjs <folder> <page.html> <output.png>
// The bytes come from the page (window.capturedPng), not from a screenshot, which the page's scale and
// letterbox would alter.
import { writeFileSync } from "node:fs";
import { withPage } from "./chromium.mjs";

const [folder, page, output] = process.argv.slice(2);
if (!output) {
  console.error("usage: node capture_page.mjs <folder> <page.html> <output.png>");
  process.exit(2);
}

try {
  await withPage(folder, page, {}, async (tab, messages) => {
    try {
      await tab.waitForFunction(() => window.capturedPng !== undefined, null, { timeout: 60000 });
      const bytes = await tab.evaluate(() => Array.from(window.capturedPng));
      writeFileSync(output, Buffer.from(bytes));
    } finally {
      for (const message of messages) console.error(`page: ${message.text}`);
    }
  });
} catch (error) {
  console.error(`capture_page: ${error.message}`);
  process.exit(1);
}
