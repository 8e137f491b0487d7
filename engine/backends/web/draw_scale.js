// The device pixel ratio that SDL sizes the canvas by (on start and on every page resize): the
// browser's own, or less once the platform has chosen to draw coarser because frames did not
// keep up (Module.quillmoorDrawScale, set by WebPlatform).
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    var cap = Module['quillmoorDrawScale'];
    return cap ? Math.min(ratio, cap) : ratio;
  },
});
