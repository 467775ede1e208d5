// The main window's menus: "&Risba" with its recent files, "&Urejanje", "Po&gled" with the
// zoom and the remembered snapping, "&Podatki"; each item carries its command id.
#include <QAction>
#include <QMenuBar>
#include <QSettings>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/recent_files.h"

void TSorvelinWin::createMenus() {
  struct Item {
    int id;  // 0: separator
    const char* text;
    void (TSorvelinWin::*handler)();
    QList<QKeySequence> keys;
  };
  const auto addItems = [this](QMenu* menu, std::initializer_list<Item> items) {
    for (const Item& item : items) {
      if (item.id == 0) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(item.text));
      action->setData(item.id);
      action->setShortcuts(item.keys);
      connect(action, &QAction::triggered, this, item.handler);
    }
  };
  QMenu* drawingMenu = menuBar()->addMenu(QStringLiteral("&Risba"));
  addItems(
      drawingMenu,
      {{cmOpenDrawing,
        "Odpri &risbo",
        &TSorvelinWin::openDrawing,
        {QKeySequence(Qt::CTRL | Qt::Key_O)}},
       {cmOpenDimensioning,
        "&Odpri zelbanje",
        &TSorvelinWin::openDimensioning,
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}},
       {cmSave, "S&hrani", &TSorvelinWin::saveInPlaceCommand, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
       {cmSaveDimensioning,
        "&Shrani zelbanje",
        &TSorvelinWin::saveCommand,
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
       {cmExportDxf, "Izvozi v &DXF", &TSorvelinWin::exportDxf, {}},
       {0, nullptr, nullptr, {}},
       {cmPrint, "&Tiskanje", &TSorvelinWin::printDrawing, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
       {cmChoosePrinter, "&Izbira tiskalnika", &TSorvelinWin::choosePrinter, {}},
       {0, nullptr, nullptr, {}}});
  recentMenu_ = drawingMenu->addMenu(QStringLiteral("&Nedavne datoteke"));
  fillRecentMenu();
  addItems(drawingMenu,
           {{0, nullptr, nullptr, {}},
            {cmQuit, "&Konec", &TSorvelinWin::closeCommand, {QKeySequence(Qt::CTRL | Qt::Key_Q)}}});
  createEditMenu();
  createViewMenu();
  addItems(menuBar()->addMenu(QStringLiteral("&Podatki")),
           {{cmDrawingData, "O &risbi", &TSorvelinWin::editDrawingData, {}},
            {cmCompareWithKey, "Primerjaj s &ključem …", &TSorvelinWin::compareWithKey, {}},
            {cmAuditDimensioning,
             "Pre&veri kotiranje",
             &TSorvelinWin::auditDimensioning,
             {QKeySequence(Qt::CTRL | Qt::Key_K)}},
            {cmProposeDimensions, "Predla&gaj kote", &TSorvelinWin::proposeDimensionsCommand, {}},
            {0, nullptr, nullptr, {}},
            {cmAbout, "&O programu ..", &TSorvelinWin::showAbout, {QKeySequence(Qt::Key_F1)}}});
}

void TSorvelinWin::createEditMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Urejanje"));
  undoAction_ = menu->addAction(QString());
  undoAction_->setData(int(cmUndo));
  undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(undoAction_, &QAction::triggered, this, &TSorvelinWin::undo);
  redoAction_ = menu->addAction(QString());
  redoAction_->setData(int(cmRedo));
  redoAction_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(redoAction_, &QAction::triggered, this, &TSorvelinWin::redo);
}

void TSorvelinWin::fillRecentMenu() {
  recentMenu_->clear();
  const QStringList paths = RecentFiles::list();
  for (int i = 0; i < paths.size(); ++i) {
    QString shown = paths[i];
    shown.replace(u'&', QStringLiteral("&&"));
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    const QString path = paths[i];
    connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
  }
  recentMenu_->setEnabled(!paths.isEmpty());
}

namespace {

const QString snapSetting = QStringLiteral("view/snapToPoints");

QSettings viewSettings() {
  return QSettings(QStringLiteral("Zelbanje"), QStringLiteral("Zelbanje"));
}

}  // namespace

// Zoom and snapping: views of the drawing, not changes of it.
void TSorvelinWin::createViewMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("Po&gled"));
  const auto add = [this, menu](int id, const char* text, QList<QKeySequence> keys,
                                void (TCanvas::*zoom)()) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setData(id);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, zoom] { (canvas_.get()->*zoom)(); });
  };
  add(cmZoomIn, "Po&večaj",
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      &TCanvas::zoomIn);
  add(cmZoomOut, "Po&manjšaj", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TCanvas::zoomOut);
  add(cmNaturalSize, "&Naravna velikost", {QKeySequence(Qt::CTRL | Qt::Key_0)},
      &TCanvas::zoomToNaturalSize);
  add(cmFitWidth, "Na š&irino", {}, &TCanvas::zoomToWidth);
  add(cmWholeSheet, "Cel &list", {}, &TCanvas::zoomToWholeSheet);
  add(cmShowDrawing, "Po&kaži risbo", {QKeySequence(Qt::CTRL | Qt::Key_9)}, &TCanvas::showDrawing);
  menu->addSeparator();
  QAction* snap = menu->addAction(QString::fromUtf8("Lovi &točke"));
  snap->setData(cmSnapToPoints);
  snap->setCheckable(true);
  snap->setChecked(viewSettings().value(snapSetting, true).toBool());
  canvas_->setSnapping(snap->isChecked());
  connect(snap, &QAction::toggled, this, [this](bool on) {
    canvas_->setSnapping(on);
    viewSettings().setValue(snapSetting, on);
  });
}

QAction* TSorvelinWin::action(int id) const {
  for (QAction* menu : menuBar()->actions())
    for (QAction* item : menu->menu()->actions())
      if (item->data().toInt() == id && !item->isSeparator()) return item;
  return nullptr;
}
