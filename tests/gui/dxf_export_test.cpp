// "Izvozi v DXF" through the real window: a DXF drawing opened with "Odpri risbo", a line
// dimensioned with two clicks of the LineUp tool on the canvas, the export asked for with
// its title, filter and proposed name, the written file opened again, and a failed
// export's message.
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/undo_history.h"
#include "gui_test_support.h"
#include "shapes/shape.h"
#include "tests/support/test_files.h"

namespace {

const QString plateDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/dxf/plate.dxf");
constexpr int plateFigures = 3;

}  // namespace

class DxfExportTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void dimensionedDrawingIsExported();
  void failedExportSaysWhy();
  void realDialogAddsTheExtension();
  void theOpenDrawingIsReplacedOnlyOnYes();
  void theQuestionDefaultsToNo();

 private:
  void openAndDimensionTheFirstLine();
  void clickOnCanvas(Point units);

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
};

void DxfExportTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QVERIFY(QFile::copy(plateDrawing, dir_->filePath("plosca.dxf")));
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  window_->resize(1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QVERIFY(drawing_->layout.canvasScale.canvasPixelWidth != 0);
}

void DxfExportTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

void DxfExportTest::clickOnCanvas(Point units) {
  TCanvas* canvas = window_->canvas();
  const QPoint at = canvas->contentsRect().topLeft() +
                    QPoint(unitsToPixels(drawing_->layout.canvasScale, units.x),
                           unitsToPixels(drawing_->layout.canvasScale, units.y));
  QTest::mousePress(canvas, Qt::LeftButton, {}, at);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
}

// The plate's line runs from (3000, 3000) to (12000, 3000) in units.
void DxfExportTest::openAndDimensionTheFirstLine() {
  chooser_->answers << dir_->filePath("plosca.dxf");
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(int(drawing_->count), plateFigures);
  QVERIFY(boxes_->shown.empty());
  window_->canvas()->repaint();
  clickOnCanvas({3000, 3000});
  clickOnCanvas({12000, 3000});
  QCOMPARE(drawing_->shapeAt(0)->hasDimension, std::int16_t(1));
}

void DxfExportTest::dimensionedDrawingIsExported() {
  openAndDimensionTheFirstLine();
  const QString caption = window_->windowTitle();
  chooser_->answers << dir_->filePath("izvoz");
  window_->action(cmExportDxf)->trigger();
  const ScriptedFileChooser::Asked& asked = chooser_->asked.back();
  QVERIFY(asked.save);
  QCOMPARE(asked.request.title, QStringLiteral("Izvozi v DXF"));
  QCOMPARE(asked.request.filter, QStringLiteral("Risbe DXF (*.dxf)"));
  QCOMPARE(asked.request.defaultSuffix, QStringLiteral("dxf"));
  QCOMPARE(asked.request.initialName, QStringLiteral("plosca-kote.dxf"));
  QVERIFY(boxes_->shown.empty());

  const QByteArray dxf = contents(dir_->filePath("izvoz.dxf"));
  QVERIFY(dxf.contains("\n  1\nAC1015\n"));
  QVERIFY(dxf.contains("\n  0\nDIMENSION\n"));
  QVERIFY(dxf.contains("\n  2\n*D1\n"));
  QCOMPARE(int(dxf.count("\n  0\nDIMENSION\n")), 1);
  QVERIFY(dxf.contains("\n  1\nPlo\\U+0161\\U+010Da\n"));
  // The export changes neither the drawing's file names nor the caption, and the drawing
  // is no more saved than before.
  QCOMPARE(window_->files.fileName, dir_->filePath("plosca.dxf"));
  QCOMPARE(window_->windowTitle(), caption);
  QVERIFY(window_->hasUnsavedChanges());

  // Opened again, the export gives back the plate's figures; its dimension is left out
  // and told, as any DXF drawing's are.
  window_->history().markSaved();
  chooser_->answers << dir_->filePath("izvoz.dxf");
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(int(drawing_->count), plateFigures);
  QCOMPARE(drawing_->shapeAt(0)->hasDimension, std::int16_t(0));
  QCOMPARE(int(boxes_->shown.size()), 1);
  QVERIFY2(boxes_->shown[0].text.contains(QStringLiteral("1 kota")),
           qPrintable(boxes_->shown[0].text));
}

