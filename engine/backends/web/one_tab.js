// One tab at a time plays and saves: each tab keeps the progress in memory and writes all of it,
// so two tabs would write their copies over each other's. The tab that plays holds a Web Lock
// for as long as it plays. A later tab waits for the lock before it reads the progress, and the
// page offers to play there: that asks the holder (over a BroadcastChannel) to save, stop and
// let go, and the waiting tab starts only then, reading what the holder saved.
//
// The page hears: Module.quillmoorOtherTab(playHere) when another tab plays,
// Module.quillmoorTabFree() when that tab let go and the game starts here, and
// Module.quillmoorMoved() when this tab handed the game over. Browsers without Web Locks (or a
// sandboxed frame, which has no storage to guard) just play.
(function () {
  'use strict';
  var LOCK = 'quillmoor-progress';
  var CHANNEL = 'quillmoor-tabs';
  var ASK_EVERY_MS = 500;  // the holder may still be loading when first asked

  var release = null;    // lets go of the lock once this tab has stopped
  var handingOver = false;

  function handOver() {
    if (!release || handingOver || !Module['calledRun']) return;
    handingOver = true;
    Module['_quillmoor_hand_over']();
    Module['quillmoorWhenSaved'](function () {
      release();
      if (Module['quillmoorMoved']) Module['quillmoorMoved']();
    });
  }

  /** Lets another tab take the game at once (the game here has ended and saved). */
  Module['quillmoorLetGo'] = function () {
    if (release) release();
    release = null;
  };

  Module['quillmoorWhenOnlyTab'] = function (start) {
    var locks = null;
    try {
      locks = navigator.locks && typeof BroadcastChannel === 'function' ? navigator.locks : null;
    } catch (e) {
      locks = null;
    }
    if (!locks) return start();
    var started = false;
    var startOnce = function () {
      if (!started) {
        started = true;
        start();
      }
    };
    var channel;
    try {
      channel = new BroadcastChannel(CHANNEL);
    } catch (e) {
      return startOnce();
    }
    var hold = function () {
      channel.onmessage = function (event) { if (event.data === 'hand-over') handOver(); };
      startOnce();
      return new Promise(function (done) { release = done; });
    };
    var asking = 0;
    locks.request(LOCK, { ifAvailable: true }, function (lock) {
      if (lock) return hold();
      // Another tab plays. Wait in line; the page may ask the holder to hand over.
      locks.request(LOCK, function () {
        clearInterval(asking);
        if (Module['quillmoorTabFree']) Module['quillmoorTabFree']();
        return hold();
      }).catch(startOnce);
      if (Module['quillmoorOtherTab']) {
        Module['quillmoorOtherTab'](function playHere() {
          if (asking) return;
          channel.postMessage('hand-over');
          asking = setInterval(function () { channel.postMessage('hand-over'); }, ASK_EVERY_MS);
        });
      }
      return undefined;
    }).catch(startOnce);
  };
})();
