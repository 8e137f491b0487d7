#pragma once
// The player's command line. Parsing never exits the process: main() decides what a bad
// argument costs (a message and exit code 2).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace desktop {

/// Everything the command line can ask for.
struct CommandLine {
  bool help = false;                    ///< --help: print the usage and stop
  bool version = false;                 ///< --version: print the version and stop
  bool headless = false;                ///< --headless: no window, frames as fast as the CPU allows
  std::optional<double> seconds;        ///< --seconds N: game seconds to run, then quit
  std::filesystem::path screenshotDir;  ///< --screenshot DIR: where screenshots go (empty: none)
  std::vector<double> shotTimes;        ///< --shot-times t1,t2,...: game seconds, ascending
  std::optional<std::uint32_t> seed;    ///< --seed N: seed of the shared random engine
  std::filesystem::path dataDir;        ///< --data-dir DIR: folder of the settings file
  std::filesystem::path assets;         ///< --assets DIR: the asset folder
  std::optional<int> windowWidth;       ///< --window WxH: width in pixels
  std::optional<int> windowHeight;      ///< --window WxH: height in pixels
  std::string ads;                      ///< --ads K=V,...: the ads stand-in's settings
};

/// Parses the arguments after the program name, or fails with one sentence naming the offending
/// argument. Options take their value as the next argument or after '=' (--seconds=5).
engine::Result<CommandLine> parseCommandLine(std::span<const std::string_view> args);

/// The text --help prints.
std::string usageText(std::string_view program);

}  // namespace desktop
