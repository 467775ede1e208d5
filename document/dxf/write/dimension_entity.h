// A dimension as a DIMENSION entity of its type: its definition points in millimetres, the
// program's number with its prefix as its text near where the number stands, and the name of
// the block that draws it.
#pragma once

#include <string>

#include "shapes/drawing_scale.h"

class DL_Dxf;
class DxfStringWriter;
class TShape;
struct LayoutContext;

// Only lines (measured or free), circles, arcs and angles write an entity; for the other
// kinds the writer is only told that no dimension follows.
// Coordinates and lengths in true size at the drawing's scale.
void writeDimensionEntity(DL_Dxf& dxf, DxfStringWriter& out, const TShape& s,
                          const std::string& block, const LayoutContext& layout,
                          DrawingScale scale = {});
