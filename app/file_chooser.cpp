// The QFileDialog choosers of the file commands and the switch that lets tests answer them.
#include "app/file_chooser.h"

#include <QFileDialog>

namespace {

FileChooser* installedChooser = nullptr;

QString runDialog(QWidget* owner, const FileRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, request.title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilter(request.filter);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace

QString QtFileChooser::chooseOpen(QWidget* owner, const FileRequest& request) {
  return runDialog(owner, request, QFileDialog::AcceptOpen);
}

QString QtFileChooser::chooseSave(QWidget* owner, const FileRequest& request) {
  return runDialog(owner, request, QFileDialog::AcceptSave);
}

FileChooser& fileChooser() {
  static QtFileChooser qtChooser;
  return installedChooser ? *installedChooser : qtChooser;
}

void setFileChooser(FileChooser* chooser) { installedChooser = chooser; }
