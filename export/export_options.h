// The command line of zelbanje-export: one command per mode (a single conversion, a batch,
// the teacher's check), each with the options of its own.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/drawing_data.h"
#include "document/files/file_formats.h"
#include "platform/file_writer.h"
#include "shapes/drawing_scale.h"

enum class InputKind { Drawing, Dimensioning };  // Drawing: .vor or .dxf, by contents

// One input converted into one output: a single run's command, and each input of a batch.
struct Conversion {
  std::string input;
  std::string output;  // empty when printing
  InputKind inputKind = InputKind::Drawing;
  FileFormatId outputFormat = FileFormatId::Dimensioning;  // of output; unused when printing
  bool print = false;                                      // the print job instead of a file
  std::string queue;                                       // empty: the default destination
  int width = 1850;  // canvas pixels: the canvas image, and the value stored in a .zel
  bool sheet = false;
  std::optional<SheetSize> sheetSize;  // --a4 or --a5; none keeps a .zel input's size, else A4
  bool withDimensions = true;
  // A DXF drawing's scale and unit (a $INSUNITS code) instead of the ones the file asks for.
  std::optional<DrawingScale> scale;
  std::optional<int> insunits;
  AtLink atOutputLink = AtLink::Follow;  // Replace for the files a batch names in its folder
};

// --out-dir: every input converted into outDir, named after it, as `each` says.
struct BatchCommand {
  Conversion each;  // everything but the input and the output
  std::string outDir;
  std::vector<std::string> inputs;
  int jobs = 0;  // worker processes (--jobs); 0: one per processor
};

// --check KEY: every pupil's dimensioning file compared with the key's; outDir, when given,
// receives a marked-up sheet per pupil and summary.csv.
struct CheckCommand {
  std::string key;
  std::vector<std::string> pupils;
  bool json = false;  // the reports as one JSON array instead of text
  std::string outDir;
  int width = 1850;
  std::optional<SheetSize> sheetSize;  // of the marked-up sheets
  int jobs = 0;                        // worker processes drawing them; 0: one per processor
};

// --audit: each file's dimensioning checked against the rules of dimensioning, without a key.
struct AuditCommand {
  std::vector<std::string> files;  // drawings (.vor, .dxf) or dimensioning files (.zel)
  bool json = false;               // the reports as one JSON array instead of text
};

// --propose IN OUT.zel: IN with the dimensions it lacks added, written as a dimensioning file.
struct ProposeCommand {
  Conversion conversion;  // the input and the .zel output
};

// --thumbnail SIZE: the canvas picture of INPUT, with its dimensions, fitted in SIZE x SIZE
// pixels on white, written to OUTPUT as a PNG whatever its name (file managers pick the name).
struct ThumbnailCommand {
  int size = 128;
  std::string input;
  std::string output;
  InputKind inputKind = InputKind::Drawing;
};

struct HelpCommand {};

using ExportCommand = std::variant<HelpCommand, Conversion, BatchCommand, CheckCommand,
                                   AuditCommand, ProposeCommand, ThumbnailCommand>;

// The input kind of the input's name and the output format of the output's extension;
// each returns an error message, empty on success.
std::string classifyInput(Conversion& conversion);
std::string classifyOutput(Conversion& conversion);

// The command of the arguments (without the program name); returns an error message, empty
// on success.
std::string parseExportCommand(const std::vector<std::string>& args, ExportCommand& command);

// The text of --help, in the chosen language.
std::string exportUsage();
