// The page's side of the game: the first touch, the loading and closing cards, and keeping the game for play with no
// network. The stored progress is storage.js's.

Module.preRun = (Module.preRun || []).concat(function () {
  ENV.SDL_VIDEODRIVER = 'emscripten';
  // The page's address stands in for the environment: ?log=info shows the whole log on the console.
  var logLevel = new URLSearchParams(location.search).get('log');
  if (/^[a-z]+$/.test(logLevel || '')) ENV.SPDLOG_LEVEL = logLevel;
});

// What only a match reads (its models, sounds and textures) comes in a package of its own, and the menu music in
// another: the game asks for them once the home screen is up, so that the first download holds only what the screens
// before it need. The pictures that the match draws come in three packages, GPU-compressed as ASTC, as ETC2, and as
// PNGs: the page takes the one that the game will draw from, as the game chooses it (ASTC, else ETC2, else the PNGs).
// Each loader, written by the build, fetches its package and writes its files into the game's file system when the
// whole of it is in.
var matchFiles = { asked: false, packages: [], waiting: 0 };
Module.fetchMatchFiles = function () {
  if (matchFiles.asked) return;
  matchFiles.asked = true;
  var textures = compressedTextureFormat() || 'png';
  // The menu music first, which home starts as soon as it is in.
  matchFiles.packages = ['music', 'match', 'textures-' + textures];
  matchFiles.waiting = matchFiles.packages.length;
  var remove = Module.removeRunDependency;
  Module.removeRunDependency = function (what) {
    remove(what);
    if (!matchFiles.packages.some(function (name) { return what === 'datafile_' + name + '.data'; })) return;
    if (--matchFiles.waiting === 0) keepTheGameForOffline(textures);
  };
  matchFiles.packages.forEach(function (name) {
    var loader = document.createElement('script');
    loader.src = name + '.js';
    document.body.appendChild(loader);
  });
};
// Short of 1 until the files are written, whatever the downloads' counts say.
Module.matchFilesArrived = function () {
  if (matchFiles.asked && matchFiles.waiting === 0) return 1;
  var loaded = 0;
  var total = 0;
  matchFiles.packages.forEach(function (name) {
    var download = Module.dataFileDownloads && Module.dataFileDownloads[name + '.data'];
    if (download) {
      loaded += download.loaded;
      total += download.total;
    }
  });
  return total > 0 ? Math.min(loaded / total, 0.99) : 0;
};

// The compressed format whose package the match needs: the one that the game's Texture::Load picks from its own
// WebGL 2 context, or none, where the PNGs serve. The game's canvas gives that context again; a canvas of its own would
// hold a second context, and its memory in the page and on the graphics card, until the page collected it.
function compressedTextureFormat() {
  var gl = Module.canvas.getContext('webgl2');
  if (!gl) return null;
  if (gl.getExtension('WEBGL_compressed_texture_astc')) return 'astc';
  if (gl.getExtension('WEBGL_compressed_texture_etc')) return 'etc2';
  return null;
}

Module.setStatus = function (text) {
  var status = document.getElementById('status');
  if (status && text) status.textContent = text.replace(/\(([\d.]+)\/([\d.]+)\)/, function (_, done, total) {
    return Math.floor((100 * done) / total) + ' %';
  });
};
Module.onRuntimeInitialized = function () {
  document.getElementById('loading').classList.remove('shown');
};
Module.onAbort = function (what) {
  Module.showFailure('The game could not be loaded: ' + what);
};

// Once the whole game has arrived, the match's files too, the service worker keeps its files (see service-worker.js),
// from the browser's own cache where it can, and each start looks for a new build. Asked for sooner, it would fetch
// them all again beside the first download. Browsers offer it only on https and on this machine's own address.
function keepTheGameForOffline(textures) {
  if (!('serviceWorker' in navigator)) return;
  // The worker keeps the build's files, of the match's pictures only the package that this browser draws from.
  navigator.serviceWorker.register('sw.js?textures=' + textures)
    .then(function (registration) { return registration.active && registration.update(); })
    .catch(function (error) { console.warn('The game is not kept for play with no network this time:', error); });
}

Module.showGameOver = function () {
  if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
  document.getElementById('over').classList.add('shown');
  document.getElementById('again').onclick = function () { location.reload(); };
};

// A phone's first touch takes the whole screen and turns it sideways, as far as the browser lets a page do that.
function takeTheScreen(event) {
  if (event.pointerType !== 'touch') return;
  window.removeEventListener('pointerup', takeTheScreen, true);
  var page = document.documentElement;
  if (!page.requestFullscreen || document.fullscreenElement) return;
  page.requestFullscreen({ navigationUI: 'hide' })
    .then(function () { return screen.orientation && screen.orientation.lock('landscape'); })
    .catch(function () {});
}
// Lifting a finger, not putting it down, is what lets a page ask for the screen.
window.addEventListener('pointerup', takeTheScreen, true);

// Nobody can play while the page is hidden or the phone is held upright, behind the card that asks for it to be
// turned: the game asks before each frame, and a match pauses. A hidden page draws no frames at all, so the moment is
// kept until the game comes to ask.
var heldUpright = matchMedia('(orientation: portrait)');
var wasPutAside = false;
function notePutAside() {
  if (document.hidden || heldUpright.matches) wasPutAside = true;
}
document.addEventListener('visibilitychange', notePutAside);
heldUpright.addEventListener('change', notePutAside);
Module.takePutAside = function () {
  var answer = wasPutAside || document.hidden || heldUpright.matches;
  wasPutAside = false;
  return answer;
};
