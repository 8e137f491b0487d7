// The player's files live in /data, a folder kept in the browser's IndexedDB: it is loaded
// before main() runs and saved after every write of the settings store. Saves never overlap:
// one asked for while another runs is done once, right after it.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('lasting-folder');
  FS.syncfs(true, function (error) {
    if (error) console.warn('quillmoor: saved progress could not be read: ' + error);
    removeRunDependency('lasting-folder');
  });
});

(function () {
  var saving = false;
  var again = false;
  Module['quillmoorSaveLasting'] = function save() {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.warn('quillmoor: progress could not be saved in the browser: ' + error);
      if (again) {
        again = false;
        save();
      }
    });
  };
  /** True while a save is running or waiting. */
  Module['quillmoorSaving'] = function () {
    return saving || again;
  };
})();
