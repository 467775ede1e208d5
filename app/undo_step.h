// UndoStep: one change of the drawing on the undo stack, held as the document before and
// after it, so undoing and redoing put back exactly what was there.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>

#include "document/drawing_snapshot.h"

// The drawing with what the window shows of it: its caption (without the unsaved mark) and
// the file titles that name it.
struct DocumentState {
  DrawingSnapshot snapshot;
  QString caption;
  QString drawingFileTitle;
  QString dimFileTitle;
  QString dimFilePath;  // where "Shrani" writes this state
};

class UndoStep : public QUndoCommand {
 public:
  using Restore = std::function<void(const DocumentState&)>;
  // The change is already made when the step is pushed: the first redo does nothing.
  UndoStep(const QString& name, DocumentState before, DocumentState after, Restore restore);

  void undo() override;
  void redo() override;

 private:
  DocumentState before_;
  DocumentState after_;
  Restore restore_;
  bool done_ = true;
};
