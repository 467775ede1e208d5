// TTool: a dimensioning tool of the palette. The canvas hands it mouse presses, and during
// a drag the moves and the release, all in drawing units; the window asks it what to tell
// the user about it.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>
#include <Qt>
#include <cstdint>

#include "platform/point.h"

class ToolContext;

// What the user reads about a tool, in the tool's own words, as source texts of the "TTool"
// translation context; a null text falls back to the tool's name.
struct ToolTexts {
  const char* tip = nullptr;        // the palette's tooltip, before the tool's name
  const char* firstStep = nullptr;  // the status-bar hint while no gesture is under way
  const char* stepName = nullptr;   // the undo step a completed gesture makes
};

class TTool {
 public:
  // Loads the icon name + "Tool" and the cursor name + "Cursor" from the resources.
  TTool(const QString& name, ToolContext& context, const ToolTexts& texts = {});
  virtual ~TTool() = default;
  TTool(const TTool&) = delete;
  TTool& operator=(const TTool&) = delete;

  virtual void leftDown(Point p);
  virtual void rightDown(Point p);
  virtual void mouseMove(Point p);
  virtual void leftUp();
  // Ends a gesture begun and not completed (a remembered first click, a running drag):
  // erases its marker and rubber band from the canvas as they were drawn, releases the
  // capture, and forgets it, so the next click starts afresh and nextStepHint() gives the
  // first step again. Harmless when no gesture is under way.
  virtual void abandonGesture();
  // Whether the tool's clicks take the snap points of the drawing (the canvas then shows
  // the snap marker while the pointer hovers).
  virtual bool snapsToPoints() const { return false; }

  // The resource name ("LineUp"), and the name a person reads ("Kotiraj") in the language
  // chosen now.
  const QString& name() const { return name_; }
  QString shownName() const;
  // The palette's tooltip: "Kota daljice, kroga ali loka (Kotiraj)".
  virtual QString toolTip() const;
  // The status-bar hint of the step the tool expects next: "Kotiraj: klikni konec …".
  QString nextStepHint() const;
  // Forgets why the last press changed nothing; the canvas calls it before each press.
  void clearMessage() { message_ = nullptr; }

  // The undo step's name of a gesture the button completed.
  virtual QString stepName(Qt::MouseButton button) const;
  // The line-up question the drawing asks for an oblique line, through this tool's context:
  // "CHOOSELINEUP" by the click (canvas pixels); 1, 2 or 3.
  std::int16_t askLineUp(Point clickPixels) const;

  QCursor toolCursor;
  QPixmap toolIcon;  // 32 x 32

 protected:
  // The step after the first while a gesture is under way; null at the first step.
  virtual const char* laterStep() const { return nullptr; }
  // Says why a press changed nothing; the status bar shows it instead of the next step
  // until the next press.
  void tellWhy(const char* why) { message_ = why; }

  ToolContext& context;

 private:
  QString name_;
  const char* shownName_;  // null for a tool of no known name: it shows its resource name
  ToolTexts texts_;
  const char* message_ = nullptr;
};
