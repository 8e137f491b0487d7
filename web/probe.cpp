// The browser test's window into the running game: which screen runs, where to touch, whether
// the music plays, and what the player's progress is. Read from the page as JSON; it changes
// nothing.

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <emscripten.h>
#include <string>
#include <typeinfo>

#include "app/GameGlobals.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "gameplay/PlayArea.h"
#include "screens/Main_Screen.h"

namespace {

// Gives the node's dynamic type, as typeid is applied to a reference to a polymorphic class.
// __cxa_demangle returns a malloc'd buffer that the caller must free; if it fails, the raw type
// name is used, and free() accepts the null pointer.
std::string className(const engine::Node& node) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name != nullptr ? name : typeid(node).name();
  std::free(name);
  return out;
}

// A world point as canvas pixels (CSS pixels from the canvas's top-left corner).
std::string pagePoint(engine::Vec2 world) {
  const engine::Vec2 p = engine::Director::instance().view().worldToView(world);
  char text[64];
  // One decimal each, as a JSON array such as [120.0,45.5].
  std::snprintf(text, sizeof text, "[%.1f,%.1f]", static_cast<double>(p.x),
                static_cast<double>(p.y));
  return text;
}

// Looks only at the scene's direct children, not deeper, and returns the first that is a T or
// derives from it, or null.
template <class T>
T* firstLayer(const engine::Scene& scene) {
  for (engine::Node* child : scene.getChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

}  // namespace

// C linkage and EMSCRIPTEN_KEEPALIVE keep the function exported under this plain name. The
// returned pointer refers to the static string, so it stays valid after the return but its text is
// replaced by the next call. The keys after "layers" are optional: a reader must expect them to be
// absent on other screens.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillmoor_probe() {
  static std::string json;  // the page copies it before the next call
  engine::Director& director = engine::Director::instance();
  const engine::SettingsStore& saved = director.settings();
  // Every later key brings its own leading comma, so the optional ones can be left out without
  // breaking the JSON.
  json = "{\"frame\":" + std::to_string(director.getFrameCount());
  json += ",\"input\":" + std::string(director.dispatcher().isEnabled() ? "true" : "false");
  json +=
      ",\"music\":" + std::string(director.audio().isBackgroundMusicPlaying() ? "true" : "false");
  json += ",\"WhichJarCome\":" + std::to_string(saved.getInt(SavedKey::kWhichJarCome));
  json += ",\"BestScore\":" + std::to_string(saved.getInt(SavedKey::kBestScore));
  json += ",\"FirstIndication\":" +
          std::string(saved.getBool(SavedKey::kFirstIndication) ? "true" : "false");
  json += ",\"layers\":[";
  const engine::Scene* scene = director.getRunningScene();
  if (scene != nullptr) {
    // Only names after the first get a comma; a scene without children, or no scene at all, leaves
    // an empty array.
    bool first = true;
    for (const engine::Node* child : scene->getChildren()) {
      json += (first ? "\"" : ",\"") + className(*child) + "\"";
      first = false;
    }
  }
  json += "]";
  if (scene != nullptr) {
    // The button is checked as well as the layer, so "levels" is left out while it is null. Its
    // position is relative to the menu, hence the conversion through the menu to world space.
    if (const auto* menu = firstLayer<Main_Screen>(*scene); menu && menu->questButton) {
      json +=
          ",\"levels\":" + pagePoint(menu->convertToWorldSpace(menu->questButton->getPosition()));
    }
    if (const auto* area = firstLayer<PlayArea>(*scene)) {
      // This number comes from a global, whereas "WhichJarCome" above is read from the settings
      // store.
      json += ",\"jar\":" + std::to_string(WhichJarCNT);
      json += ",\"fish\":" + std::to_string(area->fishCount);
      json += ",\"puffed\":" + std::to_string(area->puffedCount);
      json += ",\"spawnPending\":" +
              std::string(area->isScheduled(&PlayArea::callFishSpawn) ? "true" : "false");
      // Both ends share spawnY and go from the area's own space through world space to the page,
      // giving a nested pair such as [[40.0,90.0],[200.0,90.0]].
      json +=
          ",\"spawnLine\":[" +
          pagePoint(area->convertToWorldSpace({area->jarPlace.spawnMinX, area->jarPlace.spawnY})) +
          "," +
          pagePoint(area->convertToWorldSpace({area->jarPlace.spawnMaxX, area->jarPlace.spawnY})) +
          "]";
    }
  }
  json += "}";
  return json.c_str();
}
