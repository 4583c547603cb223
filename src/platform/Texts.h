#pragma once

namespace tabrix {

// Message texts and captions shown by more than one command or program, in Windows-1252.

inline constexpr const char* ApplicationTitle = "Tabrix-PC";

inline constexpr const char* CaptionError = "Error";
inline constexpr const char* CaptionInformation = "Information";
inline constexpr const char* CaptionWarning = "Warning";
inline constexpr const char* CaptionConfirm = "Confirm";
inline constexpr const char* CaptionSaveError = "Save Error";

// A file that could not be opened for reading (Open, Import).
inline constexpr const char* OpenErrorText =
    "There was an error opening the file. This may caused by an invalid filename or path, or "
    "the file may be in use by another application.";

// A file that could not be written (Save, Export, Install, the command-line tool).
inline constexpr const char* SaveErrorText =
    "There was an error in saving the file. This may be caused by an invalid filename or a "
    "full or write protected disk.";

// An import file that could not be read to its end or held in memory.
inline constexpr const char* ReadErrorText = "Read Error.";

} // namespace tabrix
