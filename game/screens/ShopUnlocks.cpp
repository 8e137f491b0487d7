/*
 * Keeps the open or locked state of the fish in the settings store, one bool under a key built
 * from the fish number, and flushes after a write so that a newly opened fish is on record at
 * once.
 */
#include "screens/ShopUnlocks.h"

#include <cstdio>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/settings_store.h"

namespace shop {

std::string fishOpenKey(int fish) {
  char key[32];
  std::snprintf(key, sizeof key, SavedKey::kFishOpenPattern, fish);
  return key;
}

bool isFishOpen(int fish) {
  return engine::Director::instance().settings().getBool(fishOpenKey(fish));
}

void setFishOpen(int fish, bool open) {
  engine::SettingsStore& store = engine::Director::instance().settings();
  store.setBool(fishOpenKey(fish), open);
  store.flush();
}

}  // namespace shop
