#include "cli/Commands.h"

// Filled in by the Print commands' own change.
int RunPrint(const std::vector<std::string>&) { return UsageError("this command is not available yet"); }
