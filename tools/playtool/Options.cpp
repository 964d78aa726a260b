/*
 * Turns the tool's arguments into a CommandLine. The first argument picks run or bot, and the rest
 * are read as option/value pairs that Apply checks and stores. Number accepts only plain digits
 * within a range, and TypeByName maps the three game names to 0 to 2. Afterwards, a picture folder
 * given without --every writes a picture every tick, and bot together with a key file is refused.
 */
#include "tools/playtool/Options.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace playtool {

namespace {

std::optional<long> Number(const std::string& text, long low, long high) {
  // Only plain decimal digits pass, so a sign, a space or an empty value gives nothing; ten digits
  // are enough for UINT32_MAX (4294967295).
  if (text.empty() || text.size() > 10 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  const long value = std::stol(text);
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<int> TypeByName(const std::string& name) {
  if (name == "column") return 0;
  if (name == "deuce") return 1;
  if (name == "triad") return 2;
  return std::nullopt;
}

// Applies one option with its value; false when the option or the value is not valid.
bool Apply(CommandLine& line, const std::string& option, const std::string& value) {
  PlayOptions& o = line.options;
  std::optional<long> n;
  if (option == "--type") {
    const std::optional<int> type = TypeByName(value);
    if (type) o.type = *type;
    return type.has_value();
  }
  if (option == "--keys") {
    line.keyFile = value;
    return !value.empty();
  }
  if (option == "--load") {
    o.loadFile = value;
    return !value.empty();
  }
  if (option == "--png") {
    o.pngFolder = value;
    return !value.empty();
  }
  // Because && stops early, n is set only when the option name matches; a matching option with a
  // bad value falls through to the final else and fails.
  if (option == "--seed" && (n = Number(value, 0, UINT32_MAX))) {
    o.seed = static_cast<uint32_t>(*n);
  } else if (option == "--speed" && (n = Number(value, 0, 4))) {
    o.speed = static_cast<int>(*n);
  } else if (option == "--skill" && (n = Number(value, 0, 2))) {
    o.skill = static_cast<int>(*n);
  } else if (option == "--ticks" && (n = Number(value, 1, 1000000000))) {
    o.ticks = *n;
  } else if (option == "--every" && (n = Number(value, 1, 1000000000))) {
    o.every = *n;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine line;
  if (args.empty() || (args[0] != "run" && args[0] != "bot")) {
    error = "the first argument is run or bot";
    return std::nullopt;
  }
  line.options.bot = args[0] == "bot";
  // Options come in pairs, so i steps by two; for args {bot, --seed}, i=1 and 2 >= 2, so the
  // option without a value fails.
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size() || !Apply(line, args[i], args[i + 1])) {
      error = "bad option or value: " + args[i] + (i + 1 < args.size() ? " " + args[i + 1] : "");
      return std::nullopt;
    }
  }
  if (!line.options.pngFolder.empty() && line.options.every == 0) line.options.every = 1;
  if (line.options.bot && !line.keyFile.empty()) {
    error = "bot plays by itself; --keys is for run";
    return std::nullopt;
  }
  return line;
}

}  // namespace playtool
