#pragma once
// The checks the soak makes after every game, each on what the game left behind: its error
// output, the data files in the program folder and the Top10 table.

#include <string>
#include <vector>

namespace demo {

// The first line of a sanitizer's report in `errors`, or empty when there is none.
std::string SanitizerReport(const std::string& errors);

// Runs `program` with `arguments` (no shell), its standard output and error output written to
// the files `out` and `err`; its exit status, 128 + the signal that ended it, or -1 when it
// could not be started.
int RunWithOutput(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& out, const std::string& err);
// The same with its output thrown away.
int RunQuietly(const std::string& program, const std::vector<std::string>& arguments);

// The data files ("*.dat") of `folder` that `sealtool open` does not open.
std::vector<std::string> UnopenedDataFiles(const std::string& folder, const std::string& sealtool);

// Name and category pairs of the Top10 table at `path` that hold more than ten records, as
// "name/category (count)". A table that is not there holds none.
std::vector<std::string> OverfullCategories(const std::string& path);

}  // namespace demo
