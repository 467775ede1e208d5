// The two menu commands of the real main window: "&Izbira tiskalnika" with its choice
// dialog (choose, "Nastavi" with the settings dialog, Cancel putting the printer back) and
// "&Tiskanje" on the file printer through the real save dialog.
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/printing/library/printer.h"
#include "platform/cp1250.h"
#include "print_test_support.h"

namespace {

// The printer choice as the user meets it: the printing library's dialog, known by its name
// and its controls' names.
struct PrinterChoice {
  QDialog* dialog;

  QString windowTitle() const { return dialog->windowTitle(); }
  bool isVisible() const { return dialog->isVisible(); }
  QComboBox* printerList() const { return control<QComboBox>(100); }
  QPushButton* okButton() const { return control<QPushButton>(1); }
  QPushButton* cancelButton() const { return control<QPushButton>(2); }
  QPushButton* setupButton() const { return control<QPushButton>(101); }
  bool complete() const { return printerList() && okButton() && cancelButton() && setupButton(); }

 private:
  template <class T>
  T* control(int id) const {
    return dialog->findChild<T*>(QStringLiteral("control%1").arg(id));
  }
};

// Opens the choice through the menu and runs inspect on it while it is up; inspect closes it.
void withPrinterChoice(TSorvelinWin& window, const std::function<void(PrinterChoice*)>& inspect) {
  bool seen = false;
  whenModal<QDialog>([&](QDialog* d) {
    PrinterChoice choice{d};
    if (d->objectName() != "PrinterSetup" || !choice.complete()) {
      ADD_FAILURE() << "not the printer choice with its controls: "
                    << d->objectName().toStdString();
      d->reject();
      return;
    }
    seen = true;
    inspect(&choice);
  });
  window.action(cmChoosePrinter)->trigger();
  EXPECT_TRUE(seen);
}

QString chosenLabel(TSorvelinWin& window) {
  QString label;
  withPrinterChoice(window, [&](PrinterChoice* d) {
    label = d->printerList()->currentText();
    d->cancelButton()->click();
  });
  return label;
}

int indexOf(QComboBox* list, const QString& text) { return list->findText(text, Qt::MatchExactly); }

class PrintGui : public testing::Test {
 protected:
  void SetUp() override { loadFixtureDrawing(drawing); }

  TDrawing drawing;
};

}  // namespace

TEST_F(PrintGui, ChoiceListsPrintersAndCancelPutsThePrinterBack) {
  REQUIRE_PRINT_SERVER();
  TSorvelinWin window(drawing);
  const QString queueLabel = TPrinter::defaultPrinter().label();
  QStringList expected;
  for (const PrinterEntry& e : TPrinter::installedPrinters()) expected << e.label();

  // The dialog as it opens: caption, label, every printer, the current one selected.
  withPrinterChoice(window, [&](PrinterChoice* d) {
    EXPECT_EQ(d->windowTitle(), "Izberi tiskalnik");
    auto* label = d->dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "&Tiskalnik in izhod");
    EXPECT_EQ(label->buddy(), d->printerList());
    QStringList items;
    for (int i = 0; i < d->printerList()->count(); ++i) items << d->printerList()->itemText(i);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(d->printerList()->currentText(), queueLabel);
    EXPECT_EQ(d->setupButton()->text(), "Nastavi");
    d->cancelButton()->click();
  });

  // "Nastavi" takes the file printer at once and opens its settings; Cancel afterwards puts
  // the queue back.
  bool settingsSeen = false;
  withPrinterChoice(window, [&](PrinterChoice* d) {
    d->printerList()->setCurrentIndex(indexOf(d->printerList(), "PDF v datoteko"));
    whenModal<QPageSetupDialog>([&](QPageSetupDialog* settings) {
      settingsSeen = settings->parentWidget() == d->dialog;
      settings->accept();
    });
    d->setupButton()->click();
    EXPECT_TRUE(d->isVisible()) << "Nastavi keeps the choice open";
    d->cancelButton()->click();
  });
  EXPECT_TRUE(settingsSeen);
  EXPECT_EQ(chosenLabel(window), queueLabel);

  // OK takes the selection.
  withPrinterChoice(window, [&](PrinterChoice* d) {
    d->printerList()->setCurrentIndex(indexOf(d->printerList(), "PDF v datoteko"));
    d->okButton()->click();
  });
  EXPECT_EQ(chosenLabel(window), "PDF v datoteko");
}

// Without a print server the choice opens on the file printer, its only entry.
TEST_F(PrintGui, ChoiceWithoutAPrintServerShowsTheFilePrinter) {
  NoPrintServer none;
  TSorvelinWin window(drawing);
  withPrinterChoice(window, [&](PrinterChoice* d) {
    EXPECT_EQ(d->printerList()->count(), 1);
    EXPECT_EQ(d->printerList()->currentIndex(), 0);
    EXPECT_EQ(d->printerList()->currentText(), "PDF v datoteko");
    EXPECT_EQ(d->okButton()->text(), "V redu");
    EXPECT_EQ(d->cancelButton()->text(), "Prekliči");
    d->cancelButton()->click();
  });
  EXPECT_EQ(chosenLabel(window), "PDF v datoteko");
}

TEST_F(PrintGui, PrintOnTheFilePrinterAsksForTheFileAndWritesThePdf) {
  REQUIRE_PRINT_SERVER();  // the choice lists the server's queues
  QTemporaryDir dir;
  const QString replaced = dir.filePath("sheet.pdf");
  {
    QFile old(replaced);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  TSorvelinWin window(drawing);
  window.data = fixtureData("Ščitnik žage v PDF");
  window.files.drawingFileTitle = "VAJA1.VOR";
  withPrinterChoice(window, [&](PrinterChoice* d) {
    d->printerList()->setCurrentIndex(indexOf(d->printerList(), "PDF v datoteko"));
    d->okButton()->click();
  });

  // The real save dialog: a PDF filter and suffix; the name typed without its suffix gets
  // it, and replacing the existing file is confirmed.
  QString filter, suffix;
  bool asked = false;
  whenModal<QFileDialog>([&](QFileDialog* files) {
    filter = files->nameFilters().join(';');
    suffix = files->defaultSuffix();
    files->setDirectory(dir.path());
    auto* name = files->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText("sheet");
    whenModal<QMessageBox>([&](QMessageBox* question) {
      asked = true;
      question->button(QMessageBox::Yes)->click();
    });
    QTest::keyClick(name, Qt::Key_Return);
  });
  window.action(cmPrint)->trigger();
  EXPECT_EQ(filter, "PDF (*.pdf)");
  EXPECT_EQ(suffix, "pdf");
  EXPECT_TRUE(asked) << "replacing a file is confirmed";
  EXPECT_TRUE(window.isEnabled());

  const QString text = pdfText(replaced);
  for (const QString& expected : expectedSheetTexts(window.data))
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " missing in\n"
                                         << text.toStdString();
  expectFrameAt(pdfPage(replaced, 150), 150, expectedFrame(SheetSize::A4));
}
