// The main window: its children, the first layout that fixes the canvas scale, the close
// question and the handlers of the menu commands (the menus are built in main_window_menus.cpp).
#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QShowEvent>
#include <QStatusBar>
#include <cmath>
#include <sstream>

#include "app/about_dialog.h"
#include "app/canvas.h"
#include "app/check/audit_command.h"
#include "app/check/check_command.h"
#include "app/drawing_data_dialog.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/printing/print_commands.h"
#include "app/recent_files.h"
#include "app/recovery/autosave.h"
#include "app/remembered_views.h"
#include "app/resource_names.h"
#include "app/step_names.h"
#include "app/tool_palette.h"
#include "app/tools.h"
#include "app/undo_history.h"
#include "document/audit/proposal.h"
#include "document/date.h"
#include "document/drawing.h"
#include "document/drawing_snapshot.h"
#include "shapes/metrics.h"

TSorvelinWin::TSorvelinWin(TDrawing& drawing)
    : drawing_(drawing), fileCommands_(this, drawing, data, files) {
  setWindowTitle(QStringLiteral("Zelbanje"));
  const QString icon = resourcePath(QStringLiteral("icons"), QStringLiteral("_SorvelinIcon"));
  if (!icon.isEmpty()) setWindowIcon(QIcon(icon));
  createClientArea();
  createPalette();
  createMenus();
  data.drawingDate = todaysDate();
  printCommands_ = std::make_unique<PrintCommands>(this);
  keyCheck_ = std::make_unique<KeyCheck>(this, *canvas_, drawing_, *printCommands_, data, files);
  audit_ = std::make_unique<DimensioningAudit>(this, *canvas_, drawing_);
  createHistory();
  fileCommands_.setBeforeReport(
      [this](const QString& path, FileCommands::Opened how) { showOpened(path, how); });
  fileCommands_.setBeforeQuestion([this] { clearViewMarks(); });
}

void TSorvelinWin::createHistory() {
  history_ = std::make_unique<UndoHistory>([this] { return documentState(); },
                                           [this](const DocumentState& s) { restoreDocument(s); });
  connect(history_.get(), &UndoHistory::changed, this, [this] {
    showCaption();
    updateEditActions();
  });
  connect(history_.get(), &UndoHistory::drawingChanged, keyCheck_.get(), &KeyCheck::drawingChanged);
  connect(history_.get(), &UndoHistory::drawingChanged, audit_.get(),
          &DimensioningAudit::drawingChanged);
  connect(canvas_.get(), &TCanvas::toolHandled, this, &TSorvelinWin::recordGesture);
  connect(canvas_.get(), &TCanvas::toolMoved, this, &TSorvelinWin::updateToolHint);
  connect(canvas_.get(), &TCanvas::escapePressed, this, &TSorvelinWin::endGestures);
  updateEditActions();
}

TSorvelinWin::~TSorvelinWin() {
  autosave_.reset();  // it asks the history and the drawing
  history_.reset();   // its steps go before the state they reach into
  keyCheck_.reset();  // before the canvas that draws its findings
  audit_.reset();
  canvas_->selectTool(nullptr);  // the tools go with the palette, before the canvas
}

void TSorvelinWin::createClientArea() {
  client_ = new QWidget(this);
  // The application-workspace colour behind the two children.
  client_->setAutoFillBackground(true);
  client_->setBackgroundRole(QPalette::Dark);
  client_->installEventFilter(this);
  setCentralWidget(client_);
  canvas_ = std::make_unique<TCanvas>(client_, drawing_);
  canvas_->setSheetSizeSource([this] { return data.sheetSize; });
}

void TSorvelinWin::createPalette() {
  palette_ =
      std::make_unique<TToolPalette>(client_, makeTools(canvas_->toolContext()), startToolRow);
  // A gesture belongs to its tool: another tool starts afresh.
  connect(palette_.get(), &TToolPalette::toolSelected, this, &TSorvelinWin::endGestures);
  connect(palette_.get(), &TToolPalette::toolSelected, canvas_.get(), &TCanvas::selectTool);
  connect(palette_.get(), &TToolPalette::toolSelected, this, &TSorvelinWin::updateToolHint);
  canvas_->selectTool(palette_->selectedTool());
  hintLabel_ = new QLabel(this);
  hintLabel_->setObjectName(QStringLiteral("toolHint"));
  statusBar()->addWidget(hintLabel_, 1);
  updateToolHint();
}

