// The QFileDialog choosers of the file commands and the switch that lets tests answer them.
#include "app/file_chooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <span>
#include <string>
#include <string_view>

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

namespace {

// The names of the formats' table as the dialogs show them, marked for translation; a name
// the table gains later shows as it stands until it is added here.
[[maybe_unused]] constexpr const char* formatNames[] = {
    QT_TRANSLATE_NOOP("FileFormats", "Zelbanje"),  QT_TRANSLATE_NOOP("FileFormats", "Risbe DXF"),
    QT_TRANSLATE_NOOP("FileFormats", "Risbe"),     QT_TRANSLATE_NOOP("FileFormats", "Slike PNG"),
    QT_TRANSLATE_NOOP("FileFormats", "Slike SVG"), QT_TRANSLATE_NOOP("FileFormats", "Listi PDF"),
};

// "Risbe DXF (*.dxf)" with the name in the language in use.
QString filterOf(std::string_view name, std::span<const FileFormatId> formats) {
  const std::string shown =
      QCoreApplication::translate("FileFormats", std::string(name).c_str()).toStdString();
  return QString::fromStdString(dialogFilter(shown, formats));
}

QString filterOf(FileFormatId format) { return filterOf(fileFormat(format).name, {&format, 1}); }

}  // namespace

FileRequest formatRequest(const QString& title, FileFormatId format, const QString& initialName) {
  return {title, filterOf(format), QString::fromUtf8(fileFormat(format).extension), initialName};
}

QString drawingFilters() {
  // DXF first among the single filters: the drawings pupils get from CAD programs.
  constexpr FileFormatId drawings[] = {FileFormatId::DrawingFile, FileFormatId::Dxf};
  QString filters = filterOf(drawingsFilterName, drawings);
  for (FileFormatId single : {FileFormatId::Dxf, FileFormatId::DrawingFile})
    filters += QStringLiteral(";;") + filterOf(single);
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
