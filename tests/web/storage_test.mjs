// Makes the browser's storage fail in the ways a phone's does, each on a fresh origin that holds a player's progress,
// and checks that the progress is whole on the next normal start, or that the player was told it is not being kept.
//
// Usage: node tests/web/storage_test.mjs
import {
  at, startServer, launchBrowser, openPhone, Fingers, waitUntil, collectLog, logged, screenShown, Checks,
} from './browser.mjs';

const folder = '/home/web_user/.local/share/korvel';
const file = `${folder}/preferences.json`;
// A player's lifetime counts and settings.
const progress = {
  newuserset: 1, ResAds: 1, adconsent: 1, name: 'Zoë', flagindex: 3, SETTING_AILEVEL: 2, SETTING_DAYTIME: 2,
  tgoalindex: 7, tmatchwin: 3, tmatchlose: 2, modeindex: 1, playerindex: 4,
};

const checks = new Checks();
const check = checks.check.bind(checks);

// Runs in the page: the database as the game lays it out, opened at `version` (the current one if none).
function openStore(folderName, version) {
  return new Promise((resolve, reject) => {
    const opening = version ? indexedDB.open(folderName, version) : indexedDB.open(folderName);
    opening.onupgradeneeded = () => {
      if (!opening.result.objectStoreNames.contains('FILE_DATA')) opening.result.createObjectStore('FILE_DATA');
    };
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => resolve(opening.result);
  });
}

/// Stores `values` as the progress, from a page of the same origin that is not the game. The record's timestamp is
/// what a browser gives back for it: a Date, or whatever a damaged store holds.
async function storeProgress(page, values, { timestamp = 'date', version } = {}) {
  await page.evaluate(async ([openSource, name, path, text, stamp, atVersion]) => {
    const open = eval(`(${openSource})`);
    const database = await open(name, atVersion);
    await new Promise((resolve, reject) => {
      const writing = database.transaction('FILE_DATA', 'readwrite');
      writing.objectStore('FILE_DATA').put({
        timestamp: stamp === 'date' ? new Date() : String(new Date()), mode: 33188,
        contents: new TextEncoder().encode(text),
      }, path);
      writing.oncomplete = resolve;
      writing.onabort = () => reject(writing.error);
    });
    database.close();
  }, [openStore.toString(), folder, file, JSON.stringify(values), timestamp, version]);
}

async function storedProgress(page) {
  return page.evaluate(async ([openSource, name, path]) => {
    const database = await eval(`(${openSource})`)(name);
    const entry = await new Promise((resolve, reject) => {
      const reading = database.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      reading.onsuccess = () => resolve(reading.result);
      reading.onerror = () => reject(reading.error);
    });
    database.close();
    return entry ? JSON.parse(new TextDecoder().decode(entry.contents)) : null;
  }, [openStore.toString(), folder, file]);
}

function expectWhole(stored, what) {
  for (const [key, value] of Object.entries(progress)) {
    if (stored?.[key] !== value) throw new Error(`${what}: ${key} is ${stored?.[key]}, not ${value}`);
  }
}

const server = await startServer();
const browser = await launchBrowser();

/// A fresh origin's phone that already holds the progress, with a quiet page of the origin to look into its store.
async function phoneWithProgress(options) {
  const phone = await openPhone(browser, server.url);
  const outside = await phone.context.newPage();
  await outside.goto(`${server.url}manifest.webmanifest`);
  await storeProgress(outside, progress, options);
  return { ...phone, outside };
}

/// Opens the game in a new page and waits for the home screen, past the ad of a later start or the privacy dialog
/// of a first one.
async function startGame(context, prepare = async () => {}) {
  const page = await context.newPage();
  await prepare(page);
  const log = collectLog(page);
  const fingers = new Fingers(page);
  await page.goto(`${server.url}?log=info`);
  await waitUntil('the start-up ad or the privacy dialog',
    () => screenShown(log, 'Ad')() || screenShown(log, 'Consent')(), 90);
  if (screenShown(log, 'Consent')()) {
    await fingers.tap(at.accept);
    await waitUntil('the test ad', screenShown(log, 'Ad'));
  }
  await fingers.tap(at.closeAd);
  await waitUntil('the home screen', screenShown(log, 'Home Page'));
  return { page, log, fingers };
}

/// Opens the settings and lowers the difficulty by one, which is saved at once.
async function changeASetting({ log, fingers, page }) {
  const before = log.length;
  await fingers.tap(at.openSettings);
  await waitUntil('the settings', screenShown(log, 'Settings', before));
  await page.waitForTimeout(500);
  await fingers.tap(at.difficultyBack);
  await page.waitForTimeout(500);
  await fingers.tap(at.closeSettings);
  await page.waitForTimeout(500);
}

/// Waits until the store holds the difficulty that `changeASetting` chooses.
function changeStored(outside, what = 'the change in storage') {
  return waitUntil(what, async () => (await storedProgress(outside))?.SETTING_AILEVEL === 1, 10);
}

/// Makes the page's first `count` openings of IndexedDB fail as a backing store that cannot be opened does.
function failOpenings(count) {
  return (page) => page.addInitScript((failures) => {
    const open = indexedDB.open.bind(indexedDB);
    let left = failures;
    indexedDB.open = (...args) => {
      const failure = 'Internal error opening backing store for indexedDB.open.';
      if (left-- > 0) throw new DOMException(failure, 'UnknownError');
      return open(...args);
    };
  }, count);
}

