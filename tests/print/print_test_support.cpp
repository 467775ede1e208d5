// Helpers of the print tests.
#include "print_test_support.h"

#include <cups/cups.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <sstream>

#include "document/date.h"
#include "platform/cp1250.h"
#include "shapes/metrics.h"

// Turns printed PDFs into values a test can compare and builds the drawing they are printed from.
// The queue's folder comes from the environment; finished files are found there by polling, then
// read through external tools as text, page size or a grey image. Expected texts and frame
// positions are computed apart from the printing code, and expectFrameAt compares the positions
// with the image's pixels.
QString pdfFolder() {
  const QString folder = qEnvironmentVariable("ZELBANJE_TEST_PDF_DIR");
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

// The old server name is copied into a string before cupsSetServer overwrites the library's own
// buffer. The socket file is never created, so connecting fails.
NoPrintServer::NoPrintServer()
    : previous_(cupsServer()), folder_(std::make_unique<QTemporaryDir>()) {
  cupsSetServer(QFile::encodeName(folder_->filePath(QStringLiteral("no-server.sock"))).constData());
}

NoPrintServer::~NoPrintServer() { cupsSetServer(previous_.c_str()); }

QByteArray runTool(const QString& program, const QStringList& arguments, bool* ok) {
  QProcess process;
  process.start(program, arguments);
  // A program that cannot start or runs past 120 seconds gives false here; whatever output had
  // arrived is still returned.
  const bool finished = process.waitForFinished(120000);
  if (ok != nullptr)
    *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  return process.readAllStandardOutput();
}

QString pdfText(const QString& pdf, bool* ok) {
  return QString::fromUtf8(runTool("pdftotext", {"-layout", pdf, "-"}, ok));
}

QImage pdfPage(const QString& pdf, int dpi) {
  QTemporaryDir dir;
  const QString stem = dir.filePath("page");
  bool ok = false;
  // Without antialiasing thin lines stay fully dark instead of fading to grey. The tool adds
  // ".pgm" to the stem, and the image is loaded before the temporary folder is deleted.
  runTool("pdftoppm",
          {"-gray", "-aa", "no", "-aaVector", "no", "-r", QString::number(dpi), "-singlefile", pdf,
           stem},
          &ok);
  return ok ? QImage(stem + ".pgm").convertToFormat(QImage::Format_Grayscale8) : QImage();
}

QSizeF pdfPageSize(const QString& pdf) {
  const QString info = QString::fromUtf8(runTool("pdfinfo", {pdf}));
  // "Page size: 595.28 x 841.89 pts" gives QSizeF(595.28, 841.89); without a match the size is
  // invalid.
  const QRegularExpressionMatch m =
      QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QStringList pdfsWith(const QString& marker) {
  QStringList found;
  const QDir dir(pdfFolder());
  for (const QFileInfo& file : dir.entryInfoList({"*.pdf"}, QDir::Files)) {
    bool complete = false;
    const QString text = pdfText(file.absoluteFilePath(), &complete);
    // A file pdftotext cannot read yet, such as one still being written, is passed over and tried
    // again on the next poll.
    if (complete && text.contains(marker)) found << file.absoluteFilePath();
  }
  return found;
}

QStringList pdfsOfJob(const QString& jobTitle) {
  // The title acts as a wildcard prefix, so "a" also finds "ab.pdf"; bare file names come back,
  // not full paths.
  return QDir(pdfFolder()).entryList({jobTitle + "*.pdf"}, QDir::Files);
}

QString waitForPdfWith(const QString& marker) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 180000) {
    const QStringList found = pdfsWith(marker);
    if (!found.isEmpty()) return found.first();
    QCoreApplication::processEvents();
    QThread::msleep(200);
  }
  return {};
}

void loadFixtureDrawing(TDrawing& drawing) {
  drawing.layout.fixCanvasScale(1000, 1350);
  std::istringstream file(
      "L 300 300 1200 300\n"
      "L 300 300 300 900\n"
      "L 300 900 1200 900\n"
      "L 1200 300 1200 900\n"
      "C 750 600 150\n"
      "M 750 400 750 800\n"
      "A 1200 600 200 270 90\n");
  drawing.readDrawingFile(file);
  for (std::int16_t i : {0, 1}) {
    const Point click{7500, 2000};
    drawing.applyLineUp(i, click);
    drawing.placeDimensionText(i, click);
  }
}

