// The open and save file choosers behind one small seam: the real ones are QFileDialog,
// tests may install their own and answer directly.
#pragma once

#include <QString>

#include "document/files/file_formats.h"

class QWidget;

struct FileRequest {
  QString title;          // "Odpri risbo", ...
  QString filter;         // "Risbe (*.vor)", ...
  QString defaultSuffix;  // without the full stop; a typed name without one gets it
  QString initialName;    // proposed in the name field; may be empty
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The full path of an existing file, or empty when cancelled.
  virtual QString chooseOpen(QWidget* owner, const FileRequest& request) = 0;
  // The full path to write (the user confirmed overwriting), or empty when cancelled.
  virtual QString chooseSave(QWidget* owner, const FileRequest& request) = 0;
};

// QFileDialog, always Qt's own dialog so it looks and behaves the same on every desktop.
class QtFileChooser : public FileChooser {
 public:
  QString chooseOpen(QWidget* owner, const FileRequest& request) override;
  QString chooseSave(QWidget* owner, const FileRequest& request) override;
};

// The next file dialog starts in the folder of filePath, as after choosing it in one (for a
// file opened by name, without a dialog).
void rememberDialogFolder(const QString& filePath);

// A dialog's request for files of one format: its filter and its extension as the suffix.
FileRequest formatRequest(const QString& title, FileFormatId format, const QString& initialName);
// The filters of "Odpri risbo": every drawing format together, then each on its own.
QString drawingFilters();
// The format's extension with its full stop: ".zel".
QString dottedExtension(FileFormatId format);

// The chooser in use: QtFileChooser unless another was installed.
FileChooser& fileChooser();
// Installs a chooser (not owned); null puts the Qt one back.
void setFileChooser(FileChooser* chooser);
