// The main window's menus: "&Risba" with its recent files, "&Urejanje", "Po&gled" with the
// zoom, the remembered snapping and the language, "&Podatki"; each item carries its command
// id and is worded again when the language changes.
#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QSettings>
#include <tuple>

#include "app/canvas.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "app/recent_files.h"

namespace {

// The untranslated text of a menu item, kept on it so that a change of language can word it
// again without making the item anew (other windows hold the items for their shortcuts).
constexpr char sourceTextProperty[] = "sourceText";

// The untranslated text is stored as a property because it is the key of every later translation:
// here at creation and again in retranslateActions, both through TSorvelinWin::tr. A new text must
// therefore be marked with QT_TR_NOOP inside a TSorvelinWin method, so that it is collected under
// the same translation context.
QAction* withSourceText(QAction* action, const char* text) {
  action->setProperty(sourceTextProperty, QByteArray(text));
  action->setText(TSorvelinWin::tr(text));
  return action;
}

QMenu* addMenuWithSourceText(QWidget* parent, const char* text) {
  // The parent given here is what owns the menu; addMenu below only inserts it and takes no
  // ownership.
  auto* menu = new QMenu(parent);
  withSourceText(menu->menuAction(), text);
  // The parent must be a menu bar or a menu: whatever is not a bar is cast to QMenu unchecked.
  if (auto* bar = qobject_cast<QMenuBar*>(parent))
    bar->addMenu(menu);
  else
    static_cast<QMenu*>(parent)->addMenu(menu);
  return menu;
}

// Walks the tree depth first. A submenu's title is itself an action in its parent's list, so it is
// worded first and then its items are visited.
void retranslateActions(const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    const QVariant source = action->property(sourceTextProperty);
    // An item without the property keeps its text: separators, the recent files, the languages'
    // own names, undo and redo.
    if (source.isValid()) action->setText(TSorvelinWin::tr(source.toByteArray().constData()));
    if (action->menu()) retranslateActions(action->menu()->actions());
  }
}

}  // namespace

// Needs canvas_ to exist already, since createViewMenu hands it the snapping state. The order of
// the calls is the order on the screen: Risba, Urejanje, Pogled, Podatki.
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
      QAction* action = withSourceText(menu->addAction(QString()), item.text);
      // The id stored here is how action(id) finds the item later.
      action->setData(item.id);
      action->setShortcuts(item.keys);
      connect(action, &QAction::triggered, this, item.handler);
    }
  };
  QMenu* drawingMenu = addMenuWithSourceText(menuBar(), QT_TR_NOOP("&Risba"));
  addItems(drawingMenu,
           {{cmOpenDrawing,
             QT_TR_NOOP("Odpri &risbo"),
             &TSorvelinWin::openDrawing,
             {QKeySequence(Qt::CTRL | Qt::Key_O)}},
            {cmOpenDimensioning,
             QT_TR_NOOP("&Odpri zelbanje"),
             &TSorvelinWin::openDimensioning,
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}},
            {cmSave,
             QT_TR_NOOP("S&hrani"),
             &TSorvelinWin::saveInPlaceCommand,
             {QKeySequence(Qt::CTRL | Qt::Key_S)}},
            {cmSaveDimensioning,
             QT_TR_NOOP("&Shrani zelbanje"),
             &TSorvelinWin::saveCommand,
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
            {cmExportDxf, QT_TR_NOOP("Izvozi v &DXF"), &TSorvelinWin::exportDxf, {}},
            {0, nullptr, nullptr, {}},
            {cmPrint,
             QT_TR_NOOP("&Tiskanje"),
             &TSorvelinWin::printDrawing,
             {QKeySequence(Qt::CTRL | Qt::Key_P)}},
            {cmChoosePrinter, QT_TR_NOOP("&Izbira tiskalnika"), &TSorvelinWin::choosePrinter, {}},
            {0, nullptr, nullptr, {}}});
  // Added between two addItems calls so that the submenu stands above the last separator and
  // "Konec". The submenu object stays; only its items are replaced when the list is filled again.
  recentMenu_ = addMenuWithSourceText(drawingMenu, QT_TR_NOOP("&Nedavne datoteke"));
  fillRecentMenu();
  addItems(drawingMenu, {{0, nullptr, nullptr, {}},
                         {cmQuit,
                          QT_TR_NOOP("&Konec"),
                          &TSorvelinWin::closeCommand,
                          {QKeySequence(Qt::CTRL | Qt::Key_Q)}}});
  createEditMenu();
  createViewMenu();
  addItems(
      addMenuWithSourceText(menuBar(), QT_TR_NOOP("&Podatki")),
      {{cmDrawingData, QT_TR_NOOP("O &risbi"), &TSorvelinWin::editDrawingData, {}},
       {cmCompareWithKey, QT_TR_NOOP("Primerjaj s &ključem …"), &TSorvelinWin::compareWithKey, {}},
       {cmAuditDimensioning,
        QT_TR_NOOP("Pre&veri kotiranje"),
        &TSorvelinWin::auditDimensioning,
        {QKeySequence(Qt::CTRL | Qt::Key_K)}},
       {cmProposeDimensions,
        QT_TR_NOOP("Predla&gaj kote"),
        &TSorvelinWin::proposeDimensionsCommand,
        {}},
       {0, nullptr, nullptr, {}},
       {cmAbout,
        QT_TR_NOOP("&O programu .."),
        &TSorvelinWin::showAbout,
        {QKeySequence(Qt::Key_F1)}}});
}

