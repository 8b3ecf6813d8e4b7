// The web build's figures, on a phone's screen of 844×390 points in the system's Chromium: frames a second on the home
// screen and in a match (median, mean, and the 1st percentile, the rate of the slowest frames), and from opening the
// page to the home screen, on this machine's own network and on a phone's (9 Mbit/s, 150 ms each way), the seconds and
// the megabytes as the server sent them; the WebGL calls and draws of a match frame, the compressed texture formats
// that the browser offers and how many compressed levels the page uploaded, and the smallest text and touch area on the
// home screen and in a match, in points. Each run also starts the page twice more, as it comes and on a phone network,
// for the seconds to the game's first frame and to the first screen that takes a touch (the privacy dialog), and once
// more in a browser of its own, to say what the page's processes (renderer and GPU) hold in a match, with the game's
// heap and the downloaded packages inside them. Not a test: it prints one JSON line per run, then the medians.
//
// Usage: node tests/web/benchmark.mjs [RUNS] [SECONDS PER MEASUREMENT] [--png]
// --png hides the compressed texture formats from the page, which then draws its PNGs: what the compressed ones save.
import { readdirSync, readFileSync } from 'node:fs';
import {
  at, startServer, launchBrowser, openPhone, Fingers, waitUntil, collectLog, logged, screenShown, drawnLayout,
} from './browser.mjs';
import { BareBrowser } from './bare-browser.mjs';

const numbers = process.argv.slice(2).filter((each) => !each.startsWith('--'));
const runs = Number(numbers[0] ?? 3);
const seconds = Number(numbers[1] ?? 10);
const onlyPngs = process.argv.includes('--png');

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

/// Counts every call that the page makes on a WebGL 2 context, by name. Runs in the page before the game does.
function countWebGlCalls() {
  const counts = {};
  const prototype = WebGL2RenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(prototype)) {
    const descriptor = Object.getOwnPropertyDescriptor(prototype, name);
    if (typeof descriptor.value !== 'function' || name === 'constructor') continue;
    const original = descriptor.value;
    prototype[name] = function counted(...values) {
      counts[name] = (counts[name] ?? 0) + 1;
      return original.apply(this, values);
    };
  }
  window.webGlCalls = counts;
}

/// Makes the page's WebGL 2 say that it has no compressed texture formats.
function hideCompressedFormats() {
  const prototype = WebGL2RenderingContext.prototype;
  const isCompressed = (name) => name.startsWith('WEBGL_compressed_texture');
  const { getSupportedExtensions, getExtension } = prototype;
  prototype.getSupportedExtensions = function supported() {
    return getSupportedExtensions.call(this).filter((name) => !isCompressed(name));
  };
  prototype.getExtension = function extension(name) { return isCompressed(name) ? null : getExtension.call(this, name); };
}

/// The WebGL calls of an average frame over `frames` frames: all of them, the draws, and the busiest kinds.
async function webGlCallsAFrame(page, frames = 120) {
  const counted = await page.evaluate((length) => new Promise((resolve) => {
    const start = { ...window.webGlCalls };
    let left = length;
    const record = () => {
      if (--left > 0) return requestAnimationFrame(record);
      const during = Object.entries(window.webGlCalls).map(([name, count]) => [name, count - (start[name] ?? 0)]);
      resolve(during.filter(([, count]) => count > 0));
    };
    requestAnimationFrame(record);
  }), frames);
  const perFrame = (count) => round(count / frames);
  const total = counted.reduce((sum, [, count]) => sum + count, 0);
  const draws = counted.filter(([name]) => name.startsWith('draw')).reduce((sum, [, count]) => sum + count, 0);
  const busiest = counted.sort((first, second) => second[1] - first[1]).slice(0, 8);
  return {
    calls: perFrame(total), draws: perFrame(draws),
    busiest: Object.fromEntries(busiest.map(([name, count]) => [name, perFrame(count)])),
  };
}

/// Which of the compressed texture formats that phones have this browser's WebGL 2 takes.
const compressedFormats = (page) => page.evaluate(() => {
  const gl = document.createElement('canvas').getContext('webgl2');
  return ['WEBGL_compressed_texture_etc', 'WEBGL_compressed_texture_astc'].filter((name) => gl.getExtension(name));
});

const round = (value) => Math.round(value * 10) / 10;

const phoneNetwork = { offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };

