// The file commands of the "&Risba" menu: open a drawing file, open a dimensioning file,
// save a dimensioning file, export a DXF drawing; they move data between files, the drawing
// and the main window's drawing data, and set the window caption.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "app/file_lock.h"
#include "app/file_stamp.h"

class QWidget;
class TDrawing;
struct DrawingData;
struct DimensioningReadResult;
struct RecoveryInfo;

// The file names the commands keep between calls.
struct FileNames {
  QString fileName;          // full path of the last file chosen in any of the choosers
  QString drawingFileTitle;  // name of the last drawing file chosen (names the print job)
  QString dimFileTitle;      // name of the last dimensioning file opened or saved
  // Full path of the dimensioning file the drawing on screen was opened from or saved to,
  // where "Shrani" writes; empty when it has none.
  QString dimFilePath;
  // Full path of the drawing file (.vor, .dxf) the drawing on screen was read from; empty
  // when it came from a dimensioning file or from nowhere.
  QString drawingFilePath;
};

class FileCommands {
 public:
  // window owns the choosers and message boxes and gets the caption.
  FileCommands(QWidget* window, TDrawing& drawing, DrawingData& data, FileNames& names);

  enum class Opened { nothing, asDrawing, asDimensioning };
  // Runs once the drawing holds a file's contents, before the user is told about the
  // opening: the window shows the new drawing behind the report.
  using Shown = std::function<void(const QString& path, Opened how)>;
  void setBeforeReport(Shown shown) { beforeReport_ = std::move(shown); }
  // Runs before a question about a file just read (its units), which belongs to the report:
  // the window takes the marks of its view off the drawing still on screen.
  void setBeforeQuestion(std::function<void()> clear) { beforeQuestion_ = std::move(clear); }
  // "Odpri risbo": the reader chosen by the file's contents (a dimensioning file as
  // "&Odpri zelbanje" opens it, a DXF drawing, a drawing file; a binary file refused).
  Opened openDrawing();
  // Each true when the drawing now holds the file's contents, or the file was written.
  bool openDimensioning();
  // "Shrani zelbanje": always asks for the name.
  bool saveDimensioning();
  // "Shrani": over the drawing's own dimensioning file without a question, unless it may
  // not be written there (then it says why and asks for another name); without one it
  // asks as saveDimensioning does.
  bool save();
  // The drawing with its dimensions as a DXF drawing for CAD programs.
  void exportDxf();
  // A file already named (on the command line, in the recent files), as "Odpri risbo"
  // opens the file it was given.
  Opened openFile(const QString& path);
  // A recovery copy with the names its text file gives; the drawing's dimensioning file,
  // if it had one, becomes where "Shrani" writes again.
  bool openRecoveryCopy(const QString& path, const RecoveryInfo& info);
  // After the drawing's dimensioning file changed without an opening (undo, redo): its
  // lock follows, without a word.
  void followDimensioningFile() { followDimensioningFile(false); }
  // The file as it was when read or last written here; a stamp of no file when unknown.
  FileStamp knownStamp(const QString& path) const { return stamps_.value(path); }
  const DrawingFileLock& lock() const { return lock_; }

 private:
  void showFileError(const QString& path);
  // Tells the user and is false when the path is no regular file.
  bool isOpenable(const QString& path);
  void showRefusedFile(const QString& path);
  void opened(const QString& path, Opened how);
  // What the open commands do once the chooser gave a path.
  Opened openByContents(const QString& path);
  // Whether target is the file the drawing on screen was read from or saved to.
  bool isOwnSource(const QString& target) const;
  bool openDimensioningAt(const QString& path);
  // The messages and the caption after a dimensioning file was read; true unless refused.
  bool tellDimensioning(const QString& path, const DimensioningReadResult& result);
  // Writes the drawing to target and makes it the drawing's dimensioning file.
  bool writeTo(const QString& target);
  // Why the drawing may not be written over its own file, or empty when it may.
  QString whyNotInPlace();
  // Why target may not be written because another window has it open, or empty.
  QString heldElsewhere(const QString& target);
  // The drawing's dimensioning file is path now, read (its stamp before the reading) or
  // written; tell: say when it is open in another window or cannot be locked.
  void tookDimensioningFile(const QString& path, const FileStamp& stamp);
  void followDimensioningFile(bool tell);
  // A table read aside becomes the drawing on screen, every field as it was read.
  void install(const TDrawing& table, const DrawingData& read);
  // Asked when target changed on disk since it was read or written here: true to replace
  // it; otherwise *instead holds what was done in its place (a save under another name).
  bool mayReplaceChanged(const QString& target, bool* instead);

  QWidget* window_;
  TDrawing& drawing_;
  DrawingData& data_;
  FileNames& names_;
  Shown beforeReport_;
  std::function<void()> beforeQuestion_;
  DrawingFileLock lock_;
  QHash<QString, FileStamp> stamps_;
};

// A message about a file: its name (not the path) on a line of its own above the text.
QString aboutFile(const QString& path, const QString& text);

// The name proposed for a DXF export: the last file's name with "-kote.dxf" for its
// extension, so that the export does not take the name of the DXF drawing it came from.
QString dxfNameFor(const FileNames& names);
// The ".zel" rule of saving: appended when the name after the last "/" has no full stop.
QString withDimensioningSuffix(const QString& path);
// The name the save dialog proposes: the dimensioning file's title, else the drawing file's
// title with ".zel" in place of its extension, else nothing.
QString proposedSaveName(const FileNames& names);
// The name part of a path: the text after its last "/".
QString fileTitleOf(const QString& path);
// A fixed-width code-page 1250 field as a QString (stops at the first zero or the width).
QString fieldText(const char* field, int width);
