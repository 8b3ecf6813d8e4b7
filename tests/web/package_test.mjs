// The web build's files on their way to a phone: the server's precompressed copies, a page that says which file failed
// to arrive and offers to try again, play with no network once the game has been opened, and a new build taken up whole,
// never mixed with the one before. Any page error or request to another host fails it, except those that a damaged
// file is meant to cause.
//
// Usage: node tests/web/package_test.mjs
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, symlinkSync, truncateSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import {
  root, at, startServer, launchBrowser, openPhone, Fingers, waitUntil, collectLog, logged, screenShown,
} from './browser.mjs';

const built = path.join(root, 'build/web');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'korvel-package-'));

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

/// A copy of build/web without its precompressed files, so that whatever a case changes is what the page gets.
function copyOfTheBuild(name) {
  const folder = path.join(scratch, name);
  cpSync(built, folder, { recursive: true, filter: (file) => !/\.(br|gz)$/.test(file) });
  return folder;
}

/// Gives a build copy a name of its own, seen in its page and its script, and lists its files for its service worker
/// as the build does.
function markBuild(folder, mark) {
  const edit = (file, change) => writeFileSync(path.join(folder, file), change(readFileSync(path.join(folder, file), 'utf8')));
  edit('index.html', (page) => page.replace('<head>', `<head><meta name="build" content="${mark}">`));
  edit('index.js', (script) => `${script};window.testBuild=${JSON.stringify(mark)};`);
  const files = [...readFileSync(path.join(folder, 'sw.js'), 'utf8').matchAll(/name: '([^']+)'/g)].map((match) => match[1]);
  execFileSync('cmake', [`-Dfolder=${folder}`, `-Dtemplate=${path.join(root, 'packaging/web/service-worker.js')}`,
    `-Dfiles=${files.join('|')}`, '-P', path.join(root, 'cmake/ServiceWorker.cmake')]);
}

/// Where a packed asset lies inside a package (index.data, or match.data), as the package's loader lists it.
function packedAt(folder, asset, loader = 'index.js') {
  const script = readFileSync(path.join(folder, loader), 'utf8');
  const entry = script.match(new RegExp(`"filename": ?"/assets/${asset}", ?"start": ?(\\d+)`));
  if (!entry) throw new Error(`${asset} is not in the package`);
  return Number(entry[1]);
}

function overwrite(file, offset, bytes) {
  const contents = readFileSync(file);
  contents.set(Buffer.from(bytes), offset);
  writeFileSync(file, contents);
}

/// Serves a folder as a plain server would, except that the first download of `cutFile`, if given, stops halfway.
async function serveFolder(folder, cutFile) {
  let cut = Boolean(cutFile);
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname.slice(1)) || 'index.html';
    let body;
    try {
      const file = path.join(folder, name);
      if (!file.startsWith(folder + path.sep)) throw new Error('outside the folder');
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(name)] ?? 'application/octet-stream',
      'Content-Length': body.length, 'Cache-Control': 'no-store' });
    if (cut && name === cutFile) {
      cut = false;
      response.write(body.subarray(0, body.length / 2), () => response.destroy());
    } else {
      response.end(body);
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, stop: () => server.close() };
}

