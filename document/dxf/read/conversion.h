// Turning a DXF drawing's model into the table's figures: curves into line segments by the
// chord-error rule (raised so that the drawing fits the figures the reader keeps), every
// number rounded once into sheet units, the drawing kept on the sheet or moved onto it, and
// an account of everything left out, approximated, moved or replaced.
#pragma once

#include "document/dxf/read/explosion.h"
#include "document/dxf/read/model.h"
#include "document/figure_record.h"

// The figures a DXF drawing may fill, leaving the rest of the table's slots for dimensions.
inline constexpr int maxDxfFigures = 450;
inline constexpr double chordErrors[] = {0.1, 0.2, 0.3, 0.4, 0.5};  // mm, tried in order

struct DxfReport {
  int figures = 0;  // placed, segments of curves included
  DxfExplosionCounts entities;
  int paperSpace = 0;
  int outsideRange = 0;  // figures with a number outside 16 bits after the placement
  int overLimit = 0;     // figures beyond the figures kept
  int curves[4] = {};    // approximated, by DxfCurveKind
  double chordError = 0.1;
  int replacedCharacters = 0;
  int textsWithWidthOrOblique = 0;
  bool moved = false;        // shifted onto the sheet
  bool beyondSheet = false;  // still reaching beyond it
};

struct DxfConversion {
  FigureList figures;
  DxfReport report;
};

DxfConversion convertDxfModel(const DxfModel& model);
