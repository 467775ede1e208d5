// A dimension as a DIMENSION entity of its type: its definition points in millimetres, the
// program's number with its prefix as its text near where the number stands, and the name of
// the block that draws it.
#pragma once

#include <string>

#include "shapes/shape_kind.h"

class DL_Dxf;
class DxfStringWriter;
class TShape;

// Only lines (measured or free), circles, arcs and angles carry dimensions.
bool carriesDimension(ShapeKind kind);
void writeDimensionEntity(DL_Dxf& dxf, DxfStringWriter& out, ShapeKind kind, const TShape& s,
                          const std::string& block);
