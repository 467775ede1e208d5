// The one-gesture dimension: a figure picked by a press and its dimension line dragged to
// the release, made by the very table operations the seven tools call, in their order
// (line-up, grab and drag, terminators, number, prefix), so its records are what a pupil
// could make with them. The number goes to the first placement the teacher's check finds
// legible.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/point.h"
#include "platform/surface.h"

class TDrawing;

enum class QuickPickResult {
  Figure,              // a figure without a dimension: slot names it
  AlreadyDimensioned,  // the nearest figure has its dimension already
  Nothing,             // no line, circle or arc within the pick tolerance
};

struct QuickPick {
  QuickPickResult result = QuickPickResult::Nothing;
  std::int16_t slot = -1;
};

// The figure (line, circle or arc of the drawing, or a dash-dot or dashed line) whose
// outline is nearest p within the pick tolerance; the lower slot on a tie.
QuickPick pickQuickFigure(const TDrawing& drawing, Point p);

// How far makeQuickDimension goes: the drag's feedback needs the line and terminators only.
enum class QuickStage { LinesAndTerminators, Complete };

// Dimensions the figure in slot figure with its dimension line through release. A dash-dot
// or dashed line gets a free dimension between its ends, as the free tool makes one. dc
// receives what the operations draw while the dimension is dragged. Returns the slot that
// holds the dimension, or -1 when the table has no room for it.
std::int16_t makeQuickDimension(TDrawing& drawing, std::int16_t figure, Point release,
                                DrawingSurface& dc, QuickStage stage = QuickStage::Complete);

// The terminators and the number of the linear dimension in slot i, already laid out and
// dragged to its place, chosen as the one-gesture dimension chooses them for a line.
void finishLinearDimension(TDrawing& drawing, std::int16_t i);

// The orientation LineUp's question would be answered with for an oblique line from a to b
// when the dimension line is released at r: 2 (vertical) when r lies left or right of both
// ends, else 1 (horizontal) when above or below both, else 3 (aligned).
std::int16_t quickLineUpAnswer(Point a, Point b, Point r);

// The Length clicks that give each placement the number may take, in the order they are
// tried, for the dimension in slot i as it lies now.
struct NumberClick {
  std::int16_t placement = 0;
  Point click;
};
std::vector<NumberClick> numberClicks(const TDrawing& drawing, std::int16_t i);
