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
