// The command line of zelbanje-export: input and output files, what to render and how.
#pragma once

#include <string>
#include <vector>

enum class InputKind { Drawing, Dimensioning };  // Drawing: .vor or .dxf, by contents
enum class OutputKind { Dimensioning, Png, Svg, Pdf, Dxf, Printer };

struct ExportOptions {
  std::string input;
  std::string output;  // empty when printing
  InputKind inputKind = InputKind::Drawing;
  OutputKind outputKind = OutputKind::Dimensioning;
  int width = 1850;  // canvas pixels: the canvas image, and the value stored in a .zel
  bool sheet = false;
  char sheetSize = 0;  // '4' (--a4) or '5' (--a5); 0 keeps a .zel input's size, else A4
  bool withDimensions = true;
  std::string queue;  // empty: the default destination
  bool help = false;
};

// Fills options from the arguments (without the program name); returns an error message,
// empty on success.
std::string parseExportOptions(const std::vector<std::string>& args, ExportOptions& options);

extern const char* const exportUsage;