// The window's close request, which asks first (closeEvent).
void TSorvelinWin::closeCommand() { close(); }

bool TSorvelinWin::canClose() {
  if (hasUnsavedChanges()) return mayDiscardDrawing();
  return showMessage(this, QMessageBox::Question, tr("Izhod iz programa ?"), QString(),
                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool TSorvelinWin::hasUnsavedChanges() const { return history_ && history_->hasChanges(); }

QString TSorvelinWin::drawingName() const {
  const QString title = fieldText(data.drawingTitle, sizeof data.drawingTitle);
  if (!title.isEmpty()) return title;
  if (!files.dimFileTitle.isEmpty()) return files.dimFileTitle;
  if (!files.drawingFileTitle.isEmpty()) return files.drawingFileTitle;
  return tr("brez imena");
}

bool TSorvelinWin::mayDiscardDrawing() {
  if (!hasUnsavedChanges()) return true;
  const QMessageBox::StandardButton answer = showMessage(
      this, QMessageBox::Question, tr("Shranim spremembe risbe »%1«?").arg(drawingName()),
      QStringLiteral("Zelbanje"), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  if (answer == QMessageBox::Save) return save();
  return answer == QMessageBox::Discard;
}

void TSorvelinWin::approveSessionEnd(bool approved) { closeApproved_ = approved; }

void TSorvelinWin::endSessionUnasked() {
  closeApproved_ = true;
  keepRecoveryCopy_ = true;
  if (autosave_) autosave_->flush();
}

void TSorvelinWin::enableRecovery(const QString& folder) {
  Autosave::Source source{[this] { return hasUnsavedChanges(); },
                          [this] {
                            std::ostringstream out;
                            drawing_.writeDimensioningBytes(
                                out, data, drawing_.layout.canvasScale.canvasPixelWidth);
                            return QByteArray::fromStdString(out.str());
                          },
                          [this] {
                            RecoveryInfo info;
                            info.target = files.dimFilePath;
                            info.targetStamp = fileCommands_.knownStamp(files.dimFilePath).text();
                            info.drawingFile = files.drawingFileTitle;
                            info.caption = caption_;
                            info.name = drawingName();
                            info.loadedCount = drawing_.loadedCount;
                            return info;
                          }};
  autosave_ = std::make_unique<Autosave>(folder, std::move(source));
  connect(history_.get(), &UndoHistory::changed, autosave_.get(), &Autosave::drawingChanged);
}

bool TSorvelinWin::recoverDrawing(const QString& copyPath, const RecoveryInfo& info) {
  endGestures();
  if (!fileCommands_.openRecoveryCopy(copyPath, info)) return false;
  showOpened(QString(), FileCommands::Opened::asDrawing);  // the whole drawing in view
  // Not marked saved: the caption says the changes are still to be saved.
  history_->record(stepName::recovery());
  // The old copy may go only once this program's own holds the drawing.
  if (autosave_) autosave_->flush();
  return true;
}

void TSorvelinWin::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    retranslate();
    return;
  }
  // Whoever sets the caption sets it without the mark; the window adds it.
  if (event->type() != QEvent::WindowTitleChange || showingCaption_) return;
  caption_ = windowTitle();
  showCaption();
}

void TSorvelinWin::showCaption() {
  const QString shown = hasUnsavedChanges() ? caption_ + u'*' : caption_;
  if (windowTitle() == shown) return;
  showingCaption_ = true;
  setWindowTitle(shown);
  showingCaption_ = false;
}

void TSorvelinWin::closeEvent(QCloseEvent* event) {
  if (!closeApproved_ && !canClose()) {
    event->ignore();
    return;
  }
  rememberView();
  event->accept();
  // Saved, or left unsaved by the user's choice; only an unasked end keeps the copy.
  if (autosave_ && !keepRecoveryCopy_) autosave_->discard();
}

void TSorvelinWin::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window has its full size now; only from here may a layout fix the scale.
  shown_ = true;
  layOut();
}

bool TSorvelinWin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) layOut();
  return QMainWindow::eventFilter(watched, event);
}

