// The command line of zelbanje-export: input and output files, what to render and how.
#pragma once

#include <string>
#include <vector>

#include "document/files/file_formats.h"

enum class InputKind { Drawing, Dimensioning };  // Drawing: .vor or .dxf, by contents

struct ExportOptions {
  std::string input;
  std::string output;  // empty when printing
  InputKind inputKind = InputKind::Drawing;
  FileFormatId outputFormat = FileFormatId::Dimensioning;  // of output; unused when printing
  bool print = false;                                      // the print job instead of a file
  int width = 1850;  // canvas pixels: the canvas image, and the value stored in a .zel
  bool sheet = false;
  char sheetSize = 0;  // '4' (--a4) or '5' (--a5); 0 keeps a .zel input's size, else A4
  bool withDimensions = true;
  std::string queue;  // empty: the default destination
  bool help = false;
  // Many drawings at once (--out-dir): every input converted into outDir, named after it.
  std::string outDir;  // empty: one INPUT and one OUTPUT
  std::vector<std::string> inputs;
  // The teacher's check (--check KEY): every input a pupil's dimensioning file compared with
  // the key's; outDir then receives a marked-up sheet per pupil and summary.csv.
  std::string checkKey;  // empty: no check
  bool json = false;     // the reports as one JSON array instead of text
};

// The input kind of the input's name and the output format of the output's extension;
// each returns an error message, empty on success.
std::string classifyInput(ExportOptions& options);
std::string classifyOutput(ExportOptions& options);

// Fills options from the arguments (without the program name); returns an error message,
// empty on success.
std::string parseExportOptions(const std::vector<std::string>& args, ExportOptions& options);

extern const char* const exportUsage;
