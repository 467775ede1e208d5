// Reading a recovery copy back exactly as it was written: every stored field as it is
// (the file reader would derive an angle's radius and angles again) and the count of
// figures that came from a file.
#pragma once

#include <QString>

class TDrawing;
struct DrawingData;

// False when the file is no dimensioning file (the drawing is then unchanged); a damaged
// copy gives what could be read.
bool readRecoveryCopy(const QString& path, int loadedCount, TDrawing& drawing, DrawingData& data);
