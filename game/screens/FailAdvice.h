#pragma once
// The line a game-over popup says under its replay button: how many fish the lost jar took and
// which way to go next time, with the sound of a lost jar.

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

/// "48 fish: pour longer" (not enough), "70 fish: lift sooner" (a fish spilled) or
/// "23 fish: out of time"; `howFail` is one of HowFailed, `fish` the jar's pour.
std::string failAdvice(int howFail, int fish);

/// The advice for the last failed jar (HowFail, FailedJarFish) as a label at design (x, y),
/// and the failure sound: a popup that opens says it and sounds it.
engine::Label* addFailAdvice(engine::Node* popup, float x, float y);
