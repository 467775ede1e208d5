// What zelbanje-export does with the options: read the input into the drawing, then write
// the dimensioning file, the DXF drawing, the sheet's PDF, the picture or the print job.
#pragma once

#include <string>
#include <string_view>

#include "document/drawing_data.h"
#include "export/export_options.h"

class TDrawing;

// Each returns an error message, empty on success.
// warning receives what the user is told about an opened drawing (in Slovenian), if anything.
std::string loadInput(const Conversion& options, TDrawing& drawing, DrawingData& data,
                      std::string& warning);
std::string writeOutput(const Conversion& options, TDrawing& drawing, const DrawingData& data);

// The bytes as the file path through the checked writer.
std::string writeOutputBytes(const std::string& path, AtLink atLink, std::string_view bytes);

// The canvas height that shows the whole sheet for a canvas width.
int canvasHeightFor(int width);

// The outputs drawn by Qt: the pictures and the print job. The programs that have Qt set
// them; without them writeOutput refuses those outputs.
using OutputWriter = std::string (*)(const Conversion&, TDrawing&, const DrawingData&);
void setPictureWriter(OutputWriter writer);
using QueuePrinter = OutputWriter;
void setQueuePrinter(QueuePrinter printer);
bool canPrint();