void DxfExportTest::failedExportSaysWhy() {
  openAndDimensionTheFirstLine();
  chooser_->answers << dir_->filePath("ni/izvoz.dxf");
  window_->action(cmExportDxf)->trigger();
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text,
           QStringLiteral("izvoz.dxf\n\nRisbe ni bilo mogoče izvoziti v DXF !"));
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Opozorilo"));
  QCOMPARE(boxes_->shown[0].detail, QString::fromLocal8Bit(std::strerror(ENOENT)));
  QVERIFY(!QFile::exists(dir_->filePath("ni")));
}

// The real save dialog, with its title and filter, and a typed name without an extension.
void DxfExportTest::realDialogAddsTheExtension() {
  openAndDimensionTheFirstLine();
  chooser_.reset();
  QString title;
  QStringList filters;
  whenModal<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    filters = dialog->nameFilters();
    dialog->setDirectory(dir_->path());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(QStringLiteral("izvoz"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  window_->action(cmExportDxf)->trigger();
  QCOMPARE(title, QStringLiteral("Izvozi v DXF"));
  QCOMPARE(filters, QStringList{QStringLiteral("Risbe DXF (*.dxf)")});
  QVERIFY(contents(dir_->filePath("izvoz.dxf")).contains("\n  0\nDIMENSION\n"));
  QVERIFY(boxes_->shown.empty());
}

// The drawing's own DXF, chosen as the export's target (by its name or by a link to it): the
// question comes first, and only "Da" replaces it.
void DxfExportTest::theOpenDrawingIsReplacedOnlyOnYes() {
  openAndDimensionTheFirstLine();
  const QString source = dir_->filePath("plosca.dxf");
  const QByteArray original = contents(source);
  QVERIFY(QFile::link(source, dir_->filePath("povezava.dxf")));
  const QString question =
      QString::fromUtf8("To je risba, ki je odprta. Jo res želite nadomestiti z izvozom?");
  for (const QString& chosen : {source, dir_->filePath("povezava.dxf")}) {
    boxes_->shown.clear();
    boxes_->answer = QMessageBox::No;
    chooser_->answers << chosen;
    window_->action(cmExportDxf)->trigger();
    QCOMPARE(int(boxes_->shown.size()), 1);
    QCOMPARE(boxes_->shown[0].text, question);
    QCOMPARE(boxes_->shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(contents(source), original);
  }
  // Another existing file is replaced without the question, as the save dialog confirmed.
  QVERIFY(QFile::copy(source, dir_->filePath("drugo.dxf")));
  boxes_->shown.clear();
  chooser_->answers << dir_->filePath("drugo.dxf");
  window_->action(cmExportDxf)->trigger();
  QVERIFY(boxes_->shown.empty());
  QVERIFY(contents(dir_->filePath("drugo.dxf")).contains("\n  0\nDIMENSION\n"));

  boxes_->answer = QMessageBox::Yes;
  chooser_->answers << source;
  window_->action(cmExportDxf)->trigger();
  QCOMPARE(int(boxes_->shown.size()), 1);
  QVERIFY(contents(source).contains("\n  0\nDIMENSION\n"));
}

// The real question box: Enter keeps the drawing.
void DxfExportTest::theQuestionDefaultsToNo() {
  openAndDimensionTheFirstLine();
  boxes_.reset();
  const QString source = dir_->filePath("plosca.dxf");
  const QByteArray original = contents(source);
  QString defaultText;
  whenModal<QMessageBox>([&](QMessageBox* box) {
    if (QAbstractButton* d = box->defaultButton()) defaultText = d->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  chooser_->answers << source;
  window_->action(cmExportDxf)->trigger();
  QCOMPARE(defaultText, QStringLiteral("Ne"));
  QCOMPARE(contents(source), original);
}

QTEST_MAIN(DxfExportTest)
#include "dxf_export_test.moc"
