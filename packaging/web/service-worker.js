// Keeps the game's files, so that once it has been opened it starts and plays with no network. Each build's files are
// kept together under the build's name and checked against the build's own list as they arrive, so a page is only ever
// given the files of one build. The browser looks for a new build at each start; once all of it has arrived, it is
// taken up at the first start with no page of the old one open, and the old one's files are dropped.
const build = '@KORVEL_BUILD@';
const files = @KORVEL_FILES@;
const kept = `korvel-${build}`;
const folder = new URL('./', self.location).pathname;
// Of the match's pictures' packages, one for each format, only the one that the page draws from is kept.
const textures = new URL(self.location).searchParams.get('textures');
const isKept = ({ name }) => !/^textures-/.test(name) || name.startsWith(`textures-${textures}.`);

self.addEventListener('install', (event) => event.waitUntil(keepTheBuild()));
self.addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page itself, under whatever query it was opened with ("?log=info").
  const name = url.pathname === folder ? 'index.html' : url.pathname.slice(folder.length);
  if (files.some((file) => file.name === name)) event.respondWith(fromTheBuild(event.request, name));
});

async function keepTheBuild() {
  try {
    const cache = await caches.open(kept);
    const keep = async ({ name, sha256 }) => cache.put(name, await download(name, sha256));
    await Promise.all(files.filter(isKept).map(keep));
  } catch (error) {
    await caches.delete(kept);
    throw error;
  }
}

/// The file as this build has it, or an error: a file of another build, or a damaged one, is never kept.
async function download(name, sha256) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  const body = await response.arrayBuffer();
  const digest = [...new Uint8Array(await crypto.subtle.digest('SHA-256', body))];
  if (digest.map((byte) => byte.toString(16).padStart(2, '0')).join('') !== sha256) {
    throw new Error(`${name} is not the one of build ${build}`);
  }
  // Only the type travels: the body is no longer compressed, so the server's length and encoding would mislead.
  return new Response(body, { headers: { 'Content-Type': response.headers.get('Content-Type') ?? '' } });
}

async function dropOtherBuilds() {
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith('korvel-') && name !== kept).map((name) => caches.delete(name)));
}

async function fromTheBuild(request, name) {
  const cache = await caches.open(kept);
  return (await cache.match(name)) ?? fetch(request);
}
