// The QFileDialog choosers of the file commands and the switch that lets tests answer them.
#include "app/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/file_dialog_columns.h"
#include "app/slovenian_texts.h"

namespace {

FileChooser* installedChooser = nullptr;

// Every file dialog starts where the last one was confirmed, so a save proposes its name in
// the folder the file was opened from, not wherever the program happened to start.
QString& dialogDirectory() {
  static QString directory = QDir::currentPath();
  return directory;
}

QString runDialog(QWidget* owner, const FileRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, request.title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new FileDialogColumns(&dialog));
  dialog.setAcceptMode(mode);
  setFileDialogLabels(dialog);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilter(request.filter);
  dialog.setDefaultSuffix(request.defaultSuffix);
  dialog.setDirectory(dialogDirectory());
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return {};
  dialogDirectory() = QFileInfo(files.first()).absolutePath();
  return files.first();
}

}  // namespace

QString QtFileChooser::chooseOpen(QWidget* owner, const FileRequest& request) {
  return runDialog(owner, request, QFileDialog::AcceptOpen);
}

QString QtFileChooser::chooseSave(QWidget* owner, const FileRequest& request) {
  return runDialog(owner, request, QFileDialog::AcceptSave);
}

FileRequest formatRequest(const QString& title, FileFormatId format, const QString& initialName) {
  const FileFormat& f = fileFormat(format);
  return {title, QString::fromStdString(dialogFilter(f)), QString::fromUtf8(f.extension),
          initialName};
}

QString drawingFilters() {
  // DXF first among the single filters: the drawings pupils get from CAD programs.
  constexpr FileFormatId drawings[] = {FileFormatId::DrawingFile, FileFormatId::Dxf};
  QString filters = QString::fromStdString(dialogFilter(drawingsFilterName, drawings));
  for (FileFormatId single : {FileFormatId::Dxf, FileFormatId::DrawingFile})
    filters += QStringLiteral(";;") + QString::fromStdString(dialogFilter(fileFormat(single)));
  return filters;
}

QString dottedExtension(FileFormatId format) {
  return u'.' + QString::fromUtf8(fileFormat(format).extension);
}

void rememberDialogFolder(const QString& filePath) {
  dialogDirectory() = QFileInfo(filePath).absolutePath();
}

FileChooser& fileChooser() {
  static QtFileChooser qtChooser;
  return installedChooser ? *installedChooser : qtChooser;
}

void setFileChooser(FileChooser* chooser) { installedChooser = chooser; }