// Undo and redo start with an empty text and no source text, so retranslateActions passes over
// them; that is why retranslate calls updateEditActions as well. The two pointers are kept for
// this.
void TSorvelinWin::createEditMenu() {
  QMenu* menu = addMenuWithSourceText(menuBar(), QT_TR_NOOP("&Urejanje"));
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
  // Clearing also deletes the old items, which the menu owns, and their connections with them, so
  // the menu can be filled any number of times.
  recentMenu_->clear();
  const QStringList paths = RecentFiles::list();
  for (int i = 0; i < paths.size(); ++i) {
    QString shown = paths[i];
    // A single & would be taken as the mark of an access key, so "A&B" becomes "A&&B" and is shown
    // as "A&B".
    shown.replace(u'&', QStringLiteral("&&"));
    // The path is put in last, so a "%1" within a file name is not taken for a placeholder. The
    // first entry reads "&1 " and its path, with 1 as its access key.
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    // The handler needs the path as listed, without the doubled ampersands, and its own copy,
    // since the list is gone when the item is chosen.
    const QString path = paths[i];
    connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
  }
  recentMenu_->setEnabled(!paths.isEmpty());
}

namespace {

const QString snapSetting = QStringLiteral("view/snapToPoints");

// QSettings cannot be copied; returning the unnamed object directly is what makes this compile.
// Each call makes a new object on the same store.
QSettings viewSettings() {
  return QSettings(QStringLiteral("Zelbanje"), QStringLiteral("Zelbanje"));
}

}  // namespace

