/*
 * Checks what a finished soak game left behind. Each check returns a description of what it found,
 * which the caller turns into fault lines: the first sanitizer line in the error output, the
 * program folder's .dat files that the seal tool cannot open, and the Top10 name and category
 * pairs over the limit. RunWithOutput starts a program directly with posix_spawn, sends its output
 * to files and waits for it to end; RunQuietly and the data file check build on it.
 */
#include "tools/demo/Soakchecks.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <utility>

#include "data/Tscorestable.h"

// Passed to posix_spawn so that each child inherits this process's environment.
extern char** environ;

namespace demo {

namespace fs = std::filesystem;

namespace {

// The number of records a name and category may hold; eleven or more is reported.
constexpr int MostRecordsPerName = 10;

}  // namespace

std::string SanitizerReport(const std::string& errors) {
  constexpr std::array<const char*, 4> Marks = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                                "runtime error:", "SUMMARY: UndefinedBehavior"};
  std::size_t first = std::string::npos;
  // Takes the earliest position of any mark, so the report names the first problem even when
  // several sanitizers write to the output.
  for (const char* mark : Marks) first = std::min(first, errors.find(mark));
  if (first == std::string::npos) return {};
  const std::size_t start = errors.rfind('\n', first);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  // Returns the whole line that holds the mark: for "x\n==7==ERROR: AddressSanitizer:
  // heap-use-after-free\ny" it gives the middle line with its prefix; when no newline follows the
  // mark, npos minus from makes substr run to the end.
  return errors.substr(from, errors.find('\n', first) - from);
}

int RunWithOutput(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& out, const std::string& err) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), flags, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), flags, 0644);
  pid_t child = 0;
  // There is no PATH search, so program must be a path to the file. Both output files are created
  // or truncated before the child runs.
  const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // A child ended by signal 11 gives 139; a failing waitpid gives -1, as a failed start does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunQuietly(const std::string& program, const std::vector<std::string>& arguments) {
  return RunWithOutput(program, arguments, "/dev/null", "/dev/null");
}

std::vector<std::string> UnopenedDataFiles(const std::string& folder, const std::string& sealtool) {
  std::vector<std::string> unopened;
  std::error_code ec;
  // The error code makes a missing or unreadable folder yield no entries instead of throwing; only
  // the folder's own entries are checked, not its subfolders.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".dat") continue;
    // Any nonzero result counts as unopened, including -1 when the tool cannot be started.
    if (RunQuietly(sealtool, {"open", entry.path().string()}) != 0) {
      unopened.push_back(entry.path().filename().string());
    }
  }
  return unopened;
}

std::vector<std::string> OverfullCategories(const std::string& path) {
  std::vector<std::string> overfull;
  if (!fs::exists(path)) return overfull;
  TScoresTable table;
  // A table that exists but does not load is reported as a single entry.
  if (!table.LoadTable(path)) return {"the table does not load"};
  std::map<std::pair<std::string, std::string>, int> counts;
  for (const auto& [score, record] : table.records) ++counts[{record.name, record.category}];
  for (const auto& [key, count] : counts) {
    if (count <= MostRecordsPerName) continue;
    overfull.push_back(key.first + "/" + key.second + " (" + std::to_string(count) + ")");
  }
  return overfull;
}

}  // namespace demo
