// The file dialogs' columns worded by the program: Qt words the kinds of files and the sizes
// and dates by the system's locale, which on a school computer installed in English is not
// the language the program speaks.
#include "app/file_dialog_columns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

#include "app/language.h"

namespace {

// Puts its own texts over the display role of a QFileSystemModel's size, kind and date columns and
// of the horizontal headers, and passes other requests on to QIdentityProxyModel. Words come from
// the installed translators, number and date formats from languageLocale(), both looked up at each
// call. The enumerators follow QFileSystemModel's column order, so they must not be reordered.
enum Column { nameColumn, sizeColumn, kindColumn, dateColumn };

// The literal arrives here as a variable, so callers mark it with QT_TRANSLATE_NOOP for lupdate to
// find; their context must match this one.
QString text(const char* source) {
  return QCoreApplication::translate("FileDialogColumns", source);
}

QLocale languageLocale() {
  return QLocale(languageInUse() == UiLanguage::English ? QLocale::English : QLocale::Slovenian);
}

QString kindOf(const QFileInfo& file) {
  if (file.isDir()) return text(QT_TRANSLATE_NOOP("FileDialogColumns", "Mapa"));
  if (file.suffix().isEmpty()) return text(QT_TRANSLATE_NOOP("FileDialogColumns", "Datoteka"));
  // The suffix is what follows the last full stop: "a.b.dxf" gives "Datoteka DXF".
  return text(QT_TRANSLATE_NOOP("FileDialogColumns", "Datoteka %1")).arg(file.suffix().toUpper());
}

}  // namespace

QVariant FileDialogColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  // The cast gives null without a file system model as source, and then the base class answers.
  if (files == nullptr || role != Qt::DisplayRole || index.column() == nameColumn)
    return QIdentityProxyModel::data(index, role);
  // fileInfo() takes only the source model's own indexes, hence the mapping.
  const QFileInfo file = files->fileInfo(mapToSource(index));
  switch (index.column()) {
    case sizeColumn:
      return file.isDir() ? QString() : languageLocale().formattedDataSize(file.size());
    case kindColumn: return kindOf(file);
    case dateColumn: return languageLocale().toString(file.lastModified(), QLocale::ShortFormat);
    default: return QIdentityProxyModel::data(index, role);
  }
}

QVariant FileDialogColumns::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QIdentityProxyModel::headerData(section, orientation, role);
  switch (section) {
    case nameColumn: return text(QT_TRANSLATE_NOOP("FileDialogColumns", "Ime"));
    case sizeColumn: return text(QT_TRANSLATE_NOOP("FileDialogColumns", "Velikost"));
    case kindColumn: return text(QT_TRANSLATE_NOOP("FileDialogColumns", "Vrsta"));
    case dateColumn: return text(QT_TRANSLATE_NOOP("FileDialogColumns", "Spremenjeno"));
    default: return QIdentityProxyModel::headerData(section, orientation, role);
  }
}
