// UndoHistory: the undo stack of the drawing. Changes are found by comparing snapshots, so
// whatever changed the drawing (a tool's gesture, opening a file, the drawing data) only
// has to say what the step is called; it also knows whether the drawing has unsaved
// changes.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>

#include "app/undo_step.h"

class UndoHistory : public QObject {
  Q_OBJECT
 public:
  using Capture = std::function<DocumentState()>;
  using Restore = std::function<void(const DocumentState&)>;
  static constexpr int stepLimit = 100;

  // capture reads the document as it is now, restore puts a state back. The state at
  // construction counts as saved.
  UndoHistory(Capture capture, Restore restore, QObject* parent = nullptr);
  ~UndoHistory() override;

  // Pushes a step called name when the drawing differs from the last recorded state;
  // true when it did. The window's part of the state is taken over either way.
  bool record(const QString& name);
  // Puts back the last recorded state if the drawing changed since without a step (a drag
  // given up half-way).
  void discardUnrecorded();
  // The drawing as it is now is what its file holds (after an open or a save).
  void markSaved();
  // The drawing differs from the one at the last open or save.
  bool hasChanges() const;

  QUndoStack& stack() { return stack_; }

 Q_SIGNALS:
  // After a step was recorded, undone or redone, or the saved state moved.
  void changed();
  // The drawing is no longer what it was: a step was recorded, undone or redone.
  void drawingChanged();

 private:
  void restore(const DocumentState& state);

  Capture capture_;
  Restore restore_;
  QUndoStack stack_;
  DocumentState current_;
  DrawingSnapshot saved_;
};
