// The player's files live in /data, an in-memory folder mirrored to the browser's IndexedDB: it
// is read before main() runs and written after every write of the settings store. The database
// keeps the layout emscripten's IDBFS gives it (database "/data" version 21, store "FILE_DATA"
// with a "timestamp" index, one entry {timestamp, mode, contents} per path), so progress saved by
// earlier builds is read as it was and they could read ours.
//
// A phone's storage fails in many ways: the quota is exceeded, site data is blocked, IndexedDB
// throws or is absent (a sandboxed frame), an entry is damaged. The game always plays. The page
// hears of every change between "kept" and "not kept" (Module.quillmoorStorage(kept, reason))
// and says so; a save that failed is tried again by itself until one works. Progress that could
// not be read is never written over. Saves never overlap: one asked for while another runs is
// done once, right after it.
(function () {
  'use strict';
  var FOLDER = '/data';
  var DB_VERSION = 21;
  var STORE = 'FILE_DATA';
  var OPEN_PATIENCE_MS = 4000;  // a database that does not answer by then is taken as absent
  var FIRST_RETRY_MS = 2000;
  var LAST_RETRY_MS = 10000;

  var db = null;
  var readOk = false;        // what IndexedDB held was read into /data (or it held nothing)
  var kept = null;           // what the page was last told
  var saving = false;
  var again = false;
  var retryTimer = 0;
  var retryMs = FIRST_RETRY_MS;
  var settled = [];          // callbacks waiting for the saves to be done

  function tell(isKept, reason) {
    if (kept === isKept && (isKept || Module['quillmoorStorageReason'] === reason)) return;
    kept = isKept;
    Module['quillmoorStorageReason'] = isKept ? '' : reason;
    if (!isKept) console.warn('quillmoor: progress is not kept in this browser (' + reason + ')');
    if (Module['quillmoorStorage']) Module['quillmoorStorage'](isKept, isKept ? '' : reason);
  }

  // Why storage failed, in the page's words: full, blocked, absent or broken.
  function reasonOf(error) {
    var name = error && error.name;
    if (name === 'QuotaExceededError') return 'full';
    if (name === 'SecurityError' || name === 'InvalidAccessError' || name === 'UnknownError' ||
        name === 'NotAllowedError') {
      return 'blocked';
    }
    return 'broken';
  }

  function openDatabase(done) {
    var factory;
    try {
      factory = typeof indexedDB !== 'undefined' ? indexedDB : null;
    } catch (e) {
      return done(null, 'blocked');  // an opaque origin (a sandboxed frame) may not even look
    }
    if (!factory) return done(null, 'absent');
    var answered = false;
    var answer = function (opened, reason) {
      if (answered) {
        if (opened) opened.close();
        return;
      }
      answered = true;
      clearTimeout(patience);
      done(opened, reason);
    };
    var patience = setTimeout(function () { answer(null, 'absent'); }, OPEN_PATIENCE_MS);
    var request;
    try {
      request = factory.open(FOLDER, DB_VERSION);
    } catch (e) {
      return answer(null, reasonOf(e));
    }
    request.onupgradeneeded = function () {
      var store = request.result.objectStoreNames.contains(STORE)
        ? request.transaction.objectStore(STORE)
        : request.result.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp')) {
        store.createIndex('timestamp', 'timestamp', { unique: false });
      }
    };
    request.onsuccess = function () {
      var opened = request.result;
      // Another tab upgrading, or the player clearing site data: let go, open again later.
      opened.onversionchange = function () { opened.close(); if (db === opened) db = null; };
      opened.onclose = function () { if (db === opened) db = null; };
      answer(opened, '');
    };
    request.onerror = function (event) {
      event.preventDefault();
      answer(null, reasonOf(request.error));
    };
  }

  function isBytes(value) {
    return value instanceof Uint8Array || value instanceof ArrayBuffer;
  }

  // One stored entry into /data; false when the entry cannot be read as a file or folder.
  function restore(path, entry) {
    if (typeof path !== 'string' || path.indexOf(FOLDER + '/') !== 0 || path.indexOf('/../') >= 0 ||
        !entry || typeof entry.mode !== 'number') {
      return false;
    }
    if (FS.isDir(entry.mode)) {
      FS.mkdirTree(path);
    } else if (FS.isFile(entry.mode) && isBytes(entry.contents)) {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(entry.contents));
    } else {
      return false;
    }
    // A timestamp of the wrong type is only a wrong date: the contents still count, and the
    // next save writes the entry again with a right one.
    var time = entry.timestamp instanceof Date ? entry.timestamp.getTime() : NaN;
    if (isFinite(time)) FS.utime(path, time, time);
    return true;
  }

  function readAll(opened, done) {
    var skipped = [];
    try {
      var transaction = opened.transaction([STORE], 'readonly');
      var cursorRequest = transaction.objectStore(STORE).openCursor();
      cursorRequest.onsuccess = function () {
        var cursor = cursorRequest.result;
        if (!cursor) return;
        var ok = false;
        try {
          ok = restore(cursor.key, cursor.value);
        } catch (e) {
          ok = false;
        }
        if (!ok) skipped.push(String(cursor.key));
        cursor.continue();
      };
      transaction.oncomplete = function () {
        if (skipped.length) {
          console.warn('quillmoor: stored entries that are not files were skipped: ' +
                       skipped.join(', '));
        }
        done('');
      };
      transaction.onabort = function () { done(reasonOf(transaction.error)); };
    } catch (e) {
      done(reasonOf(e));
    }
  }

  // Every file and folder under /data, as the entries the database keeps.
  function snapshot() {
    var entries = [];
    (function walk(dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          entries.push([path, { timestamp: new Date(stat.mtime), mode: stat.mode }]);
          walk(path);
        } else if (FS.isFile(stat.mode)) {
          entries.push([path, { timestamp: new Date(stat.mtime), mode: stat.mode,
                                contents: FS.readFile(path) }]);
        }
      });
    })(FOLDER);
    return entries;
  }

  // Writes /data as it is now in one transaction (entries of files gone are deleted with it);
  // done(reason) with '' when it is stored.
  function writeAll(done) {
    var finished = false;
    var finish = function (reason) {
      if (!finished) {
        finished = true;
        done(reason);
      }
    };
    try {
      var entries = snapshot();
      var transaction = db.transaction([STORE], 'readwrite');
      var store = transaction.objectStore(STORE);
      var present = {};
      entries.forEach(function (entry) {
        present[entry[0]] = true;
        store.put(entry[1], entry[0]);
      });
      var keys = store.getAllKeys();
      keys.onsuccess = function () {
        keys.result.forEach(function (key) { if (!present[key]) store.delete(key); });
      };
      transaction.oncomplete = function () { finish(''); };
      transaction.onerror = function (event) { event.preventDefault(); };
      transaction.onabort = function () { finish(reasonOf(transaction.error)); };
    } catch (e) {
      finish(reasonOf(e));
    }
  }

  function retryLater() {
    if (retryTimer) return;
    retryTimer = setTimeout(function () {
      retryTimer = 0;
      save();
    }, retryMs);
    retryMs = Math.min(retryMs * 2, LAST_RETRY_MS);
  }

  function saveDone(reason) {
    saving = false;
    if (reason) {
      tell(false, reason);
      retryLater();
    } else {
      retryMs = FIRST_RETRY_MS;
      tell(true, '');
    }
    if (again) {
      again = false;
      save();
      return;
    }
    var waiting = settled;
    settled = [];
    waiting.forEach(function (callback) { callback(kept === true); });
  }

  // Storage that was not there at the start may come later (the player allowed site data): it
  // is used only when it holds nothing, since what it holds was never read into this game.
  function reopenThenWrite() {
    openDatabase(function (opened, reason) {
      if (!opened) return saveDone(reason);
      var count;
      try {
        count = opened.transaction([STORE], 'readonly').objectStore(STORE).count();
      } catch (e) {
        opened.close();
        return saveDone(reasonOf(e));
      }
      count.onsuccess = function () {
        if (count.result > 0 && !readOk) {
          opened.close();
          return saveDone(Module['quillmoorStorageReason'] || 'blocked');
        }
        readOk = true;
        db = opened;
        writeAll(saveDone);
      };
      count.onerror = function (event) {
        event.preventDefault();
        opened.close();
        saveDone(reasonOf(count.error));
      };
    });
  }

  function save() {
    if (saving) {
      again = true;
      return;
    }
    if (retryTimer) {
      clearTimeout(retryTimer);
      retryTimer = 0;
    }
    saving = true;
    if (db) {
      writeAll(saveDone);
    } else {
      reopenThenWrite();
    }
  }

  Module['quillmoorSaveLasting'] = save;
  /** True while a save is running or waiting. */
  Module['quillmoorSaving'] = function () {
    return saving || again;
  };
  /** Calls back with true once every save asked for is stored, false when storage failed. */
  Module['quillmoorWhenSaved'] = function (callback) {
    if (saving || again) {
      settled.push(callback);
    } else {
      callback(kept === true);
    }
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir(FOLDER);
    addRunDependency('lasting-folder');
    var start = function () {
      openDatabase(function (opened, reason) {
        if (!opened) {
          tell(false, reason);
          removeRunDependency('lasting-folder');
          return;
        }
        readAll(opened, function (readReason) {
          if (readReason) {
            opened.close();
            tell(false, readReason);
          } else {
            db = opened;
            readOk = true;
            tell(true, '');
          }
          removeRunDependency('lasting-folder');
        });
      });
    };
    // Only one tab at a time owns the progress (see one_tab.js): the folder is read once this
    // one does, so that it sees what the tab before it saved.
    if (Module['quillmoorWhenOnlyTab']) {
      Module['quillmoorWhenOnlyTab'](start);
    } else {
      start();
    }
  });
})();
