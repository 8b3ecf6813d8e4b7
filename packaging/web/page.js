// The page's side of the game: the first touch, the loading and closing cards. The stored progress is storage.js's.

Module.preRun = (Module.preRun || []).concat(function () {
  ENV.SDL_VIDEODRIVER = 'emscripten';
  // The page's address stands in for the environment: ?log=info shows the whole log on the console.
  var logLevel = new URLSearchParams(location.search).get('log');
  if (/^[a-z]+$/.test(logLevel || '')) ENV.SPDLOG_LEVEL = logLevel;
});

Module.setStatus = function (text) {
  var status = document.getElementById('status');
  if (status && text) status.textContent = text.replace(/\(([\d.]+)\/([\d.]+)\)/, function (_, done, total) {
    return Math.floor((100 * done) / total) + ' %';
  });
};
Module.onRuntimeInitialized = function () {
  document.getElementById('loading').classList.remove('shown');
};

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