/// Gets a file from the server with the given Accept-Encoding; resolves to the status, headers and body as sent.
function download(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

/// From the start of the game to the home screen, answering the privacy dialog or closing the ad on the way.
async function playToHome(page, log) {
  const fingers = new Fingers(page);
  await waitUntil('the privacy dialog or the ad', () => screenShown(log, 'Consent')() || screenShown(log, 'Ad')(), 90);
  if (screenShown(log, 'Consent')()) {
    await fingers.tap(at.accept);
    await waitUntil('the test ad', screenShown(log, 'Ad'));
  }
  await fingers.tap(at.closeAd);
  await waitUntil('the home screen', screenShown(log, 'Home Page'));
  return fingers;
}

/// From the home screen to the team pickers, once both teams' flags have come in place of their placeholders; resolves
/// to the flags.
async function openTheFriendlyPickers(fingers, log) {
  const before = log.length;
  await fingers.tap(at.friendly);
  await waitUntil('the team pickers', screenShown(log, 'Team Selection'));
  const fetched = () => log.slice(before).filter((line) => /Fetched Flags\//.test(line));
  await waitUntil('both teams\' flags', () => fetched().length >= 2, 30);
  return fetched().map((line) => line.match(/Flags\/\S+/)[0]);
}

/// From the home screen through the team pickers and the line-ups to the tap on kick-off.
async function startAFriendly(fingers, log) {
  await fingers.tap(at.friendly);
  await waitUntil('the team pickers', screenShown(log, 'Team Selection'));
  await startFromThePickers(fingers, log);
}

async function startFromThePickers(fingers, log) {
  await fingers.tap(at.play);
  await waitUntil('the line-ups', screenShown(log, 'Upcoming Match'));
  await fingers.tap(at.kickOff);
}

/// Resolves once the page's service worker is active and has kept its build, to the build's name.
async function keptBuild(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  let builds = [];
  await waitUntil('the build kept for offline play', async () => {
    builds = await page.evaluate(() => caches.keys());
    return builds.length === 1;
  }, 60);
  return builds[0];
}

const builtPage = () => readFileSync(path.join(built, 'index.html'));
const browser = await launchBrowser();
try {
  await check('the server sends each file precompressed in the best encoding that the browser takes', async () => {
    const server = await startServer();
    try {
      const original = readFileSync(path.join(built, 'index.wasm'));
      const decoders = { br: brotliDecompressSync, gzip: gunzipSync, none: (body) => body };
      for (const [accepted, expected] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['br;q=0, gzip', 'gzip'],
        ['identity', 'none'], ['', 'none']]) {
        const { headers, body } = await download(`${server.url}index.wasm`, { 'Accept-Encoding': accepted });
        const encoding = headers['content-encoding'] ?? 'none';
        if (encoding !== expected) throw new Error(`"${accepted}" got ${encoding}, not ${expected}`);
        if (!decoders[encoding](body).equals(original)) throw new Error(`"${accepted}" got another file`);
        if (headers['content-type'] !== 'application/wasm' || headers.vary !== 'Accept-Encoding') {
          throw new Error(`"${accepted}" got the type ${headers['content-type']} and Vary ${headers.vary}`);
        }
      }
      const first = await download(server.url, { 'Accept-Encoding': 'br' });
      const again = await download(server.url, { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag });
      if (again.status !== 304 || again.body.length > 0) throw new Error(`an unchanged page was sent again (${again.status})`);
      if (!brotliDecompressSync(first.body).equals(builtPage())) throw new Error('the page came compressed wrong');
    } finally {
      server.stop();
    }
  });

  // Each case damages one file of a copy of the build, or the download of one, and names what the line must say.
  const damages = [
    ['index.data is missing', /index\.data/, (folder) => rmSync(path.join(folder, 'index.data'))],
    ['index.wasm is missing', /wasm/, (folder) => rmSync(path.join(folder, 'index.wasm'))],
    ['index.js is missing', /index\.js/, (folder) => rmSync(path.join(folder, 'index.js'))],
    // Whatever file the cut falls in is named, when it is read.
    ['index.data is cut short', /could not|stopped: [\w-]+\/[\w/.-]+\.\w+:/,
      (folder) => truncateSync(path.join(folder, 'index.data'), 2_000_000)],
    ['index.wasm is damaged', /wasm|WebAssembly/, (folder) => overwrite(path.join(folder, 'index.wasm'), 8, new Array(64).fill(0xff))],
    ['index.js is damaged', /index\.js/, (folder) => truncateSync(path.join(folder, 'index.js'), 100_000)],
    // The browser checks no file at start that it does not read then: a table that only a match reads is reported by
    // the game's own dialog when the match starts.
    ['a table that the start reads is broken', /engine\.json/, (folder) => overwrite(path.join(folder, 'index.data'),
      packedAt(folder, 'Input/engine.json'), [...Buffer.from('#')])],
    ['the server stops in the middle of index.data', /index\.data/, () => {}, 'index.data'],
  ];
  for (const [what, line, damage, cutFile] of damages) {
    await check(`the page says what failed to load and offers to try again: ${what}`, async () => {
      const folder = copyOfTheBuild(what.replace(/\W+/g, '-'));
      damage(folder);
      const server = await serveFolder(folder, cutFile);
      const { context } = await openPhone(browser, server.url);
      try {
        const page = await context.newPage();
        const log = collectLog(page);
        await page.goto(`${server.url}?log=info`);
        await page.locator('#failed').waitFor({ state: 'visible', timeout: 60000 });
        const said = await page.locator('#failure').textContent();
        if (!line.test(said)) throw new Error(`it says "${said}"`);
        console.log(`      it says "${said}"`);
        if (!(await page.locator('#retry').isVisible())) throw new Error('there is no way to try again');
        if (cutFile) {
          // The download that stopped is whole the second time.
          await page.locator('#retry').tap();
          await waitUntil('the privacy dialog after trying again', screenShown(log, 'Consent'), 90);
        }
      } finally {
        await context.close();
        server.stop();
      }
    });
  }

  await check('the match\'s files come after the home screen, and a match waits for them on its loading screen', async () => {
    const server = await startServer();
    const { context, faults } = await openPhone(browser, server.url);
    try {
      const page = await context.newPage();
      const log = collectLog(page);
      const requested = [];
      page.on('request', (request) => requested.push([path.basename(new URL(request.url()).pathname), log.length]));
      // The match's package is held back for a while, as a slow network would.
      await context.route('**/match.data', async (route) => {
        await new Promise((resolve) => setTimeout(resolve, 8000));
        await route.continue();
      });
      await page.goto(`${server.url}?log=info`);
      const fingers = await playToHome(page, log);
      const home = log.findIndex((line) => line.endsWith('=> Home Page'));
      await waitUntil('match.data to be asked for', () => requested.some(([file]) => file === 'match.data'), 10);
      if (requested.some(([file, at]) => file === 'match.data' && at <= home)) {
        throw new Error('match.data was asked for before the home screen');
      }
      await startAFriendly(fingers, log);
      await waitUntil('the loading screen', logged(log, 'Big loading : True'), 30);
      const counted = await page.evaluate(() => Module.matchFilesArrived());
      if (counted >= 1) throw new Error('the match\'s files were all there already');
      await waitUntil('the kick-off', logged(log, 'Big loading : False'), 120);
      if (faults.length > 0) throw new Error(faults.join('; '));
    } finally {
      await context.close();
      server.stop();
    }
  });

  await check('a picture whose download fails is asked for again and comes, with no page error', async () => {
    const server = await startServer();
    const { context, faults } = await openPhone(browser, server.url);
    try {
      const page = await context.newPage();
      const log = collectLog(page);
      const refused = new Set();
      await context.route('**/assets/Flags/**', (route) => {
        const flag = new URL(route.request().url()).pathname;
        if (refused.has(flag)) return route.continue();
        refused.add(flag);
        return route.abort();
      });
      await page.goto(`${server.url}?log=info`);
      const fingers = await playToHome(page, log);
      const flags = await openTheFriendlyPickers(fingers, log);
      const failures = log.filter((line) => /Could not fetch Flags\//.test(line));
      if (failures.length < 2 || refused.size < 2) throw new Error(`${failures.length} failures were said, ${refused.size} refused`);
      console.log(`      ${flags.join(', ')} came on the second try`);
      // The browser says so of each download that was refused.
      const unexpected = faults.filter((fault) => !fault.includes('Failed to load resource: net::ERR_FAILED'));
      if (unexpected.length > 0) throw new Error(unexpected.join('; '));
    } finally {
      await context.close();
      server.stop();
    }
  });

  await check('the menu music and the match\'s own clips come after the home screen, and the music starts when it arrives', async () => {
    const early = ['menu_music', 'match_crowd', 'goal_1', 'save_1', 'throw_in'].filter((sound) => {
      try {
        return packedAt(built, `Sounds/Frontend/${sound}.ogg`) >= 0;
      } catch {
        return false;
      }
    });
    if (early.length > 0) throw new Error(`${early.join(', ')} come before the home screen`);
    const server = await startServer();
    const { context, faults } = await openPhone(browser, server.url);
    try {
      const page = await context.newPage();
      const log = collectLog(page);
      await context.route('**/music.data', async (route) => {
        await new Promise((resolve) => setTimeout(resolve, 5000));
        await route.continue();
      });
      await page.goto(`${server.url}?log=info`);
      await playToHome(page, log);
      const home = log.findIndex((line) => line.endsWith('=> Home Page'));
      await waitUntil('the menu music', logged(log, 'menu_music.ogg has arrived and plays', home + 1), 30);
      if (faults.length > 0) throw new Error(faults.join('; '));
    } finally {
      await context.close();
      server.stop();
    }
  });

  await check('the match\'s pictures come only as the browser draws them, and a browser without compressed ones plays on PNGs', async () => {
    const isPacked = (asset, loader) => {
      try {
        return packedAt(built, asset, loader) >= 0;
      } catch {
        return false;
      }
    };
    for (const [asset, loader] of [['Pictures/Footballer/Details.png', 'index.js'], ['Pictures/Stadium/Grass.png', 'match.js']]) {
      if (isPacked(asset, loader)) throw new Error(`${asset} comes in ${loader.replace('.js', '.data')}`);
    }
    const server = await startServer();
    const { context, faults } = await openPhone(browser, server.url);
    try {
      await context.addInitScript(() => {
        const prototype = WebGL2RenderingContext.prototype;
        const { getSupportedExtensions, getExtension } = prototype;
        const isCompressed = (name) => name.startsWith('WEBGL_compressed_texture');
        prototype.getSupportedExtensions = function supported() {
          return getSupportedExtensions.call(this).filter((name) => !isCompressed(name));
        };
        prototype.getExtension = function extension(name) { return isCompressed(name) ? null : getExtension.call(this, name); };
      });
      const page = await context.newPage();
      const log = collectLog(page);
      const requested = [];
      page.on('request', (request) => requested.push(path.basename(new URL(request.url()).pathname)));
      await page.goto(`${server.url}?log=info`);
      await startAFriendly(await playToHome(page, log), log);
      await waitUntil('the kick-off', logged(log, 'Big loading : False'), 120);
      const textures = requested.filter((file) => file.startsWith('textures-')).sort();
      if (textures.join() !== 'textures-png.data,textures-png.js') throw new Error(`it fetched ${textures}`);
      if (faults.length > 0) throw new Error(faults.join('; '));
    } finally {
      await context.close();
      server.stop();
    }
  });

  await check('a broken model in the match\'s files is said when the match cannot start', async () => {
    const folder = copyOfTheBuild('broken-model');
    overwrite(path.join(folder, 'match.data'), packedAt(folder, 'Models/Footballer.glb', 'match.js'), [...Buffer.from('XXXX')]);
    const server = await serveFolder(folder);
    const { context } = await openPhone(browser, server.url);
    try {
      const page = await context.newPage();
      const log = collectLog(page);
      await page.goto(`${server.url}?log=info`);
      const fingers = await playToHome(page, log);
      await startAFriendly(fingers, log);
      await waitUntil('the reason on the screen', logged(log, 'Models/Footballer.glb'), 120);
      await waitUntil('the home screen again', screenShown(log, 'Home Page', log.findIndex((line) => line.includes('Footballer.glb'))));
    } finally {
      await context.close();
      server.stop();
    }
  });

  await check('once opened, the game can be installed, and starts and plays a friendly with no network, its teams\' flags '
    + 'and all', async () => {
    const server = await startServer();
    const { context, faults } = await openPhone(browser, server.url);
    try {
      let page = await context.newPage();
      const firstLog = collectLog(page);
      const pictures = [];
      page.on('requestfinished', (request) => {
        if (/\/assets\//.test(request.url())) pictures.push(new URL(request.url()).pathname);
      });
      await page.goto(`${server.url}?log=info`);
      const firstFingers = await playToHome(page, firstLog);
      // Seen once, the flags came from beside the page, not in the first download.
      const seen = await openTheFriendlyPickers(firstFingers, firstLog);
      if (!seen.every((flag) => pictures.some((picture) => picture.endsWith(flag)))) {
        throw new Error(`${seen} came without a request of their own (${pictures})`);
      }
      await keptBuild(page);
      // The test's browser keeps nothing once it closes, which is the one thing that keeps it from installing.
      const { installabilityErrors } = await (await context.newCDPSession(page)).send('Page.getInstallabilityErrors');
      const errors = installabilityErrors.map((error) => error.errorId).filter((error) => error !== 'in-incognito');
      if (errors.length > 0) throw new Error(`it cannot be installed: ${errors.join(', ')}`);
      await page.close();

      server.stop();
      await server.stopped;
      await context.setOffline(true);
      page = await context.newPage();
      const log = collectLog(page);
      await page.goto(`${server.url}?log=info`);
      const fingers = await playToHome(page, log);
      console.log(`      flags seen online: ${seen.join(', ')}; offline: ${(await openTheFriendlyPickers(fingers, log)).join(', ')}`);
      await startFromThePickers(fingers, log);
      await waitUntil('the kick-off', logged(log, 'Big loading : False'), 120);
      const unexpected = faults.filter((fault) => !fault.includes('sw.js'));
      if (unexpected.length > 0) throw new Error(unexpected.join('; '));
    } finally {
      await context.close();
      server.stop();
    }
  });

  await check('a new build is taken up whole, and the old one is played whole until then', async () => {
    const old = copyOfTheBuild('old-build');
    const renewed = copyOfTheBuild('new-build');
    markBuild(old, 'old');
    markBuild(renewed, 'new');
    const served = path.join(scratch, 'served');
    symlinkSync(old, served);
    const server = await startServer(served);
    const { context, faults } = await openPhone(browser, server.url);
    const buildOf = (page) => page.evaluate(() => [document.querySelector('meta[name=build]')?.content, window.testBuild]);
    try {
      let page = await context.newPage();
      await page.goto(`${server.url}?log=info`);
      await playToHome(page, collectLog(page));
      const oldName = await keptBuild(page);
      await page.close();

      rmSync(served);
      symlinkSync(renewed, served);
      page = await context.newPage();
      const oldLog = collectLog(page);
      await page.goto(`${server.url}?log=info`);
      await playToHome(page, oldLog);
      if ((await buildOf(page)).join() !== 'old,old') throw new Error(`a page of ${await buildOf(page)} builds`);
      // This browser fetches the service worker again a minute after it last did, not sooner.
      await waitUntil('the new build to arrive', () => page.evaluate(async () =>
        Boolean((await navigator.serviceWorker.getRegistration())?.waiting)), 150);
      if ((await buildOf(page)).join() !== 'old,old') throw new Error(`a page of ${await buildOf(page)} builds`);
      await page.close();

      page = await context.newPage();
      const log = collectLog(page);
      await waitUntil('the new build to be taken up', async () => {
        await page.goto(`${server.url}?log=info`);
        await page.waitForFunction(() => window.testBuild, null, { timeout: 30000 });
        return (await buildOf(page))[1] === 'new';
      }, 60);
      if ((await buildOf(page)).join() !== 'new,new') throw new Error(`a page of ${await buildOf(page)} builds`);
      await playToHome(page, log);
      const kept = await page.evaluate(() => caches.keys());
      if (kept.length !== 1 || kept[0] === oldName) throw new Error(`the kept builds are ${kept}, after ${oldName}`);
      if (faults.length > 0) throw new Error(faults.join('; '));
    } finally {
      await context.close();
      server.stop();
    }
  });
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}

const failed = results.filter((result) => !result.ok).length;
console.log(`Package test: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed > 0 ? 1 : 0);
