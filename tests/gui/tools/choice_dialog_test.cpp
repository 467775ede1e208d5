// The real choice dialog answered with real key presses and mouse clicks, its buttons and
// pictures, and where it opens relative to the click on the canvas.
#include "app/choice_dialog.h"

#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Runs the dialog modally and acts on it once it is shown; the value it closed with.
int answer(TChoiceDialog& dialog, const std::function<void(TChoiceDialog&)>& act) {
  // The timer is armed before choose() blocks and fires from the event loop that runs inside it. A
  // dialog that is not visible is left alone. The action is copied into the lambda, while the
  // dialog, held by reference, is also the timer's context, so the callback is dropped if the
  // dialog is destroyed first.
  QTimer::singleShot(0, &dialog, [&dialog, act] {
    if (dialog.isVisible()) act(dialog);
  });
  return dialog.choose();
}

QList<QPushButton*> buttonsLeftToRight(const TChoiceDialog& dialog) {
  QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
  // findChildren returns the buttons in child order, which says nothing about the layout, so they
  // are sorted by x before their ids are counted from the left.
  std::sort(buttons.begin(), buttons.end(),
            [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  return buttons;
}

}  // namespace

class ChoiceDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();
  void buttons_data();
  void buttons();
  void clickOnEachButton_data();
  void clickOnEachButton();
  void keys_data();
  void keys();
  void closingTheWindowGivesTwo();
  void placedByTheClick_data();
  void placedByTheClick();
  void keptOnTheScreen();

 private:
  // A main window with the canvas inside it, as the program lays them out: the canvas has
  // a one-pixel border, and clicks count from its client area inside it.
  std::unique_ptr<QWidget> window;
  QFrame* canvas = nullptr;
};

void ChoiceDialogTest::init() {
  window = std::make_unique<QWidget>();
  // setGeometry places the client area without the window frame, so the canvas put at (40, 4)
  // below lands at (60 + 40, 50 + 4) = (100, 54) on the screen, which placedByTheClick relies on.
  window->setGeometry(60, 50, 700, 500);
  canvas = new QFrame(window.get());
  canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
  canvas->setLineWidth(1);
  canvas->setGeometry(40, 4, 600, 400);
  window->show();
  // Screen positions are dependable once the window is exposed. A failure here makes Qt Test skip
  // the test function.
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void ChoiceDialogTest::cleanup() {
  // This deletes the canvas too, as a child of the window; the plain pointer is then cleared so
  // that it does not dangle.
  window.reset();
  canvas = nullptr;
}

void ChoiceDialogTest::buttons_data() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<int>("firstId");
  QTest::newRow("CHOOSEARROW") << "CHOOSEARROW" << 50;
  QTest::newRow("CHOOSELINEUP") << "CHOOSELINEUP" << 53;
}

void ChoiceDialogTest::buttons() {
  QFETCH(QString, resource);
  QFETCH(int, firstId);
  TChoiceDialog dialog(window.get(), resource.toLatin1().constData(), canvas, 10, 10);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("IZBERI"));
  QVERIFY(dialog.windowFlags() & Qt::CustomizeWindowHint);
  QVERIFY(dialog.windowFlags() & Qt::WindowTitleHint);
  QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
  QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
  const QList<QPushButton*> buttons = buttonsLeftToRight(dialog);
  QCOMPARE(buttons.size(), 3);
  // Ids run on from firstId by position: for CHOOSELINEUP the buttons are 53, 54 and 55 from left
  // to right. The leftmost is the default, which is why Enter gives 1 in keys().
  for (int k = 0; k < 3; ++k) {
    QCOMPARE(buttons[k]->objectName(), QStringLiteral("button%1").arg(firstId + k));
    QCOMPARE(buttons[k]->iconSize(), QSize(63, 39));
    QVERIFY(!buttons[k]->icon().isNull());
    QCOMPARE(buttons[k]->isDefault(), k == 0);
  }
}

// The value is the button's place counted from 1, not its id: button 55 of CHOOSELINEUP gives 55 -
// 53 + 1 = 3.
void ChoiceDialogTest::clickOnEachButton_data() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<int>("id");
  QTest::addColumn<int>("value");
  QTest::newRow("50 inside arrow") << "CHOOSEARROW" << 50 << 1;
  QTest::newRow("51 outside arrow") << "CHOOSEARROW" << 51 << 2;
  QTest::newRow("52 dot") << "CHOOSEARROW" << 52 << 3;
  QTest::newRow("53 horizontal") << "CHOOSELINEUP" << 53 << 1;
  QTest::newRow("54 vertical") << "CHOOSELINEUP" << 54 << 2;
  QTest::newRow("55 aligned") << "CHOOSELINEUP" << 55 << 3;
}

void ChoiceDialogTest::clickOnEachButton() {
  QFETCH(QString, resource);
  QFETCH(int, id);
  QFETCH(int, value);
  TChoiceDialog dialog(window.get(), resource.toLatin1().constData(), canvas, 200, 100);
  const int result = answer(dialog, [id](TChoiceDialog& d) {
    auto* button = d.findChild<QPushButton*>(QStringLiteral("button%1").arg(id));
    if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
  });
  QCOMPARE(result, value);
  QVERIFY(!dialog.isVisible());
}