/// Seconds from asking for the page to the end of the game's first two frames (the first loads the splash, the second
/// draws it) and to the privacy dialog, and from the last file that came before those frames to their end.
async function startUp(browser, url, network) {
  const { context } = await openPhone(browser, url);
  await context.addInitScript(() => {
    // The game's frames are the page's animation frames that come once its main() has run.
    const request = window.requestAnimationFrame.bind(window);
    let frames = 0;
    window.requestAnimationFrame = (callback) => request((time) => {
      callback(time);
      if (++frames === 2) window.gameFramesAt = performance.now();
    });
  });
  const page = await context.newPage();
  if (network) await (await context.newCDPSession(page)).send('Network.emulateNetworkConditions', network);
  const log = collectLog(page);
  const opened = Date.now();
  await page.goto(`${url}?log=info`);
  await waitUntil('the privacy dialog', screenShown(log, 'Consent'), 120);
  const toTouchable = (Date.now() - opened) / 1000;
  const [toFirstFrame, fromFilesToFirstFrame] = await page.evaluate(() => {
    const arrivals = performance.getEntriesByType('resource').map((file) => file.responseEnd);
    const lastBefore = Math.max(0, ...arrivals.filter((time) => time < window.gameFramesAt));
    return [window.gameFramesAt / 1000, (window.gameFramesAt - lastBefore) / 1000];
  });
  await context.close();
  return {
    toFirstFrame: round(toFirstFrame),
    fromFilesToFirstFrame: round(fromFilesToFirstFrame),
    toTouchable: round(toTouchable),
  };
}

/// The processes that descend from this one: the browser and everything it started.
function descendants(parent) {
  const children = new Map();
  for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      children.set(ppid, [...(children.get(ppid) ?? []), Number(entry)]);
    } catch { /* gone meanwhile */ }
  }
  const found = [];
  for (let queue = [parent]; queue.length > 0;) {
    const next = children.get(queue.pop()) ?? [];
    found.push(...next);
    queue.push(...next);
  }
  return found;
}

/// Megabytes that the page's renderer and the GPU process of `browser` hold (proportional set size), and the game's
/// heap and the downloaded packages (the array buffers outside the heap, which hold the game's file system) inside them.
/// The renderer of the browser's own interface is not the page's.
async function pageMemory(browser, page) {
  const megabytes = { renderer: 0, gpu: 0 };
  for (const pid of descendants(browser.processId)) {
    try {
      const commandLine = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      const kind = commandLine.match(/--type=(renderer|gpu-process)/);
      if (!kind || commandLine.includes('--top-chrome-webui')) continue;
      const pss = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+) kB/m);
      megabytes[kind[1] === 'renderer' ? 'renderer' : 'gpu'] += Number(pss[1]) / 1024;
    } catch { /* gone meanwhile */ }
  }
  const heap = await page.evaluate('Module.HEAP8.length / 1048576');
  const { backingStorageSize } = await page.send('Runtime.getHeapUsage');
  return {
    megabytes: Math.round(megabytes.renderer + megabytes.gpu), renderer: Math.round(megabytes.renderer),
    gpu: Math.round(megabytes.gpu), heap: Math.round(heap), packages: round(backingStorageSize / 1048576),
  };
}

/// The page's memory once a friendly has played for a while, in a browser of its own that nothing else follows (see
/// bare-browser.mjs).
async function memoryInAMatch(url) {
  const browser = await BareBrowser.launch();
  try {
    const page = await browser.openPhone(`${url}?log=info`);
    const steps = [
      ['the privacy dialog', 'Consent', at.accept], ['the test ad', 'Ad', at.closeAd],
      ['the home screen', 'Home Page', at.friendly], ['the team pickers', 'Team Selection', at.play],
      ['the line-ups', 'Upcoming Match', at.kickOff],
    ];
    for (const [what, screen, button] of steps) {
      await waitUntil(what, screenShown(page.log, screen), 120);
      await page.tap(button);
    }
    await waitUntil('the kick-off', logged(page.log, 'Big loading : False'), 120);
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    return await pageMemory(browser, page);
  } finally {
    await browser.close();
  }
}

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
  await context.addInitScript(countWebGlCalls);
  if (onlyPngs) await context.addInitScript(hideCompressedFormats);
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
    const matchFrame = await webGlCallsAFrame(page);
    const compressedLevels = await page.evaluate(() => window.webGlCalls.compressedTexSubImage2D ?? 0);
    const textureFormats = await compressedFormats(page);
    const inMatch = await smallestParts(page);
    await fingers.lift(stick);
    const smallest = { home, match: inMatch };
    await context.close();

    const secondsToStart = {
      here: await startUp(browser, server.url), phoneNetwork: await startUp(browser, server.url, phoneNetwork),
    };
    const memory = await memoryInAMatch(server.url);
    const figure = {
      run, toHome, toHomeOnAPhoneNetwork: onPhone.toHome, secondsToStart, menus, match, matchFrame,
      memoryInAMatch: memory, smallest, textureFormats, compressedLevels, faults: [...onPhone.faults, ...faults],
    };
    console.log(JSON.stringify(figure));
    figures.push(figure);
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
      secondsToTouchable: medianOf((each) => each.secondsToStart.here.toTouchable),
      secondsToTouchableOnAPhoneNetwork: medianOf((each) => each.secondsToStart.phoneNetwork.toTouchable),
      megabytesInAMatch: medianOf((each) => each.memoryInAMatch.megabytes),
      webGlCallsAFrame: medianOf((each) => each.matchFrame.calls),
    },
  }));
} finally {
  await browser.close();
  server.stop();
}
