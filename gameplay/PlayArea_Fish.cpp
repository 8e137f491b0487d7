// The fish of a level: small fish spawned on soft springs to the jar while the player pours,
// then puffed up one by one, in spawn order, into puffer fish of the chosen skin.

#include "engine/sprite.h"
#include "gameplay/PlayArea.h"
#include "gameplay/PlayAreaParts.h"

void PlayArea::callFishSpawn() { SpawnFish("Small_Fish", spawnPoint->getPosition()); }

void PlayArea::SpawnFish(std::string name, engine::Vec2 position) {
  const int n = ++fishCount;
  fish[n] = playarea::spawnSmallFish(this, jarSprite, name, position);
}

void PlayArea::PufferTextureChange() {
  if (puffedCount < fishCount) {
    const int k = ++puffedCount;
    playarea::puffUp(this, jarSprite, fish[k], k < fishCount ? fish[k + 1] : nullptr);
    return;
  }
  scheduleOnce(&PlayArea::NotEnoughMethod, 5.0f);
  schedule(&PlayArea::FishTouchMethod, 0.5f);
  unschedule(&PlayArea::PufferTextureChange);
}