try {
  await check('one failed opening of the store is tried again and the progress is read', async () => {
    const { context, outside, faults } = await phoneWithProgress();
    const game = await startGame(context, failOpenings(1));
    if (screenShown(game.log, 'Consent')()) throw new Error('the game started as on a first start');
    await changeASetting(game);
    await changeStored(outside);
    expectWhole({ ...await storedProgress(outside), SETTING_AILEVEL: 2 }, 'after the game saved');
    if (faults.length > 0) throw new Error(faults.join('; '));
    await context.close();
  });

  await check('a store that never opens is not written over, and the player is told', async () => {
    const { context, outside } = await phoneWithProgress();
    const game = await startGame(context, failOpenings(1000));
    await waitUntil('the notice that nothing is saved', screenShown(game.log, 'Unsaved'), 10);
    await game.page.keyboard.press('Enter');
    await game.page.waitForTimeout(500);
    const before = game.log.length;
    await game.fingers.tap(at.exit);
    await waitUntil('the exit dialog', logged(game.log, 'exit dialog does not say', before), 10);
    await game.page.close();
    await outside.close();
    const later = await context.newPage();
    await later.goto(`${server.url}manifest.webmanifest`);
    expectWhole(await storedProgress(later), 'on the next start');
    await context.close();
  });

  await check('a full store delays saving, says so, and the change is stored once there is room', async () => {
    const { context, outside } = await phoneWithProgress();
    // While the origin's share of the disk is used up, the browser aborts each write as a whole, with no error on the
    // write itself. (This browser takes CDP's quota override but goes on writing.)
    const game = await startGame(context, (page) => page.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      window.isStorageFull = false;
      IDBObjectStore.prototype.put = function (...args) {
        if (!window.isStorageFull) return put.apply(this, args);
        this.transaction.abort();
        return {};
      };
    }));
    await game.page.evaluate(() => { window.isStorageFull = true; });
    const before = game.log.length;
    await changeASetting(game);
    await waitUntil('the warning', logged(game.log, 'could not be stored', before), 10);
    await game.fingers.tap(at.exit);
    await waitUntil('the exit dialog', logged(game.log, 'exit dialog does not say', before), 10);
    await game.page.evaluate(() => { window.isStorageFull = false; });
    await changeStored(outside);
    expectWhole({ ...await storedProgress(outside), SETTING_AILEVEL: 2 }, 'after the change was stored');
    await context.close();
  });

  await check('a record whose timestamp is a string does not stop saving', async () => {
    const { context, outside, faults } = await phoneWithProgress({ timestamp: 'string' });
    const game = await startGame(context);
    await changeASetting(game);
    await changeStored(outside);
    if (faults.length > 0) throw new Error(faults.join('; '));
    await context.close();
  });

  // A plain http address, such as the one a phone on the local network opens, offers the pages no locks.
  for (const hasLocks of [true, false]) {
    const name = `a second page of the game saves nothing and says so (${hasLocks ? 'with' : 'without'} locks)`;
    await check(name, async () => {
      const { context, outside } = await phoneWithProgress();
      if (!hasLocks) {
        await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'locks', { value: undefined }));
      }
      const first = await startGame(context);
      const offersLocks = await first.page.evaluate(() => Boolean(navigator.locks));
      if (offersLocks !== hasLocks) throw new Error(`the page ${offersLocks ? 'offers' : 'lacks'} locks`);
      const second = await startGame(context);
      await waitUntil('the notice on the second page', screenShown(second.log, 'Unsaved'), 10);
      if (screenShown(first.log, 'Unsaved')()) throw new Error('the first page was told too');
      await second.page.keyboard.press('Enter');
      await changeASetting(second);
      await first.page.waitForTimeout(1000);
      expectWhole(await storedProgress(outside), 'after the second page changed a setting');
      await changeASetting(first);
      await changeStored(outside, 'the first page\'s change');
      await context.close();
    });
  }

  await check('a store that another page holds open at an older version does not stop the start', async () => {
    const { context, outside } = await phoneWithProgress({ version: 20 });
    // Held open, as a page of an older build would, without letting go when asked.
    await outside.evaluate(async ([openSource, name]) => {
      window.held = await eval(`(${openSource})`)(name);
    }, [openStore.toString(), folder]);
    const game = await startGame(context);
    if (screenShown(game.log, 'Consent')()) throw new Error('the progress was not read');
    await context.close();
  });

  await check('a store that another page holds open before it has any records does not stop the start', async () => {
    const { context } = await openPhone(browser, server.url);
    const outside = await context.newPage();
    await outside.goto(`${server.url}manifest.webmanifest`);
    // A database without the game's records has to be changed before the game can use it, and that waits for
    // every other page to let go of it.
    await outside.evaluate((name) => new Promise((resolve) => {
      const opening = indexedDB.open(name, 1);
      opening.onsuccess = () => resolve(window.held = opening.result);
    }), folder);
    const game = await startGame(context);
    await waitUntil('the notice that nothing is saved', screenShown(game.log, 'Unsaved'), 10);
    await context.close();
  });
} finally {
  await browser.close();
  server.stop();
}

checks.finish('Storage test');
