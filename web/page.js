// The page around the game: its screens (loading, a problem, thanks, another tab, moved), what
// it says about the player's progress, and the phone's conventions the game asks for (the back
// gesture, the screen kept on during a round, a short buzz, sharing a picture), the install and
// offline start (sw.js) and the offer to reload into a new build. The game reaches it through
// the callbacks set here on QuillmoorPage.module, which the page's inline script makes the
// game's Module once the browser can run the game; the loader then starts it.
(function () {
  'use strict';
  const html = document.documentElement;
  const body = document.body;
  const canvas = document.getElementById('canvas');
  const Module = {};
  const NOTICE_SECONDS = 7;
  const PLAY_HERE_FLAG = 'quillmoor-play-here';

  // ---- screens ---------------------------------------------------------------------------
  let screen = 'loading';
  function show(name) {
    screen = name;
    body.className = name;
  }

  function fail(text) {
    document.getElementById('problem-text').textContent = text;
    show('failed');
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  // Browsers start sound only after a gesture on the page: resume it at each one (cheap once
  // it runs, and it brings sound back after the browser suspended it).
  function soundContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function resumeSound() {
    const context = soundContext();
    if (context && context.state === 'suspended' && screen === 'playing') context.resume();
  }
  for (const type of ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown']) {
    document.addEventListener(type, resumeSound, true);
  }
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // A finger is the player's pointer: the game's notices say "Tap". A desktop with a touch
  // screen keeps "Click", since its pointer is the mouse.
  function touchScreen() {
    return !!(window.matchMedia && matchMedia('(pointer: coarse)').matches);
  }
  Module.quillmoorTouchScreen = touchScreen;

  // ---- a notice said once over the game ----------------------------------------------------
  const notice = document.getElementById('notice');
  let noticeTimer = 0;
  function say(text, seconds = NOTICE_SECONDS) {
    notice.textContent = text;
    notice.classList.add('shown');
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => notice.classList.remove('shown'), seconds * 1000);
  }

  // ---- the player's progress -----------------------------------------------------------------
  const embedded = (() => {
    try {
      return self.origin === 'null';  // a sandboxed frame: no storage of its own at all
    } catch (e) {
      return true;
    }
  })();
  const unkeptWords = {
    full: "This browser's storage is full, so your progress is not saved for now. " +
          'The game saves it again as soon as there is room.',
    blocked: embedded
      ? 'Your progress is not saved while the game plays inside this page.'
      : 'This browser does not let the game keep your progress (site data is blocked). ' +
        'You can still play.',
    absent: 'This browser gives the game no storage, so your progress is not saved. ' +
            'You can still play.',
    broken: 'Your progress could not be saved in this browser just now. The game keeps trying.',
  };
  let storageKept = null;
  Module.quillmoorStorage = (kept, reason) => {
    const before = storageKept;
    storageKept = kept;
    if (!kept) {
      say(unkeptWords[reason] || unkeptWords.broken);
    } else if (before === false) {
      say('Your progress is saved again.', 3);
    }
  };
  function whenSaved(then) {
    if (Module.quillmoorWhenSaved) Module.quillmoorWhenSaved(then);
    else then(false);
  }

  // ---- the game runs -----------------------------------------------------------------------
  // The page's cards take the game's own font once its files are there.
  function useGameFont() {
    try {
      const bytes = Module.FS.readFile('/assets/COUTURE-BLD.ttf');
      const face = new FontFace('Quillmoor', bytes);
      face.load().then(() => document.fonts.add(face), () => {});
    } catch (e) {
      // the system's font stays
    }
  }

  // The browser's back gesture is the game's back key while it plays; the page keeps one entry
  // to go back to. On the thanks screen it leaves the page as back does anywhere else.
  let ownBack = false;
  function onBack() {
    if (ownBack) {
      ownBack = false;
      return;
    }
    if (screen !== 'playing') return;
    Module._quillmoor_back();
    history.pushState({ quillmoor: true }, '');
  }
  function dropOwnEntry() {
    if (history.state && history.state.quillmoor) {
      ownBack = true;
      history.back();
    }
  }

  Module.quillmoorStarted = () => {
    Module.quillmoorStartedAt = performance.now();
    show('playing');
    canvas.focus();
    history.pushState({ quillmoor: true }, '');
    window.addEventListener('popstate', onBack);
    useGameFont();
    keepOffline();
  };

  Module.quillmoorThanks = () => {
    show('thanked');
    keepScreenOn(false);
    dropOwnEntry();
    const words = document.getElementById('thanks-saved');
    whenSaved((kept) => {
      words.textContent = kept
        ? 'Your progress is saved in this browser.'
        : 'Your progress could not be saved in this browser.';
      if (Module.quillmoorLetGo) Module.quillmoorLetGo();
    });
  };
  document.getElementById('play-again').addEventListener('click', () => location.reload());

  // ---- one tab at a time -------------------------------------------------------------------
  function takeFlag() {
    try {
      const set = sessionStorage.getItem(PLAY_HERE_FLAG) === '1';
      sessionStorage.removeItem(PLAY_HERE_FLAG);
      return set;
    } catch (e) {
      return false;
    }
  }
  Module.quillmoorOtherTab = (playHere) => {
    show('elsewhere');
    const ask = () => {
      html.classList.add('asking');
      playHere();
    };
    document.getElementById('play-here').onclick = ask;
    if (takeFlag()) ask();
  };
  Module.quillmoorMoved = () => {
    show('moved');
    keepScreenOn(false);
    const context = soundContext();
    if (context) context.suspend();
  };
  document.getElementById('play-here-again').addEventListener('click', () => {
    try {
      sessionStorage.setItem(PLAY_HERE_FLAG, '1');
    } catch (e) {
      // the player presses once more on the next page
    }
    location.reload();
  });
  // The other tab let go: the game loads here.
  Module.quillmoorTabFree = () => {
    html.classList.remove('asking');
    if (screen === 'elsewhere') show('loading');
  };

  // ---- the phone's conventions the game asks for ---------------------------------------------
  // The screen stays on while a round is played; the browser lets go of the lock when the tab
  // is hidden, so it is asked for again when it is shown.
  let screenWanted = false;
  let screenLock = null;
  function syncScreenLock() {
    const api = navigator.wakeLock;
    if (screenWanted && !screenLock && api && document.visibilityState === 'visible') {
      screenLock = 'asking';
      api.request('screen').then((lock) => {
        screenLock = lock;
        lock.addEventListener('release', () => {
          if (screenLock === lock) screenLock = null;
        });
        if (!screenWanted) lock.release();
      }, () => {
        screenLock = null;  // refused (no permission, battery saver): the screen may dim
      });
    } else if (!screenWanted && screenLock && screenLock !== 'asking') {
      screenLock.release();
      screenLock = null;
    }
  }
  function keepScreenOn(on) {
    screenWanted = on;
    syncScreenLock();
  }
  document.addEventListener('visibilitychange', syncScreenLock);
  Module.quillmoorKeepScreenOn = (on) => keepScreenOn(!!on);

  Module.quillmoorVibrate = (milliseconds) => {
    try {
      if (navigator.vibrate) navigator.vibrate(milliseconds);
    } catch (e) {
      // not offered here
    }
  };

  // A file the game hands over, as a download of the browser.
  function download(bytes, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }
  Module.quillmoorDownload = download;

  // A picture is shared through the phone's share sheet where the browser shares files, and
  // offered as a download otherwise (or when sharing fails for another reason than the player
  // closing the sheet).
  Module.quillmoorSharePicture = (bytes, name) => {
    let file = null;
    try {
      file = new File([bytes], name, { type: 'image/png' });
      if (!(navigator.canShare && navigator.canShare({ files: [file] }))) file = null;
    } catch (e) {
      file = null;
    }
    if (!file) return download(bytes, name);
    navigator.share({ files: [file], title: 'Quillmoor' }).catch((e) => {
      if (!e || e.name !== 'AbortError') download(bytes, name);
    });
  };

  // ---- installed and offline -----------------------------------------------------------------
  // The worker's address names the build the site holds, so a new build is a new worker: it
  // installs beside the running one, and the page offers to reload into it.
  let reloadAsked = false;
  function offerUpdate(registration) {
    if (registration.waiting && navigator.serviceWorker.controller) html.classList.add('updatable');
  }
  function watchUpdates(registration) {
    offerUpdate(registration);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      if (!worker) return;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') offerUpdate(registration);
      });
    });
    document.getElementById('update-now').addEventListener('click', () => {
      html.classList.remove('updatable');
      whenSaved(() => {
        if (!registration.waiting) return location.reload();
        reloadAsked = true;
        registration.waiting.postMessage('take-over');
      });
    });
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (reloadAsked) location.reload();
    });
  }
  function keepOffline() {
    let workers = null;
    try {
      workers = navigator.serviceWorker || null;
    } catch (e) {
      workers = null;  // a sandboxed frame
    }
    if (!workers) return;
    fetch('asset-list.json', { cache: 'no-cache' })
      .then((response) => (response.ok ? response.json() : null))
      .then((list) => {
        if (!list || typeof list.build !== 'string') return null;
        return workers.register('sw.js?build=' + encodeURIComponent(list.build)).then(watchUpdates);
      })
      .catch((e) => console.warn('quillmoor: no offline start: ' + e));
  }

  window.QuillmoorPage = {
    module: Module,
    fail,
    hasWebGL,
    touchScreen,
    /** For the browser test: whether a round asked for the screen to stay on, and got it. */
    screenKeptOn: () => ({ wanted: screenWanted, held: !!screenLock && screenLock !== 'asking' }),
  };
})();
