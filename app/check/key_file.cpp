// Reading a key file into a drawing that no canvas shows, and the messages of a file that
// cannot serve as a key.
#include "app/check/key_file.h"

#include <QCoreApplication>
#include <QFile>
#include <fstream>

#include "app/file_commands.h"
#include "document/drawing_data.h"

namespace {

// Turns the path of a key file into either a drawing ready for comparison or a message saying why
// there is none. readKeyFile opens the file, reads it into a fresh drawing and sorts the outcome
// by status; for a damaged file damagedKeyText words the message, with counts such as 7 of 12
// elements, or without them when no number of elements is known. A partly read key is never handed
// out.
QString damagedKeyText(const QString& name, const DimensioningReadResult& result) {
  if (result.recordsExpected == 0)
    return QCoreApplication::translate(
               "KeyCheck",
               "Ključ »%1« je poškodovan ali nepopoln: ni bilo mogoče prebrati nobenega "
               "elementa. Primerjava ni mogoča.")
        .arg(name);
  return QCoreApplication::translate(
             "KeyCheck",
             "Ključ »%1« je poškodovan ali nepopoln: prebranih je bilo %2 od %3 elementov. "
             "Primerjava ni mogoča.")
      .arg(name)
      .arg(result.recordsRead)
      .arg(result.recordsExpected);
}

}  // namespace

// The caller tells success by the drawing: it is set with an empty problem, or null with a message
// to show.
KeyFile readKeyFile(const QString& path, const LayoutContext& layout) {
  const QString name = fileTitleOf(path);
  // Binary mode keeps the bytes as they are, with no line ending translation. encodeName gives the
  // path in the form the file system expects.
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  if (!in)
    return {nullptr,
            QCoreApplication::translate("KeyCheck", "Datoteke ključa »%1« ni mogoče odpreti !")
                .arg(name)};
  // Built with the caller's layout, so the key is read under the same layout as the drawing it
  // will be compared with.
  auto key = std::make_unique<TDrawing>(layout);
  DrawingData keyData;  // the key's title block plays no part in the comparison
  const DimensioningReadResult read = key->readDimensioningFile(in, keyData);
  switch (read.status) {
    case DimensioningReadStatus::Ok: return {std::move(key), QString()};
    case DimensioningReadStatus::Refused:
      return {nullptr, QCoreApplication::translate(
                           "KeyCheck",
                           "Ključ »%1« ni zelbanje: vsebina datoteke ni zapisana v pravilnem "
                           "formatu !")
                           .arg(name)};
    case DimensioningReadStatus::Damaged: break;
  }
  // Only a damaged file gets here. The elements read so far are freed with key, since comparing
  // against part of a key would mislead.
  return {nullptr, damagedKeyText(name, read)};
}
