// TSorvelinWin: the one main window with its menu, the tool palette, the canvas, the
// drawing data and the file names; it routes the menu commands and asks before the
// program ends.
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/file_commands.h"
#include "document/drawing_data.h"

class TTool;
class TToolPalette;
class TCanvas;
class TDrawing;
class PrintCommands;
class QAction;
class QLabel;
class QMenu;
class UndoHistory;
class KeyCheck;
class Autosave;
struct RecoveryInfo;
class DimensioningAudit;
struct DocumentState;

// Menu command ids, kept as the data of the menu's actions.
enum CommandId : int {
  cmQuit = 99,
  cmOpenDrawing = 100,
  cmPrint = 101,
  cmChoosePrinter = 102,
  cmOpenDimensioning = 103,
  cmSaveDimensioning = 104,
  cmExportDxf = 105,
  cmUndo = 106,
  cmRedo = 107,
  cmSave = 108,
  cmAbout = 200,
  cmDrawingData = 201,
  cmCompareWithKey = 202,
  cmAuditDimensioning = 203,
  cmProposeDimensions = 204,
  cmZoomIn = 300,
  cmZoomOut = 301,
  cmNaturalSize = 302,
  cmFitWidth = 303,
  cmWholeSheet = 304,
  cmSnapToPoints = 305,
  cmShowDrawing = 306,
  cmSlovenian = 307,
  cmEnglish = 308,
};

class TSorvelinWin : public QMainWindow {
  Q_OBJECT
 public:
  explicit TSorvelinWin(TDrawing& drawing);
  ~TSorvelinWin() override;

  // With unsaved changes asks whether to save them (and saves), else asks
  // "Izhod iz programa ?"; true when the program may end.
  bool canClose();
  // Asks about unsaved changes, if there are any; true when the drawing may be replaced.
  bool mayDiscardDrawing();
  // True when the drawing differs from the one last opened or saved.
  bool hasUnsavedChanges() const;
  // The name the unsaved-changes question gives the drawing.
  QString drawingName() const;
  // The session manager asked already: the close that follows asks no more.
  void approveSessionEnd(bool approved);
  // The session ends without leave to ask: the close asks nothing and keeps the recovery
  // copy of unsaved changes for the next start.
  void endSessionUnasked();

  // Keeps a recovery copy in folder while the drawing has unsaved changes.
  void enableRecovery(const QString& folder);
  Autosave* autosave() const { return autosave_.get(); }
  // Opens a recovery copy as an unsaved drawing; true when it was read.
  bool recoverDrawing(const QString& copyPath, const RecoveryInfo& info);

  void openDrawing();
  void openDimensioning();
  // True when the file was written: "Shrani zelbanje" asks for the name, "Shrani" writes
  // over the drawing's own dimensioning file when it may.
  bool saveDimensioning();
  bool save();
  void exportDxf();
  void openRecentFile(const QString& path);
  void undo();
  void redo();
  void printDrawing();
  void choosePrinter();
  void showAbout();
  void editDrawingData();
  void compareWithKey();
  void auditDimensioning();
  void proposeDimensionsCommand();
  // Opens the file named on the command line, by its contents (FileCommands::openFile).
  void openNamedFile(const QString& path);

  // The tool selected in the palette.
  TTool* currentTool() const;
  DrawingData data;  // the drawing data of the title block
  FileNames files;

  TToolPalette* palette() const { return palette_.get(); }
  TCanvas* canvas() const { return canvas_.get(); }
  // The menu action of a command id, or null.
  QAction* action(int id) const;
  UndoHistory& history() const { return *history_; }
  KeyCheck& keyCheck() const { return *keyCheck_; }
  DimensioningAudit& dimensioningAudit() const { return *audit_; }
  // The hint of the selected tool's next step, as the status bar shows it.
  QString toolHint() const;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createClientArea();
  void createPalette();
  void createMenus();
  void createViewMenu();
  void createLanguageMenu(QMenu* viewMenu);
  void chooseLanguage(int id);
  // The menus, the tool hint and the caption in the language now in use.
  void retranslate();
  void layOut();
  void setCaptionToDrawingTitle();
  void closeCommand();
  void saveCommand();
  void saveInPlaceCommand();
  bool recordSaved(bool saved);
  void createEditMenu();
  void fillRecentMenu();
  void createHistory();
  DocumentState documentState() const;
  void restoreDocument(const DocumentState& state);
  void endGestures();
  // Before another drawing replaces this one: its gestures end, its file's view is kept.
  void leaveDrawing();
  void rememberView();
  // The comparison's and the audit's marks and the snap marker off the canvas.
  void clearViewMarks();
  void showOpened(const QString& path, FileCommands::Opened how);
  void recordGesture(TTool* tool, Qt::MouseButton button);
  void recordOpened(bool opened, const QString& stepName);
  void recordOpenedFile(FileCommands::Opened opened);
  void showCaption();
  void updateEditActions();
  void updateToolHint();

  TDrawing& drawing_;
  QWidget* client_ = nullptr;  // central widget, owned by the window
  // The canvas outlives the palette: the tools draw on it and give their surfaces back.
  std::unique_ptr<TCanvas> canvas_;
  std::unique_ptr<TToolPalette> palette_;
  std::unique_ptr<PrintCommands> printCommands_;
  FileCommands fileCommands_;
  bool shown_ = false;
  bool closeApproved_ = false;  // the session manager already asked
  bool keepRecoveryCopy_ = false;
  std::unique_ptr<Autosave> autosave_;
  std::unique_ptr<UndoHistory> history_;
  // The findings of a comparison with a key, over the canvas until the drawing changes.
  std::unique_ptr<KeyCheck> keyCheck_;
  // The findings of "Preveri kotiranje", likewise.
  std::unique_ptr<DimensioningAudit> audit_;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QLabel* hintLabel_ = nullptr;
  QString caption_;              // the caption without the unsaved mark
  bool showingCaption_ = false;  // the window sets its own caption
  QString viewFile_;  // the dimensioning file whose view is remembered, absolute; or none
};
