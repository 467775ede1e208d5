// TTool: a dimensioning tool of the palette. The canvas hands it mouse presses, and during
// a drag the moves and the release, all in drawing units.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>
#include <cstdint>

#include "platform/point.h"

class ToolContext;

class TTool {
 public:
  // Loads the icon name + "Tool" and the cursor name + "Cursor" from the resources.
  TTool(const QString& name, ToolContext& context);
  virtual ~TTool() = default;
  TTool(const TTool&) = delete;
  TTool& operator=(const TTool&) = delete;

  virtual void leftDown(Point p);
  virtual void rightDown(Point p);
  virtual void mouseMove(Point p);
  virtual void leftUp();
  // Forgets a gesture begun and not completed (a remembered first click, a running drag),
  // releasing what the drag holds; the caller repaints, which takes the marker and the
  // rubber band off the canvas.
  virtual void abandonGesture();
  // Whether the tool's clicks take the snap points of the drawing (the canvas then shows
  // the snap marker while the pointer hovers).
  virtual bool snapsToPoints() const { return false; }

  const QString& name() const { return name_; }
  // The line-up question the drawing asks for an oblique line, through this tool's context:
  // "CHOOSELINEUP" by the click (canvas pixels); 1, 2 or 3.
  std::int16_t askLineUp(Point clickPixels) const;

  QCursor toolCursor;
  QPixmap toolIcon;  // 32 x 32

 protected:
  ToolContext& context;

 private:
  QString name_;
};
