#include "engine/cli/option_parser.h"

#include <getopt.h>
#include <initializer_list>
#include <vector>

namespace engine::cli {

namespace {

// Messages are appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about
// "literal" + std::string.
std::string message(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out.append(part);
  return out;
}

std::string quoted(std::string_view s) { return message({"'", s, "'"}); }

// What getopt_long answers besides an option's index.
constexpr int kArgument = 1;        // a non-option argument (the optstring starts with '-')
constexpr int kMissingValue = ':';  // (the optstring's ':' after the '-')
constexpr int kMistake = '?';       // an unknown or ambiguous option, or a value given a flag
constexpr int kFirstIndex = 0x100;  // long options answer kFirstIndex + their index

}  // namespace

Failure wants(std::string_view option, std::string_view what, std::string_view value) {
  return fail(message({option, " wants ", what, ", not ", quoted(value)}));
}

Option flag(std::string_view name, bool& field, char letter) {
  return {name, false,
          [&field](std::string_view) -> Result<> {
            field = true;
            return {};
          },
          letter};
}

Result<> parse(std::span<const std::string_view> args, std::span<const Option> options) {
  // getopt_long reads (and may reorder) a C argument vector of its own.
  std::vector<std::string> texts{"program"};
  texts.insert(texts.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(texts.size() + 1);
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  std::vector<std::string> names;
  names.reserve(options.size());
  std::string letters = "-:";
  std::vector<option> table;
  table.reserve(options.size() + 1);
  for (std::size_t i = 0; i < options.size(); ++i) {
    const Option& o = options[i];
    names.emplace_back(o.name.substr(o.name.starts_with("--") ? 2 : 0));
    table.push_back({names.back().c_str(), o.takesValue ? required_argument : no_argument, nullptr,
                     kFirstIndex + static_cast<int>(i)});
    if (o.letter != 0) letters.push_back(o.letter);
  }
  table.push_back({nullptr, 0, nullptr, 0});

  // The option getopt_long names by `code`: kFirstIndex + its index, or its letter.
  const auto optionFor = [&](int code) -> const Option* {
    if (code >= kFirstIndex) return &options[static_cast<std::size_t>(code - kFirstIndex)];
    for (const Option& o : options) {
      if (o.letter != 0 && o.letter == code) return &o;
    }
    return nullptr;
  };
  const int argc = static_cast<int>(texts.size());
  opterr = 0;  // the messages are ours
  optind = 0;  // 0, not 1: getopt_long starts over, forgetting any earlier command line
  for (;;) {
    const int got = getopt_long(argc, argv.data(), letters.c_str(), table.data(), nullptr);
    if (got == -1) break;
    // The argument getopt_long has just read.
    const std::string_view read = argv[optind - 1];
    if (got == kArgument) return fail(message({"unexpected argument ", quoted(optarg)}));
    if (got == kMissingValue) {
      const Option* o = optionFor(optopt);
      return fail(message({o != nullptr ? o->name : read, " needs a value"}));
    }
    if (got == kMistake) {
      // optopt names a long option given a value it does not take, or an unknown letter; it is
      // 0 for a long name that is unknown or ambiguous.
      if (optopt >= kFirstIndex) return fail(message({optionFor(optopt)->name, " takes no value"}));
      const std::string unknown =
          optopt != 0 ? std::string{'-', static_cast<char>(optopt)} : std::string(read);
      return fail(message({"unknown option ", quoted(unknown)}));
    }
    const Option* o = optionFor(got);
    if (o == nullptr) return fail(message({"unknown option ", quoted(read)}));
    if (auto taken = o->take(optarg != nullptr ? std::string_view(optarg) : std::string_view());
        !taken) {
      return taken;
    }
  }
  if (optind < argc) return fail(message({"unexpected argument ", quoted(argv[optind])}));
  return {};
}

}  // namespace engine::cli
