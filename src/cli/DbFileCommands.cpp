#include "cli/Commands.h"

// Filled in by the Info commands' own change.
int RunInfo(const std::vector<std::string>&) { return UsageError("this command is not available yet"); }
int RunCopy(const std::vector<std::string>&) { return UsageError("this command is not available yet"); }
