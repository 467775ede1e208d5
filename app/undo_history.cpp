// The undo history: recording steps by snapshot comparison, putting states back, and the
// saved snapshot that tells whether there are unsaved changes.
#include "app/undo_history.h"

#include <memory>
#include <utility>

UndoHistory::UndoHistory(Capture capture, Restore restore, QObject* parent)
    : QObject(parent), capture_(std::move(capture)), restore_(std::move(restore)) {
  stack_.setUndoLimit(stepLimit);
  // The stack moves its index only after a step's undo or redo has run.
  connect(&stack_, &QUndoStack::indexChanged, this, &UndoHistory::changed);
  current_ = capture_();
  saved_ = current_.snapshot;
}

// The stack clears itself when it goes and reports that as an index change; by then the
// saved snapshot and the window it would ask are gone.
UndoHistory::~UndoHistory() { disconnect(&stack_, nullptr, this, nullptr); }

bool UndoHistory::record(const QString& name) {
  DocumentState now = capture_();
  const bool differs = !(now.snapshot == current_.snapshot);
  DocumentState before = std::exchange(current_, now);
  if (!differs) {
    Q_EMIT changed();
    return false;
  }
  stack_.push(new UndoStep(name, std::move(before), std::move(now),
                           [this](const DocumentState& state) { restore(state); }));
  Q_EMIT drawingChanged();
  return true;
}

void UndoHistory::discardUnrecorded() {
  if (capture_().snapshot == current_.snapshot) return;
  restore_(current_);
  Q_EMIT changed();
}

void UndoHistory::markSaved() {
  current_ = capture_();
  saved_ = current_.snapshot;
  Q_EMIT changed();
}

bool UndoHistory::hasChanges() const { return !(capture_().snapshot == saved_); }

void UndoHistory::restore(const DocumentState& state) {
  restore_(state);
  current_ = state;
  Q_EMIT drawingChanged();
}
