// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabrix {

// `utf8` encoded by Python's codec `codec` ("cp1251", "cp932", "koi8_r" ...): the bytes a
// code page holds for a text, from tables that are not the program's own. The test fails
// when python3 cannot run.
std::string PythonEncode(const std::string& utf8, const std::string& codec);

// Whether Python's codec `codec` decodes `bytes` strictly, without an error: a text cut in
// the middle of a double-byte character does not. The test fails when python3 cannot run.
bool PythonDecodes(const std::string& bytes, const std::string& codec);

} // namespace tabrix
