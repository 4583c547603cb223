// SPDX-License-Identifier: GPL-3.0-or-later
// Marks the program's own texts for Qt's translation tools without needing Qt: the program
// sees the bare literal, lupdate reads TABRIX_TEXT as QT_TR_NOOP and TABRIX_TEXT_N as
// QT_TR_N_NOOP (a text with %n, translated in the plural forms of a language) in the
// context "tabrix" that TABRIX_TEXTS_CONTEXT names. translations/CMakeLists.txt gives
// lupdate these aliases; the GUI looks the texts up through Translated() (QtText.h).
#pragma once

#define TABRIX_TEXT(text) text
#define TABRIX_TEXT_N(text) text
#define TABRIX_TEXTS_CONTEXT(name)
