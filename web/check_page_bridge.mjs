// The page bridge in headless Chromium, on the bridge probe's page: the page's parameters, the saved
// profile surviving a reload and shared by two pages that bank in turn, the clipboard, a download, and window
// messages, where those from another origin and from an opaque one are dropped:
//   node check_page_bridge.mjs <folder>
import { problems, withPage } from "./chromium.mjs";

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error("usage: node check_page_bridge.mjs <folder>");
  process.exit(2);
}

const PAGE = "bridge_probe.html?mode=endless&code=A%2BB";
const failures = [];
const expect = (what, ok) => {
  if (!ok) failures.push(what);
};

// The probe's console lines since `from`, once it has said "ready" again.
async function lines(messages, from) {
  const deadline = Date.now() + 60000;
  for (;;) {
    const said = messages.slice(from).filter((m) => m.type === "log").map((m) => m.text);
    if (said.includes("ready")) return said;
    if (Date.now() > deadline) throw new Error(`the probe never got ready: ${said.join(" | ")}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const settle = (tab) => tab.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));

try {
  const found = await withPage(folder, PAGE, { acceptDownloads: true }, async (tab, messages) => {
    const origin = new URL(tab.url()).origin;
    await tab.context().grantPermissions(["clipboard-read", "clipboard-write"], { origin });
    const first = await lines(messages, 0);
    expect("the page's parameters", first.includes("param mode=endless code=A+B"));
    expect("the page's address", first.includes(`page ${origin}/bridge_probe.html`));
    expect("a first coin banked", first.includes("coins 1"));
    expect("the download's name", first.includes("download probe.json"));

    const download = tab.waitForEvent("download", { timeout: 30000 });
    let from = messages.length;
    await tab.reload();
    const again = await lines(messages, from);
    expect("the profile survives a reload", again.includes("coins 2"));
    expect("a download started", (await download).suggestedFilename() === "probe.json");
    expect("the clipboard", (await tab.evaluate(() => navigator.clipboard.readText())) === "probe-clip");

    const other = await tab.context().newPage();
    const otherMessages = [];
    other.on("console", (m) => otherMessages.push({ type: m.type(), text: m.text() }));
    await other.goto(tab.url());
    const second = await lines(otherMessages, 0);
    expect("a second page banks on the same profile", second.includes("coins 3"));
    from = messages.length;
    await tab.reload();
    expect("the first page sees the second's coin", (await lines(messages, from)).includes("coins 4"));
    await other.close();

    await tab.route("http://elsewhere.test/**", (route) =>
      route.fulfill({
        contentType: "text/html",
        body: "<script>parent.postMessage('from elsewhere', '*'); parent.postMessage({type: 'elsewhere'}, '*');</script>",
      }),
    );
    from = messages.length;
    await tab.evaluate(() => {
      const foreign = document.createElement("iframe");
      foreign.src = "http://elsewhere.test/sender.html";
      document.body.appendChild(foreign);
      const opaque = document.createElement("iframe");
      opaque.sandbox = "allow-scripts";
      opaque.srcdoc = "<script>parent.postMessage('from an opaque page', '*');</script>";
      document.body.appendChild(opaque);
    });
    await settle(tab);
    await tab.evaluate(() => {
      window.postMessage({ type: "play" }, window.location.origin);
      window.postMessage("", window.location.origin);
      window.postMessage(42, window.location.origin);
      window.postMessage("plain text", window.location.origin);
    });
    await settle(tab);
    const heard = messages.slice(from).filter((m) => m.text.startsWith("message ")).map((m) => m.text);
    expect(`only the page's own messages, as text: ${heard.join(" | ")}`,
      JSON.stringify(heard) === JSON.stringify(['message {"type":"play"}', "message plain text"]));
    return problems(messages);
  });
  for (const message of found) failures.push(`console ${message.type}: ${message.text}`);
} catch (error) {
  failures.push(error.message);
}
if (failures.length > 0) {
  console.error("check_page_bridge failed:");
  for (const failure of failures) console.error(`  ${failure}`);
  process.exit(1);
}