// Zoom and snapping: views of the drawing, not changes of it.
void TSorvelinWin::createViewMenu() {
  QMenu* menu = addMenuWithSourceText(menuBar(), QT_TR_NOOP("Po&gled"));
  const auto add = [this, menu](int id, const char* text, QList<QKeySequence> keys,
                                void (TCanvas::*zoom)()) {
    QAction* action = withSourceText(menu->addAction(QString()), text);
    action->setData(id);
    action->setShortcuts(keys);
    // The canvas is looked up through the window when the item is chosen, not captured when the
    // menu is built.
    connect(action, &QAction::triggered, this, [this, zoom] { (canvas_.get()->*zoom)(); });
  };
  add(cmZoomIn, QT_TR_NOOP("Po&večaj"),
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      &TCanvas::zoomIn);
  add(cmZoomOut, QT_TR_NOOP("Po&manjšaj"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
      &TCanvas::zoomOut);
  add(cmNaturalSize, QT_TR_NOOP("&Naravna velikost"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
      &TCanvas::zoomToNaturalSize);
  add(cmFitWidth, QT_TR_NOOP("Na š&irino"), {}, &TCanvas::zoomToWidth);
  add(cmWholeSheet, QT_TR_NOOP("Cel &list"), {}, &TCanvas::zoomToWholeSheet);
  add(cmShowDrawing, QT_TR_NOOP("Po&kaži risbo"), {QKeySequence(Qt::CTRL | Qt::Key_9)},
      &TCanvas::showDrawing);
  menu->addSeparator();
  QAction* snap = withSourceText(menu->addAction(QString()), QT_TR_NOOP("Lovi &točke"));
  snap->setData(cmSnapToPoints);
  snap->setCheckable(true);
  // Without a stored value snapping is on. The state is set before the toggled signal is
  // connected, so restoring it writes nothing back; for the same reason the canvas must be told
  // directly on the next line.
  snap->setChecked(viewSettings().value(snapSetting, true).toBool());
  canvas_->setSnapping(snap->isChecked());
  // The toggled signal also comes when code changes the check mark, so the canvas and the stored
  // setting follow that too.
  connect(snap, &QAction::toggled, this, [this](bool on) {
    canvas_->setSnapping(on);
    viewSettings().setValue(snapSetting, on);
  });
  menu->addSeparator();
  createLanguageMenu(menu);
}

// Each language by its own name, so whoever cannot read the other finds their own.
void TSorvelinWin::createLanguageMenu(QMenu* viewMenu) {
  QMenu* menu = addMenuWithSourceText(viewMenu, QT_TR_NOOP("&Jezik"));
  // An action group is exclusive by default: checking one language unchecks the other.
  auto* group = new QActionGroup(menu);
  for (const auto& [id, name, language] :
       {std::tuple{cmSlovenian, QStringLiteral("Slovenščina"), UiLanguage::Slovenian},
        std::tuple{cmEnglish, QStringLiteral("English"), UiLanguage::English}}) {
    QAction* item = menu->addAction(name);
    item->setData(int(id));
    item->setCheckable(true);
    item->setChecked(languageInUse() == language);
    group->addAction(item);
    // The id is copied into a capture of its own because a structured binding cannot be captured
    // directly in C++17.
    connect(item, &QAction::triggered, this, [this, id = int(id)] { chooseLanguage(id); });
  }
}

void TSorvelinWin::chooseLanguage(int id) {
  const UiLanguage chosen = id == cmEnglish ? UiLanguage::English : UiLanguage::Slovenian;
  // Choosing the language already checked still triggers its item; it ends here without storing
  // anything or showing the message.
  if (chosen == languageInUse()) return;
  rememberLanguage(chosen);
  // The window words itself again at the LanguageChange that follows.
  useLanguage(chosen);
  // The text is looked up after useLanguage, so the message appears in the language just chosen.
  showMessage(this, QMessageBox::Information,
              tr("Meniji, orodja in vrstica stanja so že v izbranem jeziku. Okna, ki so "
                 "odprta, in koraki, ki jih lahko razveljavite, ostanejo v prejšnjem jeziku "
                 "do naslednjega zagona programa."),
              tr("Jezik"));
}

// The actions are changed in place, so pointers to them, their shortcuts and their check marks
// stay valid.
void TSorvelinWin::retranslate() {
  retranslateActions(menuBar()->actions());
  updateEditActions();
  updateToolHint();
}

namespace {

// Searches depth first and returns the first match. A submenu's title is never returned, only
// searched below. An item without data, such as a recent file, reads as 0, so 0 is no usable id;
// the command ids start at 99.
QAction* findAction(const QList<QAction*>& actions, int id) {
  for (QAction* item : actions) {
    if (item->menu()) {
      if (QAction* found = findAction(item->menu()->actions(), id)) return found;
    } else if (item->data().toInt() == id && !item->isSeparator()) {
      return item;
    }
  }
  return nullptr;
}

}  // namespace

QAction* TSorvelinWin::action(int id) const { return findAction(menuBar()->actions(), id); }
