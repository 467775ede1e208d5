// The print error report that a failed or refused print job shows.
#pragma once

#include <QString>

#include "app/printing/print_result.h"
#include "app/printing/printer_strings.h"

// The reason for a result, empty when the report shows nothing for it.
QString printErrorReason(PrintResult error);
// "Risba »<title>« ni bila natisnjena: <reason>." (both "%s" filled in order, an empty
// title as "brez imena"); empty without a reason.
QString printErrorText(const QString& documentTitle, PrintResult error);
// Shows the report in a box without owner, with the stop icon and OK; nothing for a result
// without a reason.
void reportPrintError(const QString& documentTitle, PrintResult error);
