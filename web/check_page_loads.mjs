// Loads a game page in headless Chromium and fails when it does not start its frame loop, when its first
// key does not start its Web Audio, or when it says anything on its console's warning or error channels
// (the game's error log prints there):
//   node check_page_loads.mjs <folder> <page.html>
import { problems, withPage } from "./chromium.mjs";

const VIEWPORT = { width: 360, height: 640 };
const [folder, page] = process.argv.slice(2);
if (!page) {
  console.error("usage: node check_page_loads.mjs <folder> <page.html>");
  process.exit(2);
}

try {
  const found = await withPage(folder, page, { viewport: VIEWPORT, deviceScaleFactor: 1 }, async (tab, messages) => {
    // The first frame sizes the canvas's drawing buffer to the page; then let a second's worth of
    // frames run.
    await tab.waitForFunction(
      ({ width, height }) => {
        const canvas = document.getElementById("canvas");
        return canvas.width === width && canvas.height === height;
      },
      VIEWPORT,
      { timeout: 60000 },
    );
    await tab.evaluate(
      () => new Promise((resolve) => {
        let left = 60;
        const tick = () => (--left === 0 ? resolve() : requestAnimationFrame(tick));
        requestAnimationFrame(tick);
      }),
    );
    // The first key wakes the game's sound: its Web Audio context then runs, and still nothing is said.
    await tab.keyboard.press("Shift");
    const audio = await tab.waitForFunction(
      () => typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state === "running",
      null,
      { timeout: 10000 },
    ).then(() => null, () => "the first key did not start the page's Web Audio");
    return audio ? [...problems(messages), { type: "audio", text: audio }] : problems(messages);
  });
  if (found.length > 0) {
    console.error(`${page} said on its console:`);
    for (const message of found) console.error(`  ${message.type}: ${message.text}`);
    process.exit(1);
  }
} catch (error) {
  console.error(`check_page_loads: ${page}: ${error.message}`);
  process.exit(1);
}
