/*
 * Creates an already initialised layer that the caller receives and owns.
 */
#include "screens/VideoPopup.h"

std::unique_ptr<VideoPopup> VideoPopup::create() {
  auto popup = std::make_unique<VideoPopup>();
  popup->init();
  return popup;
}

bool VideoPopup::init() {
  finishInputSetup();
  return true;
}
