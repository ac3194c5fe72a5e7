// Prints the rules benchmarks of the native and browser builds side by side with the browser/native ratio of
// their medians: node compare_bench.mjs <rules_bench JSON> <rules_bench_web lines>.
import { readFileSync } from "node:fs";

const [nativePath, browserPath] = process.argv.slice(2);
const native = new Map();
for (const run of JSON.parse(readFileSync(nativePath, "utf8")).benchmarks) {
  native.set(run.name.replace(/\/manual_time$/, ""), run);
}
const rows = readFileSync(browserPath, "utf8").split("\n").filter((line) => line.startsWith("{"));
const cell = (value, width) => String(value).padStart(width);
console.log(
  `${"benchmark".padEnd(44)}${cell("native us", 11)}${cell("xB", 8)}${cell("allocs", 9)}` +
    `${cell("browser us", 12)}${cell("xB", 8)}${cell("allocs", 9)}${cell("ratio", 8)}`,
);
for (const browser of rows.map((line) => JSON.parse(line))) {
  const mine = native.get(browser.name);
  if (!mine) {
    console.log(`${browser.name}: no native figures`);
    process.exitCode = 1;
    continue;
  }
  console.log(
    `${browser.name.padEnd(44)}${cell(mine.median_us.toFixed(3), 11)}${cell(mine.xB.toFixed(2), 8)}` +
      `${cell(mine.allocs.toFixed(1), 9)}${cell(browser.median_us.toFixed(3), 12)}${cell(browser.xB.toFixed(2), 8)}` +
      `${cell(browser.allocs.toFixed(1), 9)}${cell((browser.median_us / mine.median_us).toFixed(2), 8)}`,
  );
}
