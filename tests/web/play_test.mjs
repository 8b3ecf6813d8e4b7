// Plays the web build as a phone would: from the privacy dialog through the home screen and a friendly's set-up to the
// kick-off, a few seconds of play on the touch controls, the pause menu and back home; then a reload, which must find
// the privacy answer and a changed setting kept, and the keyboard and a gamepad working the menus. Any page error,
// console error or request to another host fails it.
//
// Usage: node tests/web/play_test.mjs [FOLDER FOR THE SCREENSHOTS]
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import {
  root, at, startServer, launchBrowser, openPhone, Fingers, Gamepad, waitUntil, collectLog, logged, screenShown,
  saveScreen as saveScreenOnly, drawnLayout, control, Checks,
} from './browser.mjs';

/// What falls short of a phone in the hand on the screens shown so far: a text under 10 points or cut short, a control
/// that a finger can hit over less than 44 points either way.
const shortfalls = [];

async function measureForAPhone(page, name) {
  const { width, height } = page.viewportSize();
  if (height > width) return;
  const { screen, texts, controls } = await drawnLayout(page);
  const pixelsPerPoint = screen[0] / width;
  for (const text of texts) {
    const points = text.pixels / pixelsPerPoint;
    if (points < 9.99 || !text.whole) shortfalls.push(`${name}: "${text.text}" at ${points.toFixed(1)} points`);
  }
  for (const each of controls) {
    const [w, h] = each.box.slice(2).map((pixels) => pixels / pixelsPerPoint);
    if (each.reachable && !each.cut && Math.min(w, h) < 43.99) {
      shortfalls.push(`${name}: ${each.name} is hit over ${w.toFixed(0)}×${h.toFixed(0)} points`);
    }
  }
}

/// Every screen that the test looks at is measured too.
async function saveScreen(page, folder, name) {
  await saveScreenOnly(page, folder, name);
  await measureForAPhone(page, name);
}

/// Taps the middle of the area that a finger can hit on the shown control of that name.
async function tapControl(fingers, page, name) {
  const { screen, controls } = await drawnLayout(page);
  const found = controls.find((each) => each.name === name && each.reachable);
  if (!found) throw new Error(`no ${name} to tap`);
  const [left, top, width, height] = found.box;
  await fingers.tap([(left + width / 2) / screen[0], (top + height / 2) / screen[1]]);
}

const shots = process.argv[2] ?? path.join(root, 'build/web-test');

const checks = new Checks();
const check = checks.check.bind(checks);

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

