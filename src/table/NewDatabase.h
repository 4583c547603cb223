#pragma once

#include "app/Workspace.h"

#include <string>
#include <string_view>

// The file name New gives a database name: each of " * / : < > ? \ | becomes "_" and the
// extension becomes ".pdb". Both in Windows-1252.
std::string NewDatabaseFileName(std::string_view name);

// The OK checks of the New Database dialog, in their order, each with its message. On
// success builds the empty table of that size (the dialog then closes and calls
// `OpenNewTable`). Returns false, with nothing changed, when a check fails.
bool CreateNewTable(Workspace& ws, std::string_view name, std::string_view rowsText,
                    std::string_view colsText);

// The steps after the dialog has closed: cursor on [1, 1], document open, not modified.
void OpenNewTable(Workspace& ws);
