// Helpers of the print tests: the private print server's PDF folder, waiting for a job's
// PDF, reading it back with the poppler tools, a small dimensioned drawing with its title
// block data, and message boxes and file choosers that answer at once.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/drawing.h"
#include "tests/support/answering_dialogs.h"

inline constexpr char testQueue[] = "zelbanje-test-pdf";

// The folder the private server's PDF queue writes into, or empty (the test is then skipped
// outside CI and fails in CI, where the server must be there).
QString pdfFolder();
#define REQUIRE_PRINT_SERVER()                                                                  \
  do {                                                                                          \
    if (pdfFolder().isEmpty()) {                                                                \
      if (qEnvironmentVariable("CI") == QLatin1String("true"))                                  \
        FAIL() << "no private print server: run the tests through tests/print/private_cups.sh"; \
      GTEST_SKIP() << "no private print server (run through tests/print/private_cups.sh)";      \
    }                                                                                           \
  } while (0)

// While it lives the program's print client talks to a socket no server listens on, as on
// a machine without a print server: no queues and no default destination.
class NoPrintServer {
 public:
  NoPrintServer();
  ~NoPrintServer();
  NoPrintServer(const NoPrintServer&) = delete;
  NoPrintServer& operator=(const NoPrintServer&) = delete;

 private:
  std::string previous_;
  std::unique_ptr<QTemporaryDir> folder_;
};

// Runs a program and returns its standard output; *ok tells whether it exited with 0.
QByteArray runTool(const QString& program, const QStringList& arguments, bool* ok = nullptr);
QString pdfText(const QString& pdf, bool* ok = nullptr);
// The first page in grey levels at dpi dots per inch, without antialiasing.
QImage pdfPage(const QString& pdf, int dpi);
// The page size in points, as pdfinfo reports it.
QSizeF pdfPageSize(const QString& pdf);

// Waits (processing events) until a complete PDF whose text holds marker lies in the
// queue's folder; empty when none came within a generous bound.
QString waitForPdfWith(const QString& marker);
// The PDFs in the queue's folder whose text holds marker, now.
QStringList pdfsWith(const QString& marker);
// The PDFs in the queue's folder named after a job title (the queue names its files so).
QStringList pdfsOfJob(const QString& jobTitle);

// A drawing of lines, a circle and an arc with two linear dimensions, the canvas scale of a
// laid-out window, and title block data with č, š and ž; title is the marker of the job.
void loadFixtureDrawing(TDrawing& drawing);
DrawingData fixtureData(const QString& title, SheetSize sheetSize = SheetSize::A4,
                        const QString& drawnBy = QStringLiteral("Žan Čuk"));
// The title-block labels and the fixture's data as pdftotext gives them back.
QStringList expectedSheetTexts(const DrawingData& data);

// Where the frame lies on a page with no margins, in inches from the page's top-left
// corner, for an A4 page or an A5 page across.
struct FrameInches {
  double left, top, right, bottom, titleTop;
};
FrameInches expectedFrame(SheetSize sheetSize);
// Checks dark pixels along the frame's four sides and the title block's top line, and
// white paper just outside the frame.
void expectFrameAt(const QImage& page, int dpi, const FrameInches& frame);
