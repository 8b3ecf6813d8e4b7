// The system's Chromium driven over its own DevTools pipe, with nothing switched on but the page's console. A driver
// that follows the network, as Playwright does for every page, has the renderer keep a copy of every file that the page
// downloads for it to read back (about 60 MB for the game), so a page's memory is measured here instead.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { phone } from './browser.mjs';

export class BareBrowser {
  static async launch() {
    const profile = mkdtempSync(path.join(tmpdir(), 'korvel-bare-'));
    const flags = [
      '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--autoplay-policy=no-user-gesture-required',
      // A renderer started ahead for the next page would count as the page's.
      '--disable-features=SpareRendererForSitePerProcess',
    ];
    // Chromium will not start as root with its sandbox on; nobody plays as root.
    if (process.getuid?.() === 0) flags.push('--no-sandbox');
    const chromium = spawn('chromium', [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
    return new BareBrowser(chromium, profile);
  }

  constructor(chromium, profile) {
    this.chromium = chromium;
    this.profile = profile;
    this.nextId = 1;
    this.answers = new Map();
    this.listeners = new Set();
    let unread = '';
    chromium.stdio[4].on('data', (bytes) => {
      const messages = (unread + bytes.toString('utf8')).split('\0');
      unread = messages.pop();
      for (const message of messages) this.receive(JSON.parse(message));
    });
  }

  receive(message) {
    const answer = this.answers.get(message.id);
    if (!answer) return this.listeners.forEach((listener) => listener(message));
    this.answers.delete(message.id);
    if (message.error) answer.reject(new Error(`${answer.method}: ${message.error.message}`));
    else answer.resolve(message.result);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.chromium.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
    return new Promise((resolve, reject) => this.answers.set(id, { method, resolve, reject }));
  }

  /// The browser's own process, from which its renderers and GPU process descend.
  get processId() {
    return this.chromium.pid;
  }

  /// The browser's one tab, opened at `url` on a phone held sideways, as `openPhone` makes one; the page's console
  /// lines are kept in its `log`.
  async openPhone(url) {
    const { targetInfos } = await this.send('Target.getTargets');
    const { targetId } = targetInfos.find((each) => each.type === 'page');
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new BarePage(this, sessionId);
    this.listeners.add((message) => {
      if (message.sessionId !== sessionId || message.method !== 'Runtime.consoleAPICalled') return;
      page.log.push(message.params.args.map((each) => each.value ?? '').join(' '));
    });
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { ...phone, deviceScaleFactor: 3, mobile: true });
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await page.send('Page.navigate', { url });
    return page;
  }

  /// Asks the browser to close, which ends its other processes first, and once it has gone removes its profile.
  async close() {
    const ended = new Promise((resolve) => this.chromium.once('exit', resolve));
    this.send('Browser.close').catch(() => {});
    await ended;
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

class BarePage {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.log = [];
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async evaluate(expression) {
    const { result } = await this.send('Runtime.evaluate', { expression, returnByValue: true });
    return result.value;
  }

  /// A finger down and up again at a share of the screen's width and height.
  async tap([x, y]) {
    const touchPoints = [{ id: 1, x: x * phone.width, y: y * phone.height, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
    await new Promise((resolve) => setTimeout(resolve, 60));
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
}
