#pragma once
// One way to read a program's command line, for the player and the tools alike: libc's
// getopt_long underneath (GNU rules: options in any order, a value as the next argument or after
// '=', a long name shortened while it stays unique, "--" ends the options), one wording for every
// mistake, and no exit: the program decides what a bad command line costs (exit code 2).

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/result.h"

namespace engine::cli {

/// One option a program understands.
struct Option {
  /// The long name with its dashes, "--seconds".
  std::string_view name;
  /// Whether it takes a value (--seconds 5, --seconds=5) or stands alone (--headless).
  bool takesValue = false;
  /// Takes the option's value (empty for an option without one), or fails with a sentence
  /// naming what is wrong, such as wants() makes.
  std::function<Result<>(std::string_view value)> take;
  /// A one-letter form, as '-h' is of --help (0: none).
  char letter = 0;
};

/// An option without a value that sets `field` (which outlives the parse) to true.
Option flag(std::string_view name, bool& field, char letter = 0);

/// Reads `args` (the arguments after the program's name) option by option, in the order given,
/// handing each value to its option. Fails with the first mistake: "unknown option '--x'",
/// "unexpected argument 'x'", "--seconds needs a value", "--headless takes no value", or what
/// an option's own `take` said.
Result<> parse(std::span<const std::string_view> args, std::span<const Option> options);

/// The wording of a bad value: "--seconds wants a positive number of seconds, not 'ten'".
Failure wants(std::string_view option, std::string_view what, std::string_view value);

}  // namespace engine::cli
