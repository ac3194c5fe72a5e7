// The plays of the fixture in headless Chromium, each on the test page with the play's query: the page's
// end-to-end player names the keys of each frame, this driver sends them as DOM events and calls the page's step,
// until the hero has died, its score card has shown and a restart from the card has begun a new run. The
// challenges answered, the letters, the state hash and the card must be the fixture's (the desktop test plays the
// same queries through SDL events), and a fresh run fed the letters must record them again and reach the same hash:
//   node check_play_through.mjs <folder> <play_through.txt>
import { readFileSync } from "node:fs";
import { problems, withPage } from "./chromium.mjs";

const [folder, fixturePath] = process.argv.slice(2);
if (!fixturePath) {
  console.error("usage: node check_play_through.mjs <folder> <play_through.txt>");
  process.exit(2);
}

const PAGE = "play_through_page.html";
const REPORTED = ["frames", "challenges", "letters", "state_hash", "card", "restarted", "replayed_letters", "replayed_hash"];

// "name value" lines, without the first space.
const field = (line) => [line.slice(0, line.indexOf(" ")), line.slice(line.indexOf(" ") + 1)];

// Each "play" line's query with the fields that follow it.
const plays = [];
for (const line of readFileSync(fixturePath, "utf8").split("\n")) {
  if (line.startsWith("#") || !line.includes(" ")) continue;
  const [name, value] = field(line);
  if (name === "play") plays.push({ query: value, expected: {} });
  else if (plays.length > 0) plays.at(-1).expected[name] = value;
}

// Runs in the page: up to `frames` frames, each after the player's keys went in as DOM events. True once the run
// has ended.
function playFrames(frames) {
  const DOM_KEYS = {
    Up: ["ArrowUp", "ArrowUp"],
    Right: ["ArrowRight", "ArrowRight"],
    Down: ["ArrowDown", "ArrowDown"],
    Left: ["ArrowLeft", "ArrowLeft"],
    Space: [" ", "Space"],
    Enter: ["Enter", "Enter"],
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

// Plays one query on the page, opened with it unless it is already; what the page reported at the end.
async function play(tab, messages, query, opened) {
  if (!opened) {
    messages.length = 0;
    await tab.goto(new URL(`${PAGE}?${query}`, tab.url()).href);
  }
  const printed = () => messages.filter((message) => message.type === "log").map((message) => message.text);
  await tab.waitForFunction(() => window.Module?.calledRun, null, { timeout: 60000 });
  if (!printed().includes("ready")) throw new Error(`the page did not start on ${query}: ${printed().join(" | ")}`);
  while (!(await tab.evaluate(playFrames, 600)));
  const reports = problems(messages).map((message) => message.text);
  if (reports.length > 0) throw new Error(`the console reported on ${query}:\n  ${reports.join("\n  ")}`);
  return Object.fromEntries(printed().map(field).filter(([name]) => REPORTED.includes(name)));
}

try {
  if (plays.length === 0) throw new Error(`no play in ${fixturePath}`);
  // A small page keeps the software rasteriser's share of each frame small.
  const view = { viewport: { width: 180, height: 320 }, deviceScaleFactor: 1 };
  const failures = await withPage(folder, `${PAGE}?${plays[0].query}`, view, async (tab, messages) => {
    const found = [];
    for (const [index, { query, expected }] of plays.entries()) {
      const said = await play(tab, messages, query, index === 0);
      const checks = [
        ["the challenges answered", said.challenges, expected.challenges],
        ["the letters", said.letters, expected.letters],
        ["the state hash", said.state_hash, expected.state_hash],
        ["the score card", said.card, expected.card],
        ["a restart from the card", said.restarted, "yes"],
        ["a fresh run's letters", said.replayed_letters, said.letters],
        ["a fresh run's state hash", said.replayed_hash, said.state_hash],
      ];
      const differ = checks.filter(([, got, wanted]) => got !== wanted);
      found.push(...differ.map(([what, got, wanted]) => ({ query, what, got, wanted })));
      if (differ.length === 0) {
        console.log(
          `Play check: ${query} plays to its death in the browser in ${said.frames} frames, with the desktop's ` +
            `${said.letters.length} letters and card, replays to state ${said.state_hash}, and restarts from the card.`,
        );
      }
    }
    return found;
  });
  if (failures.length > 0) {
    console.error(`The browser's plays differ from ${fixturePath}:`);
    for (const { query, what, got, wanted } of failures) {
      console.error(`  ${query}: ${what}: ${got}\n    expected: ${wanted}`);
    }
    process.exit(1);
  }
} catch (error) {
  console.error(`check_play_through: ${error.message}`);
  process.exit(1);
}
