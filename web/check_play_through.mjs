// The play scene in headless Chromium on the fixture's seed: the test page's end-to-end player names the keys of
// each frame, this driver sends them as DOM events and calls the page's step, until the hero dies or reaches
// floor 3. The letters and the state hash must be the fixture's (the desktop test plays the same seed through SDL
// events), and a fresh run fed the letters must record them again and reach the same hash:
//   node check_play_through.mjs <folder> <play_through.txt>
import { readFileSync } from "node:fs";
import { problems, withPage } from "./chromium.mjs";

const [folder, fixturePath] = process.argv.slice(2);
if (!fixturePath) {
  console.error("usage: node check_play_through.mjs <folder> <play_through.txt>");
  process.exit(2);
}

const expected = Object.fromEntries(
  readFileSync(fixturePath, "utf8")
    .split("\n")
    .filter((line) => line !== "" && !line.startsWith("#"))
    .map((line) => [line.slice(0, line.indexOf(" ")), line.slice(line.indexOf(" ") + 1)]),
);

// Runs in the page: up to `frames` frames, each after the player's keys went in as DOM events. True once the run
// has ended.
function playFrames(frames) {
  const DOM_KEYS = {
    Up: ["ArrowUp", "ArrowUp"],
    Right: ["ArrowRight", "ArrowRight"],
    Down: ["ArrowDown", "ArrowDown"],
    Left: ["ArrowLeft", "ArrowLeft"],
    Space: [" ", "Space"],
  };
  for (let frame = 0; frame < frames; ++frame) {
    for (const stroke of Module.UTF8ToString(Module._play_keys()).split(" ").filter(Boolean)) {
      const name = stroke.slice(0, -1);
      if (!(name in DOM_KEYS)) throw new Error(`the player pressed a key without a DOM name: ${name}`);
      const [key, code] = DOM_KEYS[name];
      const type = stroke.endsWith("+") ? "keydown" : "keyup";
      document.body.dispatchEvent(new KeyboardEvent(type, { bubbles: true, cancelable: true, key, code }));
    }
    if (!Module._step()) return true;
  }
  return false;
}

try {
  const said = await withPage(folder, `play_through_page.html?seed=${expected.seed}`, {}, async (tab, messages) => {
    const printed = () => messages.filter((message) => message.type === "log").map((message) => message.text);
    await tab.waitForFunction(() => window.Module?.calledRun, null, { timeout: 60000 });
    if (!printed().includes("ready")) throw new Error(`the page did not start: ${printed().join(" | ")}`);
    while (!(await tab.evaluate(playFrames, 600)));
    const reports = problems(messages).map((message) => message.text);
    if (reports.length > 0) throw new Error(`the console reported:\n  ${reports.join("\n  ")}`);
    return Object.fromEntries(
      printed()
        .filter((line) => /^(frames|letters|state_hash|challenges|replayed_letters|replayed_hash) /.test(line))
        .map((line) => [line.slice(0, line.indexOf(" ")), line.slice(line.indexOf(" ") + 1)]),
    );
  });
  const failures = [
    ["the letters", said.letters, expected.letters],
    ["the state hash", said.state_hash, expected.state_hash],
    ["the challenges answered", said.challenges, expected.challenges],
    ["a fresh run's letters", said.replayed_letters, said.letters],
    ["a fresh run's state hash", said.replayed_hash, said.state_hash],
  ].filter(([, got, wanted]) => got !== wanted);
  if (failures.length > 0) {
    console.error(`The browser's play-through of seed ${expected.seed} differs from ${fixturePath}:`);
    for (const [what, got, wanted] of failures) console.error(`  ${what}: ${got}\n    expected: ${wanted}`);
    process.exit(1);
  }
  console.log(
    `Play check: seed ${expected.seed} plays to its end in the browser in ${said.frames} frames with the ` +
      `desktop's ${said.letters.length} letters, and they replay to state ${said.state_hash}.`,
  );
} catch (error) {
  console.error(`check_play_through: ${error.message}`);
  process.exit(1);
}
