// SPDX-License-Identifier: GPL-3.0-or-later
// Reads database bytes a test built the way the program reads a file: through a file.
#pragma once

#include "dbfile/DatabaseReader.h"

#include <string>

// `bytes` written to a temporary file and read and checked by ReadDatabaseFile; the file is
// gone afterwards, the image keeps what was read.
tabrix::DatabaseImage ReadDatabaseBytes(const std::string& bytes);
