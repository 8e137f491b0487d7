#pragma once
// The folders the command line names, made ready before the game starts, so that a run that
// cannot save what it was asked for stops at once instead of at the end.

#include "command_line.h"
#include "engine/result.h"

namespace desktop {

/// Creates the screenshot folder and the data folder when they are missing and checks that the
/// screenshot folder can be written; fails with one sentence naming the folder at fault.
engine::Result<> prepareFolders(const CommandLine& options);

}  // namespace desktop
