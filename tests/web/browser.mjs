// What the web build's tests and benchmark share: the server, the browser, a phone's screen and fingers, and watching
// the page for anything going wrong.
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const phone = { width: 844, height: 390 };

// Where the buttons are, as shares of the screen's width and height, on a phone held sideways.
export const at = {
  accept: [0.782, 0.877],
  closeAd: [0.5, 0.672],
  friendly: [0.23, 0.55],
  play: [0.894, 0.918],
  kickOff: [0.894, 0.918],
  pause: [0.965, 0.072],
  leave: [0.5, 0.762],
  stick: [0.139, 0.747],
  pass: [0.872, 0.884],
  shoot: [0.945, 0.788],
  openSettings: [0.174, 0.918],
  exit: [0.297, 0.918],
  quit: [0.589, 0.626],
  difficultyBack: [0.463, 0.51],
  closeSettings: [0.706, 0.264],
};

/// Serves a folder, build/web unless told, on 127.0.0.1 at a free port. The server ends when this process does.
export async function startServer(folder = path.join(root, 'build/web')) {
  const server = spawn('python3', [path.join(root, 'scripts/serve-web.py'), folder,
    '--port', '0', '--until-input-closes'], { stdio: ['pipe', 'pipe', 'inherit'] });
  const firstLine = await new Promise((resolve, reject) => {
    server.once('exit', (code) => reject(new Error(`the server stopped at once (${code})`)));
    createInterface({ input: server.stdout }).once('line', resolve);
  });
  const address = firstLine.match(/http:\/\/127\.0\.0\.1:\d+\//);
  if (!address) throw new Error(`the server said "${firstLine}", not an address`);
  const stopped = new Promise((resolve) => server.once('exit', resolve));
  return { url: address[0], stop: () => server.stdin.end(), stopped };
}

/// Debian's Chromium, from the PATH: the driver never downloads a browser of its own.
export async function launchBrowser() {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  return chromium.launch({ executablePath, headless: true, args: ['--autoplay-policy=no-user-gesture-required'] });
}

/// A phone held sideways: 844×390 points at three pixels each, with a touch screen. Records every page error, console
/// error and request to a host other than the server's.
export async function openPhone(browser, url, { width = phone.width, height = phone.height } = {}) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const faults = [];
  const ownHost = new URL(url).host;
  await context.route('**/*', (route) => {
    const requested = new URL(route.request().url());
    if (requested.host === ownHost || requested.protocol === 'data:' || requested.protocol === 'blob:') return route.continue();
    faults.push(`a request to another host: ${requested.href}`);
    return route.abort();
  });
  context.on('page', (page) => watch(page, faults));
  return { context, faults };
}

function watch(page, faults) {
  page.on('pageerror', (error) => faults.push(`page error: ${error.stack ?? error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') faults.push(`console error: ${message.text()}`);
  });
}

/// Fingers on the screen, in page points. Several may be down at once, as on a phone.
export class Fingers {
  constructor(page) {
    this.page = page;
    this.down = new Map();
    this.nextId = 1;
  }

  async session() {
    this.cdp ??= await this.page.context().newCDPSession(this.page);
    return this.cdp;
  }

  async send(type, fingers = this.down) {
    const touchPoints = [...fingers].map(([id, { x, y }]) => ({ id, x, y, radiusX: 4, radiusY: 4, force: 1 }));
    await (await this.session()).send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  /// Puts a finger down at a share of the screen's width and height; returns it.
  async press(share) {
    const id = this.nextId++;
    this.down.set(id, this.at(share));
    await this.send('touchStart');
    return id;
  }

  async move(id, share) {
    this.down.set(id, this.at(share));
    await this.send('touchMove');
  }

  /// A touchEnd lifts the fingers that it names, and leaves the others down.
  async lift(id) {
    const lifted = new Map([[id, this.down.get(id)]]);
    this.down.delete(id);
    await this.send('touchEnd', lifted);
  }

  async tap(share) {
    const id = await this.press(share);
    await this.page.waitForTimeout(60);
    await this.lift(id);
  }

  at([x, y]) {
    const size = this.page.viewportSize();
    return { x: x * size.width, y: y * size.height };
  }
}

/// Named checks, run one after another: each prints ok or FAIL, and a failed one does not stop the next.
export class Checks {
  results = [];

  async check(name, body) {
    try {
      await body();
      this.results.push({ name, ok: true });
      console.log(`ok    ${name}`);
    } catch (error) {
      this.results.push({ name, ok: false });
      console.log(`FAIL  ${name}: ${error.message}`);
    }
  }

  /// Prints the count and ends the process, failing if any check failed.
  finish(what, note = '') {
    const failed = this.results.filter((result) => !result.ok).length;
    console.log(`${what}: ${this.results.length - failed} passed, ${failed} failed${note}`);
    process.exit(failed > 0 ? 1 : 0);
  }
}

/// Waits until `condition` holds, checking every tenth of a second; fails with `what` after `seconds`.
export async function waitUntil(what, condition, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`waited ${seconds} s for ${what}`);
}

/// The game's log lines, which the page prints to the console.
export function collectLog(page) {
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  return lines;
}

/// What the game draws now, as it measures it: the screen in canvas pixels, every text shown with its box and the
/// height of its em, and every control with the area that a finger can hit, whether a press there reaches it, and
/// whether one holds it. Boxes are [left, top, width, height], from the top left corner.
export async function drawnLayout(page) {
  return page.evaluate(() => JSON.parse(UTF8ToString(_korvel_describe_layout())));
}

/// The shown control of that name, or undefined.
export async function control(page, name) {
  return (await drawnLayout(page)).controls.find((each) => each.name === name);
}

export async function saveScreen(page, folder, name) {
  mkdirSync(folder, { recursive: true });
  writeFileSync(path.join(folder, `${name}.png`), await page.screenshot());
}

/// The game names each screen in its log as it comes up ("RegisterLayer on 1 => Home Page").
export function screenShown(log, screen, from = 0) {
  return () => log.slice(from).some((line) => line.endsWith(`=> ${screen}`));
}

/// Whether a line of the log since line `from` holds `text`.
export function logged(log, text, from = 0) {
  return () => log.slice(from).some((line) => line.includes(text));
}

/// A standard gamepad that pages of `context` see through the browser's Gamepad API once it is plugged in. Headless
/// Chromium has no gamepads of its own, so the page's `navigator.getGamepads` is given this one.
export class Gamepad {
  static buttons = { south: 0, east: 1 };

  static async offerTo(context) {
    await context.addInitScript(() => {
      const pad = {
        id: 'Test gamepad', index: 0, connected: true, mapping: 'standard', timestamp: performance.now(),
        axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
      };
      let pluggedIn = false;
      Object.defineProperty(navigator, 'getGamepads', { value: () => (pluggedIn ? [pad] : []) });
      window.testGamepad = {
        plugIn() {
          pluggedIn = true;
          window.dispatchEvent(Object.assign(new Event('gamepadconnected'), { gamepad: pad }));
        },
        hold(button, pressed) {
          pad.buttons[button] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
          pad.timestamp = performance.now();
        },
      };
    });
  }

  constructor(page) {
    this.page = page;
  }

  async plugIn() {
    await this.page.evaluate(() => window.testGamepad.plugIn());
  }

  async press(button) {
    await this.hold(button, true);
    await this.page.waitForTimeout(150);
    await this.hold(button, false);
  }

  async hold(button, pressed) {
    const index = Gamepad.buttons[button];
    await this.page.evaluate(([at, down]) => window.testGamepad.hold(at, down), [index, pressed]);
  }
}
