// The recovery copy kept by the window: scheduled after changes, removed without them.
#include "app/recovery/autosave.h"

#include <QDateTime>

Autosave::Autosave(QString folder, Source source, QObject* parent)
    : QObject(parent), copy_(std::move(folder)), source_(std::move(source)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &Autosave::writeNow);
}

void Autosave::drawingChanged() {
  if (!source_.unsaved()) {
    removeCopy();
    return;
  }
  const auto now = WriteSchedule::Clock::now();
  if (const auto due = schedule_.changed(now))
    timer_.start(std::chrono::ceil<std::chrono::milliseconds>(*due - now));
}

void Autosave::flush() {
  if (timer_.isActive()) writeNow();
}

void Autosave::discard() { removeCopy(); }

void Autosave::removeCopy() {
  timer_.stop();
  schedule_.cancel();
  if (!copy_.exists()) return;
  Q_EMIT removing();
  copy_.remove();
}

void Autosave::writeNow() {
  timer_.stop();
  schedule_.written(WriteSchedule::Clock::now());
  if (!source_.unsaved()) return;
  const QByteArray bytes = source_.bytes();
  RecoveryInfo info = source_.info();
  info.changed = QDateTime::currentDateTime();
  Q_EMIT writing(bytes);
  // A copy that cannot be written (a full disk) is tried again at the next change; the
  // user's own saving reports such failures.
  if (!copy_.write(bytes, info)) Q_EMIT written();
}
