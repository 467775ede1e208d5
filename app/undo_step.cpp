// An undo step puts back the document state from before or after its change.
#include "app/undo_step.h"

#include <utility>

UndoStep::UndoStep(const QString& name, DocumentState before, DocumentState after, Restore restore)
    : QUndoCommand(name),
      before_(std::move(before)),
      after_(std::move(after)),
      restore_(std::move(restore)) {}

void UndoStep::undo() {
  restore_(before_);
  done_ = false;
}

void UndoStep::redo() {
  if (done_) return;  // pushed after the change was made
  restore_(after_);
  done_ = true;
}
