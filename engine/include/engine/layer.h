#pragma once
// A layer covers the window, is placed by its lower-left corner and is scaled about its centre.

#include <memory>

#include "engine/key_code.h"
#include "engine/node.h"

namespace engine {

class KeyboardListener;

class Layer : public Node {
 public:
  Layer();
  ~Layer() override;
  static std::unique_ptr<Layer> create();

  /// Turns the layer's key handling on or off (key events then reach onKeyReleased/Pressed).
  void setKeyboardEnabled(bool enabled);
  bool isKeyboardEnabled() const { return keyboardEnabled_; }

  virtual void onKeyPressed(KeyCode code);
  virtual void onKeyReleased(KeyCode code);

 private:
  bool keyboardEnabled_ = false;
  KeyboardListener* keyboardListener_ = nullptr;  // owned by the dispatcher
};

}  // namespace engine
