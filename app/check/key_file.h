// The teacher's key: a dimensioning file read into a drawing of its own beside the
// program's drawing, or the reason, as the user is told it, why the file cannot be one.
#pragma once

#include <QString>
#include <memory>

#include "document/drawing.h"

struct KeyFile {
  std::unique_ptr<TDrawing> drawing;  // null when the file cannot serve as a key
  QString problem;                    // why not; empty with a drawing
};

// Reads the file at path into a drawing laid out by layout; a file that is refused, or ends early
// or holds unknown records, gives no key at all, since a part of a key would report the rest as
// missing.
KeyFile readKeyFile(const QString& path, const LayoutContext& layout);
