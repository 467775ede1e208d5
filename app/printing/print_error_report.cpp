// The printer support's English string table and the print error report.
#include "app/printing/print_error_report.h"

#include "app/message_box.h"

QString printerString(int id) {
  switch (id) {
    case 32512: return QStringLiteral(" on ");
    case 32513: return QStringLiteral("'%s' not printed. %s.");
    case 32514: return QStringLiteral("Out of memory");
    case 32515: return QStringLiteral("Out of disk space");
    case 32516: return QStringLiteral("Printing canceled.");
    case 32517: return QStringLiteral("Printing aborted in Print Manager.");
    case 32518: return QStringLiteral("Error encountered during print.");
    case 32519: return QStringLiteral("Print Error");
    default: return {};
  }
}

QString printErrorReason(int error) {
  switch (error) {
    case printErrorMemory: return printerString(32514);
    case printErrorDisk: return printerString(32515);
    case printErrorAborted: return printerString(32517);
    case printErrorCanceled: return printerString(32516);
    case printErrorGeneral: return printerString(32518);
    default: return {};
  }
}

QString printErrorText(const QString& documentTitle, int error) {
  const QString reason = printErrorReason(error);
  if (reason.isEmpty()) return {};
  // Filled one "%s" after the other, so a title that itself holds "%s" stays as it is.
  const QString format = printerString(32513);
  const qsizetype first = format.indexOf(QLatin1String("%s"));
  const qsizetype second = format.indexOf(QLatin1String("%s"), first + 2);
  return format.left(first) + documentTitle + format.mid(first + 2, second - first - 2) + reason +
         format.mid(second + 2);
}

void reportPrintError(const QString& documentTitle, int error) {
  const QString text = printErrorText(documentTitle, error);
  if (text.isEmpty()) return;
  showMessage(nullptr, QMessageBox::Critical, text, printerString(32519), QMessageBox::Ok);
}
