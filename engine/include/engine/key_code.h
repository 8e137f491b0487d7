#pragma once

namespace engine {

/// Key codes the engine delivers. The platforms map Escape, Backspace and Android's back key
/// onto kBack.
enum class KeyCode : int {
  kNone = 0,
  kBack = 6,
  kOther = 1000,
};

}  // namespace engine