void TSorvelinWin::layOut() {
  const int w = client_->width();
  const int h = client_->height();
  palette_->setGeometry(4, 4, 32, 257);
  canvas_->setGeometry(40, 4, w - 44, h - 8);
  if (drawing_.layout.canvasScale.canvasPixelWidth != 0 || !shown_) return;
  // The canvas's outer width, border and scroll bar included, fixes the scale for the rest
  // of the run; the logical canvas below it holds the whole sheet.
  const int width = canvas_->width();
  drawing_.layout.fixCanvasScale(std::int16_t(width), std::int16_t(std::lround(1.35 * width)));
  canvas_->updateScrollRanges();
  canvas_->requestRepaint();
}

void TSorvelinWin::setCaptionToDrawingTitle() {
  setWindowTitle(fieldText(data.drawingTitle, sizeof data.drawingTitle));
}

void TSorvelinWin::leaveDrawing() {
  endGestures();
  rememberView();
}

void TSorvelinWin::rememberView() {
  if (!viewFile_.isEmpty()) RememberedViews::remember(viewFile_, canvas_->view());
}

// The new drawing shows, clean of the old one's marks, before its report: a dimensioning
// file as it was last shown, any other drawing whole.
void TSorvelinWin::clearViewMarks() {
  keyCheck_->drawingChanged();
  audit_->drawingChanged();
  canvas_->clearSnapMarker();
}

void TSorvelinWin::showOpened(const QString& path, FileCommands::Opened how) {
  canvas_->requestRepaint();  // the table was read aside and put in place whole
  clearViewMarks();
  viewFile_ =
      how == FileCommands::Opened::asDimensioning ? QFileInfo(path).absoluteFilePath() : QString();
  const std::optional<TCanvas::View> remembered =
      viewFile_.isEmpty() ? std::nullopt : RememberedViews::find(viewFile_);
  if (remembered)
    canvas_->setView(*remembered);
  else
    canvas_->showDrawing();
  updateToolHint();
}

void TSorvelinWin::openDrawing() {
  leaveDrawing();
  if (!mayDiscardDrawing()) return;
  recordOpenedFile(fileCommands_.openDrawing());
}

void TSorvelinWin::openDimensioning() {
  leaveDrawing();
  if (!mayDiscardDrawing()) return;
  recordOpened(fileCommands_.openDimensioning(), stepName::openDimensioning());
}

void TSorvelinWin::openNamedFile(const QString& path) {
  leaveDrawing();
  if (!mayDiscardDrawing()) return;
  const FileCommands::Opened opened = fileCommands_.openFile(path);
  // The save dialog then proposes its name beside it, as after choosing it in a dialog.
  if (opened != FileCommands::Opened::nothing) rememberDialogFolder(path);
  recordOpenedFile(opened);
}

void TSorvelinWin::recordOpenedFile(FileCommands::Opened opened) {
  recordOpened(opened != FileCommands::Opened::nothing,
               opened == FileCommands::Opened::asDimensioning ? stepName::openDimensioning()
                                                              : stepName::openDrawing());
}

void TSorvelinWin::openRecentFile(const QString& path) {
  const bool existed = QFileInfo::exists(path);
  openNamedFile(path);
  if (!existed) {
    RecentFiles::remove(path);
    fillRecentMenu();
  }
}

// An opened file is an undo step, what the file holds and a recent file.
void TSorvelinWin::recordOpened(bool opened, const QString& stepName) {
  if (!opened) return;
  keyCheck_->drawingChanged();  // even a file just like the drawing is another pupil's
  audit_->drawingChanged();
  history_->record(stepName);
  history_->markSaved();
  RecentFiles::add(files.fileName);
  fillRecentMenu();
}

bool TSorvelinWin::saveDimensioning() { return recordSaved(fileCommands_.saveDimensioning()); }

bool TSorvelinWin::save() { return recordSaved(fileCommands_.save()); }

bool TSorvelinWin::recordSaved(bool saved) {
  if (!saved) return false;
  viewFile_ = QFileInfo(files.fileName).absoluteFilePath();
  rememberView();
  history_->markSaved();
  RecentFiles::add(files.fileName);
  fillRecentMenu();
  return true;
}

void TSorvelinWin::saveCommand() { saveDimensioning(); }

void TSorvelinWin::saveInPlaceCommand() { save(); }

