// Autosave: keeps the recovery copy of the drawing on screen up to date while the drawing
// has unsaved changes, written at most once per two seconds, and removes it when there are
// none left (saved, replaced by an opening) or the user closed without saving.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "app/recovery/recovery_copy.h"
#include "app/recovery/write_schedule.h"

class Autosave : public QObject {
  Q_OBJECT
 public:
  struct Source {
    std::function<bool()> unsaved;
    std::function<QByteArray()> bytes;  // the drawing as its dimensioning file
    std::function<RecoveryInfo()> info;
  };
  static constexpr std::chrono::seconds period{2};

  Autosave(QString folder, Source source, QObject* parent = nullptr);

  // After any change of the drawing or of its saved state.
  void drawingChanged();
  // Writes a due copy now (the program ends without being asked).
  void flush();
  // The user chose to lose the changes.
  void discard();
  const RecoveryCopy& copy() const { return copy_; }

 Q_SIGNALS:
  // The bytes about to go into the copy, and that they are in it.
  void writing(const QByteArray& bytes);
  void written();
  // The copy is about to go.
  void removing();

 private:
  void writeNow();
  void removeCopy();

  RecoveryCopy copy_;
  Source source_;
  WriteSchedule schedule_{period};
  QTimer timer_;
};
