// DimensioningAudit: "Preveri kotiranje" in the program. It audits the drawing's dimensioning
// without a key and shows the findings over the canvas and in the window "Ugotovitve" until
// the drawing next changes; the findings belong to the view only.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "document/audit/audit.h"
#include "document/check/comparison.h"

class QWidget;
class TCanvas;
class TDrawing;
class CheckFindingsWindow;

class DimensioningAudit : public QObject {
  Q_OBJECT
 public:
  DimensioningAudit(QWidget* window, TCanvas& canvas, TDrawing& drawing);
  ~DimensioningAudit() override;

  void audit();
  // The drawing changed: the findings no longer apply and leave the canvas.
  void drawingChanged();

  bool shown() const { return shown_; }
  const AuditResult& result() const { return result_; }
  // The marks drawn over the canvas: a missing size as the proposal's ghost.
  const CheckResult& marks() const { return marks_; }
  CheckFindingsWindow* findingsWindow() const;

 private:
  void highlight(int number);
  void showOverlay();

  QWidget* window_;
  TCanvas& canvas_;
  TDrawing& drawing_;
  // A copy of the drawing with the proposals added: where a missing size would go, drawn
  // as a ghost.
  std::unique_ptr<TDrawing> proposed_;
  bool shown_ = false;
  AuditResult result_;
  // The marks as the check's overlay draws them: the structural findings numbered 1, 2, ...
  // and the legibility findings after them.
  CheckResult marks_;
  int highlighted_ = 0;
  QPointer<CheckFindingsWindow> findingsWindow_;
};
