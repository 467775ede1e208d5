// Turning a DXF drawing's model into the table's figures: curves into line segments by the
// chord-error rule (raised so that the drawing fits the figures the reader keeps), every
// number rounded once into sheet units, the drawing kept on the sheet or moved onto it, and
// an account of everything left out, approximated, moved or replaced.
#pragma once

#include <optional>
#include <vector>

#include "document/drawing_data.h"
#include "document/dxf/read/explosion.h"
#include "document/dxf/read/model.h"
#include "document/figure_record.h"
#include "shapes/drawing_scale.h"

// The figures a DXF drawing may fill, leaving the rest of the table's slots for dimensions.
inline constexpr int maxDxfFigures = 450;
inline constexpr double chordErrors[] = {0.1, 0.2, 0.3, 0.4, 0.5};  // mm, tried in order

struct DxfReport {
  int figures = 0;  // placed, segments of curves included
  DxfExplosionCounts entities;
  int paperSpace = 0;
  int outsideRange = 0;            // figures with a number outside 16 bits after the placement
  int overLimit = 0;               // figures beyond the figures kept
  int curves[dxfCurveKinds] = {};  // approximated, by DxfCurveKind
  int textsSplit = 0;              // texts longer than a figure holds, made several figures
  int dashedArcs = 0;              // circles and arcs of a dashed linetype, drawn solid
  double chordError = 0.1;
  int replacedCharacters = 0;
  int textsWithWidthOrOblique = 0;
  bool moved = false;        // shifted onto the sheet
  bool beyondSheet = false;  // still reaching beyond it
  DrawingScale scale;        // the figures' scale on the sheet
  // Every standard scale at which the drawing's extents fit the drawing area.
  std::vector<DrawingScale> fittingScales;
  // In a unit larger than the millimetre it fits at no scale, read as millimetres it would.
  bool fitsAsMillimetres = false;
  int textsEnlarged = 0;  // texts whose size at the scale was held at the smallest
};

// The part of the sheet above the title block inside the frame, in sheet units from the
// frame's corner, and where a drawing kept in place must end (exclusive y).
struct DrawingArea {
  double width = 18400;
  double height = 20341;
  std::int32_t keptEndY = sheetEndY;
};
inline constexpr std::int32_t a5KeptEndY = 13569;
// The room a reduced drawing keeps on each side of the drawing area: 10 mm.
inline constexpr double reductionMarginUnits = 1000;
DrawingArea drawingArea(SheetSize sheetSize);

// How a DXF drawing is read onto the sheet.
struct DxfPlacing {
  SheetSize sheetSize = SheetSize::A4;  // A5: the A5 drawing area
  // A scale chosen by the user instead of the rule (at it the figures are kept or centred).
  std::optional<DrawingScale> scale;
  // A $INSUNITS code chosen by the user instead of the header's.
  std::optional<int> insunits;
};

// The scale a drawing asks for by its $DIMSCALE: a reduction's denominator or the
// reciprocal of an enlargement's numerator; otherwise 1:1.
DrawingScale preferredDxfScale(double dimscale);

struct DxfConversion {
  FigureList figures;
  DxfReport report;
  bool cancelled = false;  // the reading was cancelled: the figures are of no use
};

// The control, when given, can cancel the conversion and hears of its progress as the
// percents 50..100 of a reading.
DxfConversion convertDxfModel(const DxfModel& model, const DxfPlacing& placing = {},
                              const ReadingControl* control = nullptr);
