#include "dbfile/commands/SaveDatabase.h"

#include "dbfile/DatabaseWriter.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace {

void ShowSaveError(Session& ws) {
    ws.platform.messages.Show(SaveErrorText, CaptionSaveError, MB_ICONERROR);
}

// The file the Save As dialog picks, with the extension made ".pdb"; empty when cancelled.
std::string AskForTarget(Session& ws) {
    FileDialogState& dialog = ws.SaveDialog;
    dialog.Title = "Save Tabrix database";
    dialog.Filter = "Tabrix database (*.pdb)|*.pdb";
    dialog.DefaultExt = "pdb";
    dialog.InitialDir = ExtractFileDir(ws.DB.FileName);
    dialog.FileName = ChangeFileExt(ws.DB.FileName, ".pdb");
    if (!ws.platform.fileDialogs.Execute(FileDialogKind::Save, dialog)) {
        return {};
    }
    return ChangeFileExt(dialog.FileName, ".pdb");
}

enum class SaveKind { DocumentFile, Copy };

bool SaveTo(Session& ws, const std::string& path, SaveKind kind) {
    const bool documentFile = kind == SaveKind::DocumentFile;
    if (documentFile) {
        KeepAsBackup(path, DatabaseBackupPath(path));
    }
    FileDescriptor file = CreateOrTruncate(path);
    if (!file.valid()) {
        ShowSaveError(ws);
        return false;
    }
    if (documentFile) {
        ws.DB.FileName = path;
    }
    ws.DB.Date = ws.platform.clock.Now();
    TStringGrid& grid = ws.StringGrid;
    for (int c = 1; c < grid.ColCount(); ++c) {
        if (grid.Cell(c, 0).empty()) {
            grid.SetCell(c, 0, DefaultFieldName(c));
        }
    }

    bool written = false;
    {
        HourglassScope hourglass(ws.platform.cursor);
        written = WriteDatabaseFile(std::move(file), grid, ws.DB.Name, ws.DB.Date, ws.AppInfo);
    }
    if (!written) {
        ShowSaveError(ws);
        return false;
    }
    // A copy written elsewhere (Install) leaves the document's own file unsaved.
    if (documentFile) {
        ws.DB.Modified = false;
    }
    return true;
}

} // namespace

bool SaveDatabase(Session& ws) {
    if (ws.DB.FileName.empty()) {
        return SaveDatabaseAs(ws);
    }
    return SaveTo(ws, ChangeFileExt(ws.DB.FileName, ".pdb"), SaveKind::DocumentFile);
}

bool SaveDatabaseAs(Session& ws) {
    const std::string path = AskForTarget(ws);
    return !path.empty() && SaveTo(ws, path, SaveKind::DocumentFile);
}

bool SaveDatabaseCopy(Session& ws, const std::string& path) {
    return SaveTo(ws, path, SaveKind::Copy);
}
