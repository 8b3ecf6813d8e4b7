// The web build's figures, on a phone's screen of 844×390 points in the system's Chromium: frames a second on the home
// screen and in a match (median, mean, and the 1st percentile, the rate of the slowest frames), seconds from opening the page
// to the home screen, what the page downloads, gzipped, and the smallest text and touch area on the home screen and in a
// match, in points. Not a test: it prints one JSON line per run.
//
// Usage: node tests/web/benchmark.mjs [RUNS] [SECONDS PER MEASUREMENT]
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  root, at, startServer, launchBrowser, openPhone, Fingers, waitUntil, collectLog, logged, screenShown, drawnLayout,
} from './browser.mjs';

const runs = Number(process.argv[2] ?? 3);
const seconds = Number(process.argv[3] ?? 10);

/// The frames that the page shows during `seconds`, as the browser times them.
async function frameRates(page) {
  const intervals = await page.evaluate((length) => new Promise((resolve) => {
    const times = [];
    const end = performance.now() + length * 1000;
    const record = (time) => {
      times.push(time);
      if (time < end) requestAnimationFrame(record);
      else resolve(times.slice(1).map((each, index) => each - times[index]));
    };
    requestAnimationFrame(record);
  }), seconds);
  const sorted = intervals.sort((first, second) => first - second);
  const percentile = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  const total = sorted.reduce((sum, each) => sum + each, 0);
  return {
    median: round(1000 / percentile(0.5)), low: round(1000 / percentile(0.99)), mean: round(1000 * sorted.length / total),
  };
}

const round = (value) => Math.round(value * 10) / 10;

/// The smallest text and the narrowest touch area of a control on the screen now, in the page's points.
async function smallestParts(page) {
  const { screen, texts, controls } = await drawnLayout(page);
  const pixelsPerPoint = screen[0] / page.viewportSize().width;
  const reachable = controls.filter((each) => each.reachable && !each.cut);
  return {
    textPoints: round(Math.min(...texts.map((each) => each.pixels)) / pixelsPerPoint),
    touchPoints: round(Math.min(...reachable.map((each) => Math.min(each.box[2], each.box[3]))) / pixelsPerPoint),
  };
}

function gzippedMegabytes() {
  const folder = path.join(root, 'build/web');
  const bytes = readdirSync(folder).reduce((sum, file) => sum + gzipSync(readFileSync(path.join(folder, file))).length, 0);
  return round(bytes / 1e6);
}

const server = await startServer();
const browser = await launchBrowser();
try {
  for (let run = 0; run < runs; run++) {
    const { context, faults } = await openPhone(browser, server.url);
    const page = await context.newPage();
    const log = collectLog(page);
    const fingers = new Fingers(page);
    const opened = Date.now();
    await page.goto(`${server.url}?log=info`);
    await waitUntil('the privacy dialog', screenShown(log, 'Consent'), 120);
    await fingers.tap(at.accept);
    await waitUntil('the test ad', screenShown(log, 'Ad'));
    await fingers.tap(at.closeAd);
    await waitUntil('the home screen', screenShown(log, 'Home Page'));
    const toHome = round((Date.now() - opened) / 1000);
    const home = await smallestParts(page);
    const menus = await frameRates(page);

    await fingers.tap(at.friendly);
    await waitUntil('the team pickers', screenShown(log, 'Team Selection'));
    await fingers.tap(at.play);
    await waitUntil('the line-ups', screenShown(log, 'Upcoming Match'));
    await fingers.tap(at.kickOff);
    await waitUntil('the kick-off', logged(log, 'Big loading : False'), 120);
    const stick = await fingers.press(at.stick);
    await fingers.move(stick, [at.stick[0] + 0.03, at.stick[1] - 0.05]);
    const match = await frameRates(page);
    const inMatch = await smallestParts(page);
    await fingers.lift(stick);

    const smallest = { home, match: inMatch };
    console.log(JSON.stringify({
      run, secondsToHome: toHome, menus, match, smallest, gzippedMegabytes: gzippedMegabytes(), faults,
    }));
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
