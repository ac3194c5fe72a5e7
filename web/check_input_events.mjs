// Sends every input of the shared event table as DOM events to the input probe in headless Chromium and
// compares the lines it prints with the table's (the desktop host test sends the same inputs as SDL
// events):
//   node check_input_events.mjs <folder> <input_probe.html> <host_events.txt>
import { readFileSync } from "node:fs";
import { problems, withPage } from "./chromium.mjs";

const [folder, page, tablePath] = process.argv.slice(2);
if (!tablePath) {
  console.error("usage: node check_input_events.mjs <folder> <input_probe.html> <host_events.txt>");
  process.exit(2);
}

const REFUSAL = "input_probe: Host: the dropped file huge.json is not read: it is larger than 4 MiB";
const rows = readFileSync(tablePath, "utf8")
  .split("\n")
  .filter((line) => line !== "" && !line.startsWith("#"))
  .map((line) => {
    const [input, expected] = line.split(" => ");
    return { line, input: input.split(/\s+/).filter(Boolean), expected: expected === "-" ? [] : [expected] };
  });

// Runs in the page: dispatches one input of the table as the DOM events a browser would send.
function send(input) {
  const [kind, ...words] = input;
  const [a, b, c] = words.map(Number);
  const canvas = document.getElementById("canvas");
  const touches = (window.heldTouches ??= new Map());
  const options = { bubbles: true, cancelable: true };
  const mouse = (type, button, buttons, x, y) =>
    canvas.dispatchEvent(new MouseEvent(type, { ...options, clientX: x, clientY: y, button, buttons }));
  const wheel = (deltaY, x, y) =>
    canvas.dispatchEvent(new WheelEvent("wheel", { ...options, clientX: x, clientY: y, deltaY }));
  const touch = (type, id, x, y) => {
    const point = new Touch({ identifier: id, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y });
    if (type === "touchend") touches.delete(id);
    else if (type === "touchstart" || touches.has(id)) touches.set(id, point);
    const held = [...touches.values()];
    canvas.dispatchEvent(
      new TouchEvent(type, { ...options, touches: held, targetTouches: held, changedTouches: [point] }),
    );
  };
  const key = (type, code, name, repeat) =>
    document.body.dispatchEvent(
      new KeyboardEvent(type, { ...options, code, key: name === "Space" ? " " : name, repeat }),
    );
  const visibility = (hidden) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
    const state = hidden ? "hidden" : "visible";
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => state });
    document.dispatchEvent(new Event("visibilitychange"));
  };
  const drop = (files) => {
    const transfer = new DataTransfer();
    for (const file of files) transfer.items.add(file);
    canvas.dispatchEvent(new DragEvent("drop", { ...options, dataTransfer: transfer }));
  };
  const actions = {
    mouse_down: () => mouse("mousedown", 0, 1, a, b),
    mouse_drag: () => mouse("mousemove", 0, 1, a, b),
    mouse_up: () => mouse("mouseup", 0, 0, a, b),
    mouse_move: () => mouse("mousemove", 0, 0, a, b),
    right_down: () => mouse("mousedown", 2, 2, a, b),
    right_up: () => mouse("mouseup", 2, 0, a, b),
    middle_down: () => mouse("mousedown", 1, 4, a, b),
    middle_up: () => mouse("mouseup", 1, 0, a, b),
    wheel_up: () => wheel(-100, a, b),
    wheel_down: () => wheel(100, a, b),
    touch_start: () => touch("touchstart", a, b, c),
    touch_move: () => touch("touchmove", a, b, c),
    touch_end: () => touch("touchend", a, b, c),
    key_down: () => key("keydown", words[0], words[1], false),
    key_repeat: () => key("keydown", words[0], words[1], true),
    key_up: () => key("keyup", words[0], words[1], false),
    focus_lost: () => window.dispatchEvent(new FocusEvent("blur")),
    focus_gained: () => window.dispatchEvent(new FocusEvent("focus")),
    hide: () => visibility(true),
    show: () => visibility(false),
    drop: () => drop(words.flatMap((word, i) => (i % 2 === 0 ? [new File([words[i + 1]], word)] : []))),
    drop_big: () => drop([new File([new Uint8Array(4 * 1024 * 1024 + 1)], words[0])]),
  };
  actions[kind]();
}

const frames = (count) =>
  new Promise((resolve) => {
    const tick = () => (--count === 0 ? resolve() : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  });

try {
  const failures = await withPage(
    folder,
    page,
    { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1, hasTouch: true },
    async (tab, messages) => {
      const printed = () => messages.filter((message) => message.type === "log").map((message) => message.text);
      await tab.waitForFunction(() => window.Module?.calledRun, null, { timeout: 60000 });
      for (let waited = 0; !printed().includes("ready"); ++waited) {
        if (waited === 600) throw new Error("the probe never said it was ready");
        await tab.evaluate(frames, 1);
      }
      const failed = [];
      for (const row of rows) {
        const before = printed().length;
        await tab.evaluate(send, row.input);
        // The probe prints at its next frame; the page reads dropped files first, so wait for those.
        await tab.evaluate(frames, 3);
        for (let waited = 0; printed().length - before < row.expected.length && waited < 100; ++waited) {
          await tab.evaluate(frames, 1);
        }
        const lines = printed().slice(before);
        if (JSON.stringify(lines) !== JSON.stringify(row.expected)) failed.push({ row: row.line, lines });
      }
      // The one report the table asks for: the file past the limit.
      const reports = problems(messages).map((message) => message.text);
      if (JSON.stringify(reports) !== JSON.stringify([REFUSAL])) {
        failed.push({ row: `console: ${REFUSAL}`, lines: reports });
      }
      return failed;
    },
  );
  if (failures.length > 0) {
    console.error(`The browser's platform events differ from ${tablePath}:`);
    for (const { row, lines } of failures) {
      console.error(`  ${row}\n    got: ${lines.length ? lines.join(" | ") : "-"}`);
    }
    process.exit(1);
  }
  console.log(`Input check: the browser gives the platform events of ${tablePath} (${rows.length} inputs).`);
} catch (error) {
  console.error(`check_input_events: ${error.message}`);
  process.exit(1);
}