mkdirSync(shots, { recursive: true });
const server = await startServer();
const browser = await launchBrowser();
const { context, faults } = await openPhone(browser, server.url);
await Gamepad.offerTo(context);
const logs = [];
try {
  let page = await context.newPage();
  let log = collectLog(page);
  logs.push(log);
  let fingers = new Fingers(page);
  let stored = null;

  /// Taps `button`, closes the ad that comes first, and waits for its dialog; returns where the log stood before.
  const openDialogBehindAnAd = async (button, name) => {
    const before = log.length;
    await fingers.tap(button);
    await waitUntil(`the ad before the ${name} dialog`, screenShown(log, 'Ad', before));
    await fingers.tap(at.closeAd);
    await waitUntil(`the ${name} dialog`, logged(log, 'UnRegisterLayer 30', before));
    await page.waitForTimeout(500);
    await saveScreen(page, shots, name);
    return before;
  };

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
    await waitUntil('the settings', screenShown(log, 'Settings'));
    await page.waitForTimeout(500);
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
    await waitUntil('the team pickers', screenShown(log, 'Team Selection'));
    await page.waitForTimeout(1000);
    await saveScreen(page, shots, 'friendly');
    await fingers.tap(at.play);
    await waitUntil('the line-ups', screenShown(log, 'Upcoming Match'));
    await page.waitForTimeout(1000);
    await saveScreen(page, shots, 'line-ups');
    await fingers.tap(at.kickOff);
    await waitUntil('the kick-off', logged(log, 'Big loading : False'), 120);
    await page.waitForTimeout(1000);
    await saveScreen(page, shots, 'kick-off');
  });

  await check('the stick stays held while the pass and shoot buttons are tapped', async () => {
    const isHeld = async (name) => (await control(page, name))?.held === true;
    const stick = await fingers.press(at.stick);
    for (let step = 1; step <= 10; step++) {
      await fingers.move(stick, [at.stick[0] + 0.004 * step, at.stick[1] - 0.006 * step]);
      await page.waitForTimeout(100);
    }
    for (const [button, name] of [[at.pass, 'Pass'], [at.shoot, 'Shoot']]) {
      const finger = await fingers.press(button);
      await page.waitForTimeout(100);
      if (!(await isHeld(name))) throw new Error(`${name} is not held under its finger`);
      await fingers.lift(finger);
      await page.waitForTimeout(200);
      if (await isHeld(name)) throw new Error(`${name} is still held once its finger is lifted`);
      if (!(await isHeld('StickZone'))) throw new Error(`the stick was let go with ${name}`);
      await page.waitForTimeout(1300);
      if (name === 'Pass') await saveScreen(page, shots, 'match');
    }
    await fingers.lift(stick);
  });

  await check('turned upright mid-match, the clock stops until the player resumes', async () => {
    const clock = async () => (await drawnLayout(page)).texts.find((each) => /^\d+:\d\d$/.test(each.text))?.text;
    const before = log.length;
    await page.setViewportSize({ width: 390, height: 844 });
    await page.locator('#turn').waitFor({ state: 'visible', timeout: 5000 });
    // A sideways swipe on the card must not be the browser's, which would go back a page and out of the match.
    const gestures = await page.locator('#turn').evaluate((card) => getComputedStyle(card).touchAction);
    if (gestures !== 'none') throw new Error(`the card lets the browser have its gestures (${gestures})`);
    const upright = await clock();
    await page.waitForTimeout(6000);
    const later = await clock();
    if (upright === undefined || later !== upright) throw new Error(`the clock went from ${upright} to ${later}`);
    if (!logged(log, 'Pause Press', before)()) throw new Error('the match did not pause');
    await page.setViewportSize({ width: 844, height: 390 });
    // A pause is a break in play, where the game shows an ad first.
    await waitUntil('the ad of the pause', screenShown(log, 'Ad', before));
    await fingers.tap(at.closeAd);
    await waitUntil('the pause menu', logged(log, 'UnRegisterLayer 30', before));
    await page.waitForTimeout(500);
    if ((await clock()) !== upright) throw new Error('the clock moved before the player resumed');
    await tapControl(fingers, page, 'Resume');
    // Play may wait on the player's restart: a pass takes it.
    await waitUntil('the clock to run again', async () => {
      await fingers.tap(at.pass);
      return (await clock()) !== upright;
    }, 30);
  });

  await check('a page hidden mid-match comes back to the pause menu', async () => {
    const before = log.length;
    // Headless, a page is never hidden: it is told so, as a browser tells it when the player switches away.
    const setHidden = (hidden) => page.evaluate((isHidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await page.waitForTimeout(1000);
    await setHidden(false);
    await waitUntil('the ad of the pause', screenShown(log, 'Ad', before));
    if (!logged(log, 'Pause Press', before)()) throw new Error('the match did not pause');
    await fingers.tap(at.closeAd);
    await waitUntil('the pause menu', logged(log, 'UnRegisterLayer 30', before));
    await page.waitForTimeout(500);
    await tapControl(fingers, page, 'Resume');
    await page.waitForTimeout(1000);
  });

  await check('pausing and leaving return to the home screen', async () => {
    // A pause is a break in play, where the game shows an ad first.
    const before = await openDialogBehindAnAd(at.pause, 'pause');
    await fingers.tap(at.leave);
    await waitUntil('the home screen', screenShown(log, 'Home Page', before), 60);
  });

  await check('a reload keeps the privacy answer and the setting', async () => {
    await page.close();
    page = await context.newPage();
    log = collectLog(page);
    logs.push(log);
    fingers = new Fingers(page);
    await page.goto(`${server.url}?log=info`);
    // A player who has been here before is greeted by an ad, not by the privacy dialog.
    await waitUntil('the ad at start-up', screenShown(log, 'Ad'), 90);
    if (screenShown(log, 'Consent')()) throw new Error('the privacy dialog asked again');
    await fingers.tap(at.closeAd);
    await waitUntil('the home screen', screenShown(log, 'Home Page'));
    const reloaded = await storedPreferences(page);
    for (const key of ['adconsent', 'SETTING_AILEVEL']) {
      if (reloaded?.[key] !== stored[key]) throw new Error(`${key} is ${reloaded?.[key]}, not ${stored[key]}`);
    }
  });

  await check('the keyboard works the menus too', async () => {
    const before = log.length;
    // The cursor starts on the friendly's card: Enter chooses it, and Escape goes back.
    await page.keyboard.press('Enter');
    await waitUntil('the team pickers', screenShown(log, 'Team Selection', before));
    await page.waitForTimeout(500);
    await page.keyboard.press('Escape');
    await waitUntil('the home screen', screenShown(log, 'Home Page', before));
  });

  await check('a gamepad works the menus too', async () => {
    const before = log.length;
    const gamepad = new Gamepad(page);
    await gamepad.plugIn();
    await page.waitForTimeout(500);
    await gamepad.press('south');
    await waitUntil('the team pickers', screenShown(log, 'Team Selection', before));
    await page.waitForTimeout(500);
    await gamepad.press('east');
    await waitUntil('the home screen', screenShown(log, 'Home Page', before));
  });

  await check('the turn-your-phone card shows in portrait', async () => {
    await page.setViewportSize({ width: 390, height: 844 });
    await page.locator('#turn').waitFor({ state: 'visible', timeout: 5000 });
    await saveScreen(page, shots, 'portrait');
    await page.setViewportSize({ width: 844, height: 390 });
    await page.locator('#turn').waitFor({ state: 'hidden', timeout: 5000 });
  });

  await check('quitting ends the game and says so', async () => {
    await openDialogBehindAnAd(at.exit, 'exit');
    await fingers.tap(at.quit);
    await page.locator('#over').waitFor({ state: 'visible', timeout: 10000 });
  });
} finally {
  writeFileSync(path.join(shots, 'log.txt'), logs.flat().join('\n'));
  await browser.close();
  server.stop();
}

await check('every screen shown fits a phone: no text under 10 points or cut, no control under 44 points', async () => {
  if (shortfalls.length > 0) throw new Error([...new Set(shortfalls)].join('; '));
});
await check('no page error, console error or request to another host', async () => {
  if (faults.length > 0) throw new Error(faults.join('; '));
});
checks.finish('Browser test', ` (screenshots in ${shots})`);
