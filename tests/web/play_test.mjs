// Plays the web build as a phone would: from the privacy dialog through the home screen and a friendly's set-up to the
// kick-off, a few seconds of play on the touch controls, the pause menu and back home; then a reload, which must find
// the privacy answer and a changed setting kept. Any page error, console error or request to another host fails it.
//
// Usage: node tests/web/play_test.mjs [FOLDER FOR THE SCREENSHOTS]
import path from 'node:path';
import { root, startServer, launchBrowser, openPhone, Fingers, waitUntil, collectLog, saveScreen } from './browser.mjs';

const shots = process.argv[2] ?? path.join(root, 'build/web-test');

// Where the buttons are, as shares of the screen's width and height, on a phone held sideways.
const at = {
  accept: [0.782, 0.877],
  closeAd: [0.5, 0.672],
  friendly: [0.23, 0.55],
  play: [0.894, 0.918],
  startMatch: [0.894, 0.918],
  pause: [0.96, 0.07],
  leave: [0.5, 0.5],
  stick: [0.14, 0.75],
  pass: [0.9, 0.8],
  shoot: [0.8, 0.6],
  openSettings: [0.174, 0.918],
  difficultyBack: [0.463, 0.51],
  closeSettings: [0.706, 0.264],
};

const results = [];
async function check(name, body) {
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok    ${name}`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL  ${name}: ${error.message}`);
  }
}

/// The game names each screen in its log as it comes up ("RegisterLayer on 1 => Home Page").
function screenShown(log, screen, from = 0) {
  return () => log.slice(from).some((line) => line.endsWith(`=> ${screen}`));
}

/// Reads the stored preferences straight out of the browser's IndexedDB, as the page left them.
async function storedPreferences(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const folder = '/home/web_user/.local/share/korvel';
    const opening = indexedDB.open(folder);
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const database = opening.result;
      if (!database.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const reading = database.transaction('FILE_DATA').objectStore('FILE_DATA').get(`${folder}/preferences.json`);
      reading.onerror = () => reject(reading.error);
      reading.onsuccess = () => {
        const entry = reading.result;
        resolve(entry ? JSON.parse(new TextDecoder().decode(entry.contents)) : null);
      };
    };
  }));
}

const server = await startServer();
const browser = await launchBrowser();
const { context, faults } = await openPhone(browser, server.url);
try {
  let page = await context.newPage();
  let log = collectLog(page);
  const fingers = new Fingers(page);
  let stored = null;

  await check('the page opens on the privacy dialog', async () => {
    await page.goto(`${server.url}?log=info`);
    await waitUntil('the privacy dialog', screenShown(log, 'Consent'), 90);
    await saveScreen(page, shots, 'consent');
  });

  await check('accepting leads through the test ad to the home screen', async () => {
    await fingers.tap(at.accept);
    await waitUntil('the test ad', screenShown(log, 'Ad'));
    await fingers.tap(at.closeAd);
    await waitUntil('the home screen', screenShown(log, 'Home Page'));
    await page.waitForTimeout(500);
    await saveScreen(page, shots, 'home');
  });

  await check('a changed setting and the privacy answer are stored', async () => {
    const before = await storedPreferences(page);
    await fingers.tap(at.openSettings);
    await page.waitForTimeout(1000);
    await saveScreen(page, shots, 'settings');
    await fingers.tap(at.difficultyBack);
    await page.waitForTimeout(500);
    await fingers.tap(at.closeSettings);
    await waitUntil('the stored setting', async () => {
      stored = await storedPreferences(page);
      return 'adconsent' in (stored ?? {}) && stored.SETTING_AILEVEL !== before?.SETTING_AILEVEL;
    }, 10);
  });

  await check('a friendly is set up and kicks off', async () => {
    await fingers.tap(at.friendly);
    await page.waitForTimeout(1500);
    await saveScreen(page, shots, 'friendly');
    await fingers.tap(at.play);
    await page.waitForTimeout(1500);
    await saveScreen(page, shots, 'line-ups');
    await fingers.tap(at.startMatch);
    await waitUntil('the kick-off', () => log.some((line) => line.includes('Upcoming match')), 90);
    await saveScreen(page, shots, 'kick-off');
  });

  await check('the stick and the pass and shoot buttons play together', async () => {
    const stick = await fingers.press(at.stick);
    for (let step = 1; step <= 10; step++) {
      await fingers.move(stick, [at.stick[0] + 0.004 * step, at.stick[1] - 0.006 * step]);
      await page.waitForTimeout(100);
    }
    await fingers.tap(at.pass);
    await page.waitForTimeout(1500);
    await saveScreen(page, shots, 'match');
    await fingers.tap(at.shoot);
    await page.waitForTimeout(1500);
    await fingers.lift(stick);
  });

  await check('pausing and leaving return to the home screen', async () => {
    const before = log.length;
    await fingers.tap(at.pause);
    await page.waitForTimeout(1000);
    await saveScreen(page, shots, 'pause');
    await fingers.tap(at.leave);
    await waitUntil('the home screen', screenShown(log, 'Home Page', before), 60);
  });

  await check('a reload keeps the privacy answer and the setting', async () => {
    await page.close();
    page = await context.newPage();
    log = collectLog(page);
    await page.goto(`${server.url}?log=info`);
    await waitUntil('the home screen', screenShown(log, 'Home Page'), 90);
    if (screenShown(log, 'Consent')()) throw new Error('the privacy dialog asked again');
    const reloaded = await storedPreferences(page);
    for (const key of ['adconsent', 'SETTING_AILEVEL']) {
      if (reloaded?.[key] !== stored[key]) throw new Error(`${key} is ${reloaded?.[key]}, not ${stored[key]}`);
    }
  });

  await check('the turn-your-phone card shows in portrait', async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.locator('#turn').waitFor({ state: 'visible', timeout: 5000 });
    await saveScreen(page, shots, 'portrait');
    await page.setViewportSize({ width: 844, height: 390 });
    await page.locator('#turn').waitFor({ state: 'hidden', timeout: 5000 });
  });
} finally {
  await browser.close();
  server.stop();
}

await check('no page error, console error or request to another host', async () => {
  if (faults.length > 0) throw new Error(faults.join('; '));
});
const failed = results.filter((result) => !result.ok).length;
console.log(`Browser test: ${results.length - failed} passed, ${failed} failed (screenshots in ${shots})`);
process.exit(failed > 0 ? 1 : 0);
