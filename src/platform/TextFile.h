#pragma once

#include "platform/SafeFile.h"

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

// File and text helpers shared by the small text-format stores (the registry file and the
// ini files), so that both read, rewrite and compare names in one and the same way.

enum class FileRead { Read, Missing, Failed };

// Reads a whole regular file into `bytes`. "Missing" only when nothing exists at the path;
// anything else that is not a readable regular file (a folder, a FIFO, a read error) is
// "Failed", never a hang.
FileRead ReadWholeFile(const std::string& path, std::string& bytes);

// The file a rewrite of `path` must replace: the target of a symbolic link, so that a
// linked file stays linked; otherwise the path itself.
std::string WriteTargetOf(const std::string& path);

// A blank is a space or a tab; line breaks are not blanks.
bool IsBlank(char c);
std::string_view TrimBlanks(std::string_view text);

// Letter case is folded for ASCII only: bytes above 0x7F are compared as they are.
char LowerAscii(char c);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
