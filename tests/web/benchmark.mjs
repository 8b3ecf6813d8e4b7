// The web build's figures, on a phone's screen of 844×390 points in the system's Chromium: frames a second on the home
// screen and in a match (median, mean, and the 1st percentile, the rate of the slowest frames), and from opening the
// page to the home screen, on this machine's own network and on a phone's (9 Mbit/s, 150 ms each way), the seconds and
// the megabytes as the server sent them. Not a test: it prints one JSON line per run, then the medians.
//
// Usage: node tests/web/benchmark.mjs [RUNS] [SECONDS PER MEASUREMENT]
import {
  root, at, startServer, launchBrowser, openPhone, Fingers, waitUntil, collectLog, logged, screenShown,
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

const phoneNetwork = { offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };

/// Counts what the page receives, as sent: bodies as compressed, and headers.
async function countBytes(page, network) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  const counter = { bytes: 0 };
  cdp.on('Network.loadingFinished', (event) => { counter.bytes += event.encodedDataLength; });
  return counter;
}

/// Opens the page on a fresh phone and goes through the privacy dialog and the ad to the home screen.
async function openToHome(network) {
  const { context, faults } = await openPhone(browser, server.url);
  const page = await context.newPage();
  const log = collectLog(page);
  const fingers = new Fingers(page);
  const received = await countBytes(page, network);
  const opened = Date.now();
  await page.goto(`${server.url}?log=info`);
  await waitUntil('the privacy dialog', screenShown(log, 'Consent'), 120);
  await fingers.tap(at.accept);
  await waitUntil('the test ad', screenShown(log, 'Ad'));
  await fingers.tap(at.closeAd);
  await waitUntil('the home screen', screenShown(log, 'Home Page'));
  const toHome = { seconds: round((Date.now() - opened) / 1000), megabytes: round(received.bytes / 1e6) };
  return { context, page, log, fingers, faults, toHome };
}

const median = (values) => [...values].sort((first, second) => first - second)[Math.floor(values.length / 2)];

const server = await startServer();
const browser = await launchBrowser();
try {
  const figures = [];
  for (let run = 0; run < runs; run++) {
    const onPhone = await openToHome(phoneNetwork);
    await onPhone.context.close();
    const { context, page, log, fingers, faults, toHome } = await openToHome(null);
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
    await fingers.lift(stick);

    const figure = { run, toHome, toHomeOnAPhoneNetwork: onPhone.toHome, menus, match, faults: [...onPhone.faults, ...faults] };
    console.log(JSON.stringify(figure));
    figures.push(figure);
    await context.close();
  }
  const medianOf = (read) => median(figures.map(read));
  console.log(JSON.stringify({
    medians: {
      secondsToHome: medianOf((each) => each.toHome.seconds),
      megabytesToHome: medianOf((each) => each.toHome.megabytes),
      secondsToHomeOnAPhoneNetwork: medianOf((each) => each.toHomeOnAPhoneNetwork.seconds),
      megabytesToHomeOnAPhoneNetwork: medianOf((each) => each.toHomeOnAPhoneNetwork.megabytes),
      menuFrames: medianOf((each) => each.menus.median),
      matchFrames: medianOf((each) => each.match.median),
    },
  }));
} finally {
  await browser.close();
  server.stop();
}
