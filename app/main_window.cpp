// The main window: its children, the first layout that fixes the canvas scale, the close
// question and the handlers of the menu commands.
#include "document/drawing.h"

#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QShowEvent>

#include "app/about_dialog.h"
#include "app/canvas.h"
#include "app/drawing_data_dialog.h"
#include "app/message_box.h"
#include "app/printing/print_commands.h"
#include "app/resource_names.h"
#include "app/tool_palette.h"
#include "app/tools.h"
#include "document/date.h"
#include "shapes/metrics.h"

TSorvelinWin* mainWindow = nullptr;

TSorvelinWin::TSorvelinWin(TDrawing& drawing)
    : drawing_(drawing), fileCommands_(this, drawing, data, files) {
  setWindowTitle(QStringLiteral("Zelbanje"));
  const QString icon = resourcePath(QStringLiteral("icons"), QStringLiteral("_SorvelinIcon"));
  if (!icon.isEmpty()) setWindowIcon(QIcon(icon));
  createMenus();
  createClientArea();
  createPalette();
  data.drawingDate = todaysDate();
  printCommands_ = std::make_unique<PrintCommands>(this);
  mainWindow = this;
}

TSorvelinWin::~TSorvelinWin() {
  if (mainWindow == this) mainWindow = nullptr;
}

void TSorvelinWin::createClientArea() {
  client_ = new QWidget(this);
  // The application-workspace colour behind the two children.
  client_->setAutoFillBackground(true);
  client_->setBackgroundRole(QPalette::Dark);
  client_->installEventFilter(this);
  setCentralWidget(client_);
  canvas_ = std::make_unique<TCanvas>(client_, &currentTool, drawing_);
}

void TSorvelinWin::createPalette() {
  palette_ = std::make_unique<TToolPalette>(client_, &currentTool, makeTools(*canvas_));
  connect(palette_.get(), &TToolPalette::toolSelected, canvas_.get(), &TCanvas::updateCursor);
  canvas_->updateCursor();
}

void TSorvelinWin::createMenus() {
  struct Item {
    int id;  // 0: separator
    const char* text;
    void (TSorvelinWin::*handler)();
  };
  const auto addItems = [this](QMenu* menu, std::initializer_list<Item> items) {
    for (const Item& item : items) {
      if (item.id == 0) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(item.text));
      action->setData(item.id);
      connect(action, &QAction::triggered, this, item.handler);
    }
  };
  addItems(menuBar()->addMenu(QStringLiteral("&Risba")),
           {{cmOpenDrawing, "Odpri &risbo", &TSorvelinWin::openDrawing},
            {cmOpenDimensioning, "&Odpri zelbanje", &TSorvelinWin::openDimensioning},
            {cmSaveDimensioning, "&Shrani zelbanje", &TSorvelinWin::saveDimensioning},
            {0, nullptr, nullptr},
            {cmPrint, "&Tiskanje", &TSorvelinWin::printDrawing},
            {cmChoosePrinter, "&Izbira tiskalnika", &TSorvelinWin::choosePrinter},
            {0, nullptr, nullptr},
            {cmQuit, "&Konec", &TSorvelinWin::closeCommand}});
  addItems(menuBar()->addMenu(QStringLiteral("&Podatki")),
           {{cmDrawingData, "O &risbi", &TSorvelinWin::editDrawingData},
            {0, nullptr, nullptr},
            {cmAbout, "&O programu ..", &TSorvelinWin::showAbout}});
}

QAction* TSorvelinWin::action(int id) const {
  for (QAction* menu : menuBar()->actions())
    for (QAction* item : menu->menu()->actions())
      if (item->data().toInt() == id && !item->isSeparator()) return item;
  return nullptr;
}

// The window's close request, which asks first (closeEvent).
void TSorvelinWin::closeCommand() { close(); }

bool TSorvelinWin::canClose() {
  return showMessage(this, QMessageBox::Question, QStringLiteral("Izhod iz programa ?"), QString(),
                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void TSorvelinWin::approveSessionEnd(bool approved) { closeApproved_ = approved; }

void TSorvelinWin::closeEvent(QCloseEvent* event) {
  if (closeApproved_ || canClose())
    event->accept();
  else
    event->ignore();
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
  palette_->setGeometry(4, 4, 32, 225);
  canvas_->setGeometry(40, 4, w - 44, h - 8);
  if (canvasScale.canvasPixelWidth != 0 || !shown_) return;
  // The canvas's outer size, border included, fixes the scale for the rest of the run.
  fixCanvasScale(std::int16_t(canvas_->width()), std::int16_t(canvas_->height()));
  canvas_->requestRepaint();
}

void TSorvelinWin::setCaptionToDrawingTitle() {
  setWindowTitle(fieldText(data.drawingTitle, sizeof data.drawingTitle));
}

void TSorvelinWin::openDrawing() { fileCommands_.openDrawing(); }
void TSorvelinWin::openDimensioning() { fileCommands_.openDimensioning(); }
void TSorvelinWin::saveDimensioning() { fileCommands_.saveDimensioning(); }
void TSorvelinWin::openNamedFile(const QString& path) { fileCommands_.openFile(path); }

void TSorvelinWin::printDrawing() {
  printCommands_->printDrawing(drawing_, data, files.drawingFileTitle.toStdString());
}

void TSorvelinWin::choosePrinter() { printCommands_->choosePrinter(); }

void TSorvelinWin::showAbout() {
  TAboutDialog dialog(this);
  dialog.exec();
}

void TSorvelinWin::editDrawingData() {
  TDrawingDataDialog dialog(this, data);
  dialog.exec();
  setCaptionToDrawingTitle();
}