// Escape gives 2 for both resources, the same value as a click on the middle button, so a caller
// cannot tell the two apart.
void ChoiceDialogTest::keys_data() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("value");
  QTest::newRow("Escape on the arrows: outside arrow") << "CHOOSEARROW" << int(Qt::Key_Escape) << 2;
  QTest::newRow("Escape on the line-up: vertical") << "CHOOSELINEUP" << int(Qt::Key_Escape) << 2;
  QTest::newRow("Enter: the default, first button") << "CHOOSEARROW" << int(Qt::Key_Return) << 1;
}

void ChoiceDialogTest::keys() {
  QFETCH(QString, resource);
  QFETCH(int, key);
  QFETCH(int, value);
  TChoiceDialog dialog(window.get(), resource.toLatin1().constData(), canvas, 200, 100);
  const int result = answer(dialog, [key](TChoiceDialog& d) { QTest::keyClick(&d, Qt::Key(key)); });
  QCOMPARE(result, value);
}

void ChoiceDialogTest::closingTheWindowGivesTwo() {
  TChoiceDialog dialog(window.get(), "CHOOSELINEUP", canvas, 200, 100);
  QCOMPARE(int(answer(dialog, [](TChoiceDialog& d) { d.close(); })), 2);
}

void ChoiceDialogTest::placedByTheClick_data() {
  QTest::addColumn<QPoint>("click");
  QTest::addColumn<bool>("rightHalf");
  QTest::addColumn<bool>("lowerHalf");
  // The canvas is 600 x 400: its halves split at 300 and 200; a click on the middle is in
  // the left and upper halves.
  QTest::newRow("upper left") << QPoint(100, 50) << false << false;
  QTest::newRow("upper right") << QPoint(450, 50) << true << false;
  QTest::newRow("lower left") << QPoint(100, 300) << false << true;
  QTest::newRow("lower right") << QPoint(450, 300) << true << true;
  QTest::newRow("on the middle") << QPoint(300, 200) << false << false;
}

void ChoiceDialogTest::placedByTheClick() {
  QFETCH(QPoint, click);
  QFETCH(bool, rightHalf);
  QFETCH(bool, lowerHalf);
  TChoiceDialog dialog(window.get(), "CHOOSEARROW", canvas, click.x(), click.y());
  QPoint shownAt;
  QSize shownSize;
  // The geometry is read while the dialog is up, because its frame size is known once it is shown;
  // done(1) then ends choose().
  answer(dialog, [&](TChoiceDialog& d) {
    shownAt = d.frameGeometry().topLeft();
    shownSize = d.frameGeometry().size();
    d.done(1);
  });
  const int w = shownSize.width();
  const int h = shownSize.height();
  QVERIFY(w > 0 && h > 0);
  // The canvas sits at (100, 54) on the screen, its client area one pixel further in: the
  // click counts from there.
  QCOMPARE(canvas->mapToGlobal(QPoint(0, 0)), QPoint(100, 54));
  QCOMPARE(canvas->contentsRect().topLeft(), QPoint(1, 1));
  // Past a middle line the dialog is shifted back by half its size; otherwise it keeps the click's
  // x, or opens one full height below the click. With w 240 and h 100, a click at (450, 50) gives
  // (101 + 450 - 120, 55 + 50 + 100) = (431, 205).
  const QPoint expected =
      QPoint(101, 55) + click + QPoint(rightHalf ? -(w / 2) : 0, lowerHalf ? -(h / 2) : h);
  QCOMPARE(shownAt, expected);
}

void ChoiceDialogTest::keptOnTheScreen() {
  const QRect area = canvas->screen()->availableGeometry();
  // A canvas reaching past the screen's bottom right corner, clicked near its own bottom right.
  window->setGeometry(area.right() - 300, area.bottom() - 200, 700, 500);
  // The canvas client area starts at (right - 259, bottom - 195), so this click lies 331 pixels
  // right of the screen area's corner and 195 below it. Placed by the click alone, the dialog
  // would reach off the screen.
  TChoiceDialog dialog(window.get(), "CHOOSEARROW", canvas, 590, 390);
  QRect shown;
  answer(dialog, [&](TChoiceDialog& d) {
    shown = d.frameGeometry();
    d.done(3);
  });
  QVERIFY(!shown.isEmpty());
  QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("shown at %1,%2 %3x%4")
                                                .arg(shown.x())
                                                .arg(shown.y())
                                                .arg(shown.width())
                                                .arg(shown.height())));
  // The dialog is moved back just as far as needed: its edges meet those of the area, with no gap
  // left.
  QCOMPARE(shown.right(), area.right());
  QCOMPARE(shown.bottom(), area.bottom());
}

QTEST_MAIN(ChoiceDialogTest)
#include "choice_dialog_test.moc"
