#include "cli/Commands.h"

// Filled in by the Exchange commands' own change.
int RunImport(const std::vector<std::string>&) { return UsageError("this command is not available yet"); }
int RunExport(const std::vector<std::string>&) { return UsageError("this command is not available yet"); }
