// Runs before the game's main: the save folder lives on IDBFS, loaded from the browser's
// IndexedDB first, so the game opens the save it left. The game backs it up after every
// commit (SaveSync.cpp); hiding the page backs it up once more.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('brimvale-saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('brimvale: the saves do not load from IndexedDB: ' + error);
    removeRunDependency('brimvale-saves');
  });
});
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden' && Module.calledRun) Module._brimvale_back_up_saves();
});

// Sound: a browser starts a page's audio only from a gesture that counts (a touch's end,
// a click, a key), not from touchstart, and may suspend it again in the background. Every
// such gesture resumes SDL's audio context until it runs, and coming back to the page
// tries again.
(function () {
  function resumeAudio() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running' && context.state !== 'closed') {
      context.resume().catch(function () { /* not a gesture that counts: the next one */ });
    }
  }
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible') resumeAudio();
  });
})();
