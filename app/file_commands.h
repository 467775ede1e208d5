// The three file commands of the "&Risba" menu: open a drawing file, open a dimensioning
// file, save a dimensioning file; they move data between files, the drawing and the
// main window's drawing data, and set the window caption.
#pragma once

#include <QString>

class QWidget;
class TDrawing;
struct DrawingData;

// The file names the commands keep between calls.
struct FileNames {
  QString fileName;          // full path of the last file chosen in any of the choosers
  QString drawingFileTitle;  // name of the last drawing file chosen (names the print job)
  QString dimFileTitle;      // name of the last dimensioning file opened or saved
};

class FileCommands {
 public:
  // window owns the choosers and message boxes and gets the caption.
  FileCommands(QWidget* window, TDrawing& drawing, DrawingData& data, FileNames& names);

  void openDrawing();
  void openDimensioning();
  void saveDimensioning();
  // The file named on the command line: a dimensioning file (known by its identification)
  // as "&Odpri zelbanje" opens it, any other file as "Odpri risbo" does.
  void openFile(const QString& path);

 private:
  void showFileError();
  // What the open commands do once the chooser gave a path.
  void readDrawingFrom(const QString& chosen);
  void readDimensioningFrom(const QString& chosen);

  QWidget* window_;
  TDrawing& drawing_;
  DrawingData& data_;
  FileNames& names_;
};

// The ".zel" rule of saving: appended when the name after the last "/" has no full stop.
QString withDimensioningSuffix(const QString& path);
// The name part of a path: the text after its last "/".
QString fileTitleOf(const QString& path);
// A fixed-width code-page 1250 field as a QString (stops at the first zero or the width).
QString fieldText(const char* field, int width);
