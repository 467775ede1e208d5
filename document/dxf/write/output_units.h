// DXF measures of what the program draws on a surface: points that fall between units
// (centres of arcs and dots), and texts written from the bottom of their cell in either
// face, placed by their baseline and cap height as a DXF text is.
#pragma once

#include <string>

#include "platform/surface.h"

inline constexpr char drawingTextStyle[] = "Standard";
inline constexpr char dimensionTextStyle[] = "Kote";

// Sheet units, unrounded, to DXF millimetres.
double dxfXBetween(double x);
double dxfYBetween(double y);

// A DXF text: its baseline insertion point in millimetres, its cap height in millimetres
// and its rotation in degrees.
struct DxfTextPlacement {
  double x = 0.0;
  double y = 0.0;
  double height = 0.0;
  double rotation = 0.0;
};

// A text written at (x, y) in sheet units, the bottom of its cell below the descenders,
// in the given font (face, height, escapement) as the drawing surface writes it.
DxfTextPlacement dxfTextFromCell(double x, double y, const Font& font);
// The advance of bytes written in the font as a DXF text shows them, and the height of
// their cell, in the units of the font's height.
struct DxfTextBox {
  double width = 0.0;
  double height = 0.0;
};
DxfTextBox dxfTextBox(const std::string& bytes, const Font& font);
// The face of dimension numbers.
bool isDimensionFace(const std::string& face);
// Width of a dimension number in the dimension face, in sheet units, for an em size.
double dimensionNumberWidth(const std::string& bytes, double em);
