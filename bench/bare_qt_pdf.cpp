// The platform's floor for a one-page PDF: a Qt program that starts the offscreen platform,
// writes an A4 page with a line and a word in each of the sheet's two faces, and ends.
// scripts/bench.sh times it against the peer beside the sheet export.
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtGlobal>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
  pdf.setResolution(600);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter;
  if (!painter.begin(&pdf)) return 1;
  painter.drawLine(600, 600, 4000, 600);
  for (const char* family : {"osifont", "Liberation Sans"}) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(100);
    painter.setFont(font);
    painter.drawText(600, family[0] == 'o' ? 1000 : 1400, QStringLiteral("Zelbanje 12,5"));
  }
  return painter.end() ? 0 : 1;
}
