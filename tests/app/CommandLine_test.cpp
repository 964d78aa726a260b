/*
 * Checks AnswerCommandLine, which reads the argument list, writes to the two given streams and
 * returns an exit code only when the program should stop instead of running. Ask gives each call
 * fresh string streams, so a case sees only its own output. No arguments yields no code and no
 * text. Help and version print to standard output and return 0. Any other option, a stray
 * argument, or a second argument after a valid one yields ExitBadCommandLine with a complaint and
 * then the usage on standard error.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Version.h"

namespace {

struct Answer {
  std::optional<int> code;
  std::string out, err;
};

Answer Ask(std::vector<const char*> args) {
  std::ostringstream out, err;
  const std::optional<int> code = AnswerCommandLine(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(CommandLine, WithoutArgumentsTheGameRunsAndNothingIsPrinted) {
  const Answer answer = Ask({});
  EXPECT_FALSE(answer.code.has_value());
  EXPECT_EQ(answer.out + answer.err, "");
}

TEST(CommandLine, HelpAndVersionPrintToStandardOutputAndSucceed) {
  // Both help spellings share this first line; the version line is built from kProgramVersion, so
  // the check follows whatever version the build carries.
  const std::string usage = "usage: morvane [--help | --version]\n";
  const struct {
    const char* arg;
    std::string startsWith;
  } cases[] = {{"--help", usage},
               {"-h", usage},
               {"--version", std::string("morvane ") + kProgramVersion + "\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    const Answer answer = Ask({c.arg});
    EXPECT_EQ(answer.code, 0);
    EXPECT_TRUE(answer.out.starts_with(c.startsWith)) << answer.out;
    EXPECT_EQ(answer.err, "");
  }
}

TEST(CommandLine, AnythingElsePrintsWhatAndTheUsageAndExitsTwo) {
  const struct {
    std::vector<const char*> args;
    std::string complaint;
  } cases[] = {
      {{"--bogus"}, "morvane: unknown option '--bogus'\n"},
      {{"-v"}, "morvane: unknown option '-v'\n"},
      {{"--help=x"}, "morvane: unknown option '--help=x'\n"},
      {{"save4.dat"}, "morvane: unexpected argument 'save4.dat'\n"},
      {{"--version", "--help"}, "morvane: unknown option '--help'\n"},
      {{"--help", "extra"}, "morvane: unexpected argument 'extra'\n"},
      {{""}, "morvane: unexpected argument ''\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complaint);
    const Answer answer = Ask(c.args);
    EXPECT_EQ(answer.code, ExitBadCommandLine);
    EXPECT_EQ(ExitBadCommandLine, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_TRUE(answer.err.starts_with(c.complaint + "usage: morvane")) << answer.err;
  }
}

}  // namespace
