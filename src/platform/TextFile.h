#pragma once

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

// Writes every byte, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes);

// The file a rewrite of `path` must replace: the target of a symbolic link, so that a
// linked file stays linked; otherwise the path itself.
std::string WriteTargetOf(const std::string& path);

// Replaces `target` (already resolved by WriteTargetOf) with `bytes` through a temporary
// file in the same folder, fsync and a rename, then syncs the folder: a reader, or a crash
// half-way, sees either the old file or the new one, and a failure leaves the old one.
// The new file gets the permissions of the file it replaces; a new file gets 0666 less
// the umask.
bool ReplaceFileAtomically(const std::string& target, std::string_view bytes);

// A blank is a space or a tab; line breaks are not blanks.
bool IsBlank(char c);
std::string_view TrimBlanks(std::string_view text);

// Letter case is folded for ASCII only: bytes above 0x7F are compared as they are.
char LowerAscii(char c);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
