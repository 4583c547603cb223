// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Ansi.h"
#include "platform/CodePage.h"
#include "platform/Sentence.h"
#include "platform/TDateTime.h"

#include <string>
#include <string_view>

namespace tabrix {

// The services the program needs from the window system and the operating system, as
// small interfaces, so that the core runs and is tested without either. The Qt backend lives in
// platform/qt/, a scripted test double in tests/support/. Every text crossing these interfaces is
// Windows-1252 bytes; paths are the file system's bytes.

// Message box flags and answers, with the values of the Windows API.
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0,
    MB_YESNOCANCEL = 0x3, // two answers named by the caller, and Cancel (see Ask)
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_DEFBUTTON2 = 0x100, // the second button (No) is the default one, taken by Enter
};
enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Who owns a message box: the application's main window, or nobody (a box that can appear
// before the main window is shown).
enum class MessageOwner { Application, None };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // A CR (or CR LF) in `text` is a line break. Returns IDOK, IDYES or IDNO.
    virtual int Show(std::string_view text, std::string_view caption, unsigned flags,
                     MessageOwner owner = MessageOwner::Application) = 0;
    // An OK box owned by the application, with `details` the user can unfold below the text:
    // something worth copying, such as a command line, that not everyone needs to read.
    // `details` is UTF-8, since it may hold paths. Without a way to unfold, just the text.
    virtual void ShowWithDetails(std::string_view text, std::string_view caption, unsigned flags,
                                 std::string_view details) {
        (void)details;
        Show(text, caption, flags);
    }
    // A question with three answers, owned by the application: a button named `yes`, one
    // named `no` (Windows-1252, "&" marking the access key) and Cancel, which is the
    // default and what closing the box answers. Returns IDYES, IDNO or IDCANCEL.
    virtual int Ask(std::string_view text, std::string_view caption, unsigned flags,
                    std::string_view yes, std::string_view no) {
        (void)text, (void)caption, (void)flags, (void)yes, (void)no;
        return IDCANCEL;
    }
    // ShowWithDetails with details made of a sentence: its pieces as a message holds them
    // (a path or command marked, see MessageText.h) for a translated window, its text the
    // UTF-8 that ShowWithDetails takes.
    virtual void ShowWithDetailsSentence(std::string_view text, std::string_view caption,
                                         unsigned flags, const Sentence& details) {
        ShowWithDetails(text, caption, flags, details.text);
    }
    // Show and Ask with a message made of a sentence and its pieces: a translated window
    // shows the translation of the whole sentence; untranslated, the sentence's text.
    virtual int ShowSentence(const Sentence& text, std::string_view caption, unsigned flags,
                             MessageOwner owner = MessageOwner::Application) {
        return Show(text.text, caption, flags, owner);
    }
    // Show with a message said in several sentences, one after another (each counts its own
    // thing); untranslated, their texts joined.
    virtual int ShowSentences(const std::vector<Sentence>& texts, std::string_view caption,
                              unsigned flags, MessageOwner owner = MessageOwner::Application) {
        std::string text;
        for (const Sentence& sentence : texts) {
            text += sentence.text;
        }
        return Show(text, caption, flags, owner);
    }
    virtual int AskSentence(const Sentence& text, std::string_view caption, unsigned flags,
                            std::string_view yes, std::string_view no) {
        return Ask(text.text, caption, flags, yes, no);
    }
};

// The screen cursor: one state, default or hourglass, never a stack.
class ScreenCursor {
  public:
    virtual ~ScreenCursor() = default;
    virtual void SetHourglass(bool on) = 0;
    virtual bool Hourglass() const = 0;
};

class Sound {
  public:
    virtual ~Sound() = default;
    virtual void Beep() = 0;
};

// Options of the common file dialogs.
enum FileDialogOptions : unsigned {
    ofOverwritePrompt = 0x1,
    ofHideReadOnly = 0x2,
    ofPathMustExist = 0x4,
    ofFileMustExist = 0x8,
};
enum class FileDialogKind { Open, Save };

// A file dialog component: it keeps its file name and filter index between uses.
struct FileDialogState {
    std::string Title;
    std::string Filter;  // "description|pattern|description|pattern|..."
    int FilterIndex = 1; // 1-based
    std::string DefaultExt;
    // Filters from this index on (0: none) make the extension of their own pattern the
    // default one while they are chosen, so that a name typed without one gets theirs; the
    // filters before it keep DefaultExt whichever is chosen.
    int OwnExtensionFrom = 0;
    std::string FileName;
    std::string InitialDir;
    unsigned Options = 0;
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // Shows the dialog. On OK it stores the chosen full path in `FileName` and the chosen
    // filter in `FilterIndex`, makes the path's folder the current folder and returns true.
    virtual bool Execute(FileDialogKind kind, FileDialogState& dialog) = 0;
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual bool HasText() const = 0;
    // The clipboard's plain text in the code page of the table it goes into; empty when it
    // holds no text.
    virtual std::string Text(CodePage page) const = 0;
    // Puts a table's text, in its code page, on the clipboard.
    virtual void SetText(std::string_view text, CodePage page) = 0;
    // Text(), with the count of characters that the page could not hold.
    virtual AnsiConversion CountedText(CodePage page) const {
        AnsiConversion text;
        text.text = Text(page);
        return text;
    }
};

class Locale {
  public:
    virtual ~Locale() = default;
    virtual char DecimalSeparator() const = 0;
    // A date alone, in the user's short date format.
    virtual std::string FormatShortDate(TDateTime date) const = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // The current local date and time.
    virtual TDateTime Now() const = 0;
};

class PrintDialog;
class Printer;
class ProgressDisplay;

// Everything the core needs from the platform, handed to each operation through the
// workspace.
struct Platform {
    MessageBoxes& messages;
    ScreenCursor& cursor;
    Sound& sound;
    FileDialogs& fileDialogs;
    Clipboard& clipboard;
    Locale& locale;
    Clock& clock;
    PrintDialog* printDialog = nullptr;
    Printer* printer = nullptr;
    // Shows the progress of a long operation with Cancel; none in the command-line tool.
    ProgressDisplay* progress = nullptr;
};

// Sets the hourglass for the life of a scope and restores the default cursor at its end.
class HourglassScope {
  public:
    explicit HourglassScope(ScreenCursor& cursor) : cursor_(cursor) { cursor_.SetHourglass(true); }
    ~HourglassScope() { cursor_.SetHourglass(false); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;

  private:
    ScreenCursor& cursor_;
};

} // namespace tabrix