void TSorvelinWin::exportDxf() { fileCommands_.exportDxf(); }

DocumentState TSorvelinWin::documentState() const {
  return DocumentState{takeSnapshot(drawing_, data), caption_, files.drawingFileTitle,
                       files.dimFileTitle, files.dimFilePath};
}

void TSorvelinWin::restoreDocument(const DocumentState& state) {
  restoreSnapshot(state.snapshot, drawing_, data);
  files.drawingFileTitle = state.drawingFileTitle;
  files.dimFileTitle = state.dimFileTitle;
  files.dimFilePath = state.dimFilePath;
  fileCommands_.followDimensioningFile();
  caption_ = state.caption;
  canvas_->requestRepaint();
}

// Every tool's gesture under way ends: each takes its marker and rubber band off the
// canvas and forgets its first clicks. A drag changes the drawing as it goes, so one given
// up puts the drawing back as it was before the press, and the whole repaint that ends
// every drag takes its picture away.
void TSorvelinWin::endGestures() {
  const bool dragged = canvas_->dragActive();
  for (const auto& tool : palette_->tools()) tool->abandonGesture();
  if (canvas_->dragActive()) canvas_->endDrag();
  if (dragged) {
    history_->discardUnrecorded();
    canvas_->requestRepaint();
  }
  updateToolHint();
}

void TSorvelinWin::undo() {
  endGestures();
  history_->stack().undo();
  updateToolHint();
}

void TSorvelinWin::redo() {
  endGestures();
  history_->stack().redo();
  updateToolHint();
}

void TSorvelinWin::recordGesture(TTool* tool, Qt::MouseButton button) {
  // A drag changes the drawing as it goes; its step is taken at the release.
  if (tool != nullptr && !canvas_->dragActive()) history_->record(tool->stepName(button));
  updateToolHint();
}

void TSorvelinWin::updateEditActions() {
  const QUndoStack& stack = history_->stack();
  undoAction_->setEnabled(stack.canUndo());
  undoAction_->setText(stack.canUndo() ? tr("&Razveljavi: ") + stack.undoText()
                                       : tr("&Razveljavi"));
  redoAction_->setEnabled(stack.canRedo());
  redoAction_->setText(stack.canRedo() ? tr("&Uveljavi: ") + stack.redoText() : tr("&Uveljavi"));
}

TTool* TSorvelinWin::currentTool() const { return palette_ ? palette_->selectedTool() : nullptr; }

QString TSorvelinWin::toolHint() const { return hintLabel_ ? hintLabel_->text() : QString(); }

void TSorvelinWin::updateToolHint() {
  if (hintLabel_) hintLabel_->setText(currentTool() ? currentTool()->nextStepHint() : QString());
}

void TSorvelinWin::printDrawing() {
  printCommands_->printDrawing(drawing_, data, files.drawingFileTitle.toStdString());
}

void TSorvelinWin::choosePrinter() { printCommands_->choosePrinter(); }

void TSorvelinWin::showAbout() {
  TAboutDialog dialog(this);
  dialog.exec();
}

void TSorvelinWin::compareWithKey() { keyCheck_->compareWithKey(); }

void TSorvelinWin::auditDimensioning() { audit_->audit(); }

// The proposals are one undo step; what could not be added, or has no legible place for its
// number, is told.
void TSorvelinWin::proposeDimensionsCommand() {
  endGestures();
  const ProposalResult proposal = proposeDimensions(drawing_);
  if (proposal.added > 0) history_->record(stepName::proposedDimensions());
  canvas_->viewport()->update();
  if (proposal.notes.empty()) return;
  QString text = tr("Predlagane kote: %1.").arg(proposal.added);
  for (const std::string& note : proposal.notes) text += u'\n' + QString::fromStdString(note);
  showMessage(this, QMessageBox::Information, text, tr("Predlagaj kote"));
}

void TSorvelinWin::editDrawingData() {
  DrawingScale scale = drawing_.scale;
  TDrawingDataDialog dialog(this, data, scale);
  dialog.exec();
  drawing_.changeScale(scale);
  setCaptionToDrawingTitle();
  // Cancel keeps the texts but not a date already taken from its field.
  history_->record(stepName::drawingData());
  canvas_->viewport()->update();  // the outline follows the sheet size
}
