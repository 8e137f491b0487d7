#pragma once

#include <memory>

#include "app/ScreenLayer.h"

class VideoPopup : public ScreenLayer {
 public:
  /// The popup layer; the play area adds it over itself at z-order 50.
  static std::unique_ptr<VideoPopup> create();
  bool init() override;
};
