// The fixed parts of the DXF drawing: header variables, the tables (linetypes, layers,
// text and dimension styles, block records), the standard blocks, the frame of an
// anonymous block and the objects section with its dictionaries and layouts.
#pragma once

#include <string>
#include <vector>

#include "shapes/drawing_scale.h"

class DL_Dxf;
class DxfStringWriter;
struct LayoutContext;

inline constexpr char outlineLayer[] = "Obris";
inline constexpr char centreLineLayer[] = "Srednjice";
inline constexpr char hiddenLineLayer[] = "Skriti robovi";
inline constexpr char textLayer[] = "Besedila";
inline constexpr char dimensionLayerName[] = "Kote";
inline constexpr char frameLayer[] = "Okvir";

// The sheet's limits in true size and, away from 1:1, $DIMSCALE as the scale's reciprocal,
// so that readers take the dimension style's sizes as sheet sizes.
void writeHeaderSection(DL_Dxf& dxf, DxfStringWriter& out, DrawingScale scale = {});
// Returns the handles of the block records of blockNames, in order.
std::vector<unsigned long> writeTablesSection(DL_Dxf& dxf, DxfStringWriter& out,
                                              const std::vector<std::string>& blockNames,
                                              bool withFrameLayer, const LayoutContext& layout);
// Opens the blocks section with the model and paper space blocks.
void writeStandardBlocks(DL_Dxf& dxf, DxfStringWriter& out);
void beginAnonymousBlock(DxfStringWriter& out, const std::string& name, unsigned long record);
void endBlock(DxfStringWriter& out, unsigned long record);
void writeObjectsSection(DxfStringWriter& out);
