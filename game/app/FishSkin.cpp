/*
 * Brings a fish number, passed in or read from the settings store, into range: 30 stays, 0 or 31
 * becomes 1.
 */
#include "app/FishSkin.h"

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/settings_store.h"

int validFishSkin(int fish) { return fish >= 1 && fish <= kFishSkinCount ? fish : 1; }

int savedFishSkin() {
  return validFishSkin(
      engine::Director::instance().settings().getInt(SavedKey::kWhichFishSelected));
}