namespace {

// Cuts the text to size - 1 bytes so a terminating zero always remains; size must be at least 1.
void copyField(char* field, std::size_t size, const QString& text) {
  const std::string bytes = toCp1250(text);
  std::memset(field, 0, size);
  std::memcpy(field, bytes.data(), std::min(size - 1, bytes.size()));
}

}  // namespace

DrawingData fixtureData(const QString& title, SheetSize sheetSize, const QString& drawnBy) {
  DrawingData data;
  copyField(data.drawingTitle, sizeof data.drawingTitle, title);
  copyField(data.drawnBy, sizeof data.drawnBy, drawnBy);
  copyField(data.schoolName, sizeof data.schoolName, QStringLiteral("Šmartno"));
  data.drawingDate = DateRecord{2001, 7, 3};
  data.sheetSize = sheetSize;
  return data;
}

// Title block data is decoded from the record, so a title cut by copyField is expected in its cut
// form.
QStringList expectedSheetTexts(const DrawingData& data) {
  // clang-format off
  return {"KOS", "PREDMET", "POZ.", "MATERIAL", "MERE", "MER.", "RISAL", "DAT.", "PREG.",
          "OSNOVNA ŠOLA", "1:1",
          fromCp1250(data.drawingTitle), fromCp1250(data.drawnBy), fromCp1250(data.schoolName),
          QString::fromStdString(formatDate(data.drawingDate))};
  // clang-format on
}

FrameInches expectedFrame(SheetSize sheetSize) {
  // The layout measures the printable height of an A4 page in units of 1/2560 inch; the
  // frame starts 150/256 inch right of and 80/256 inch below the printable area's corner.
  const double unitsPerInch = 2560;
  const double a4Units = 297 / 25.4 * unitsPerInch;
  double h = a4Units - 1800;
  // A4 gives h of about 28134 units and a bottom edge near 11.30 inches; A5 gives about 13567
  // units and 5.61 inches.
  if (sheetSize == SheetSize::A5) h = h / 2 - 500;
  FrameInches f{};
  f.left = 150.0 / 256;
  f.top = 80.0 / 256;
  f.right = f.left + 18400 / unitsPerInch;
  f.bottom = f.top + h / unitsPerInch;
  f.titleTop = f.top + (h - 3600) / unitsPerInch;
  return f;
}

namespace {

constexpr int darkLevel = 128;

// Searches two pixels to either side across the line, sideways for a vertical one, to absorb
// rounding.
bool darkNear(const QImage& page, int x, int y, bool vertical) {
  for (int d = -2; d <= 2; ++d) {
    const int px = vertical ? x + d : x;
    const int py = vertical ? y : y + d;
    if (px >= 0 && py >= 0 && px < page.width() && py < page.height() &&
        qGray(page.pixel(px, py)) < darkLevel)
      return true;
  }
  return false;
}

// Has no bounds check, so the caller must pass a point on the page.
bool white(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) > 250; }

}  // namespace

void expectFrameAt(const QImage& page, int dpi, const FrameInches& f) {
  ASSERT_FALSE(page.isNull());
  auto px = [dpi](double inches) { return int(inches * dpi + 0.5); };
  const int left = px(f.left), top = px(f.top), right = px(f.right), bottom = px(f.bottom);
  const int titleTop = px(f.titleTop);
  // Leaves out the corners, where a crossing side could hide a gap. With left 88 and right 1166,
  // the first x is 141.
  for (int k = 1; k < 20; ++k) {
    const int x = left + (right - left) * k / 20;
    const int y = top + (bottom - top) * k / 20;
    EXPECT_TRUE(darkNear(page, x, top, false)) << "top side at x " << x;
    EXPECT_TRUE(darkNear(page, x, bottom, false)) << "bottom side at x " << x;
    EXPECT_TRUE(darkNear(page, x, titleTop, false)) << "title block top at x " << x;
    EXPECT_TRUE(darkNear(page, left, y, true)) << "left side at y " << y;
    EXPECT_TRUE(darkNear(page, right, y, true)) << "right side at y " << y;
  }
  // At 150 dpi this is 15 pixels, well beyond darkNear's tolerance.
  const int margin = dpi / 10;
  EXPECT_TRUE(white(page, left - margin, (top + bottom) / 2)) << "left of the frame";
  EXPECT_TRUE(white(page, (left + right) / 2, top - margin)) << "above the frame";
  EXPECT_TRUE(white(page, right + margin, (top + bottom) / 2)) << "right of the frame";
  if (bottom + margin < page.height()) {
    EXPECT_TRUE(white(page, (left + right) / 2, bottom + margin)) << "below the frame";
  }
}
