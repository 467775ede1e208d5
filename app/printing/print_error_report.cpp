// The print error report.
#include "app/printing/print_error_report.h"

#include <QCoreApplication>

#include "app/message_box.h"

QString printErrorReason(PrintResult error) {
  switch (error) {
    case PrintResult::Memory: return printerString(32514);
    case PrintResult::Disk: return printerString(32515);
    case PrintResult::Aborted: return printerString(32517);
    case PrintResult::Canceled: return printerString(32516);
    case PrintResult::General: return printerString(32518);
    default: return {};
  }
}

QString printErrorText(const QString& documentTitle, PrintResult error) {
  const QString reason = printErrorReason(error);
  if (reason.isEmpty()) return {};
  // A drawing printed before any file was opened has no title of its own.
  const QString title = documentTitle.isEmpty()
                            ? QCoreApplication::translate("PrintErrorReport", "brez imena")
                            : documentTitle;
  // Filled one "%s" after the other, so a title that itself holds "%s" stays as it is.
  const QString format = printerString(32513);
  const qsizetype first = format.indexOf(QLatin1String("%s"));
  const qsizetype second = format.indexOf(QLatin1String("%s"), first + 2);
  return format.left(first) + title + format.mid(first + 2, second - first - 2) + reason +
         format.mid(second + 2);
}

void reportPrintError(const QString& documentTitle, PrintResult error) {
  const QString text = printErrorText(documentTitle, error);
  if (text.isEmpty()) return;
  showMessage(nullptr, QMessageBox::Critical, text, printerString(32519), QMessageBox::Ok);
}
