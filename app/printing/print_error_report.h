// The printer support's string table (Slovenian, but for the " on " of the printer names)
// and the print error report that a failed or refused print job shows.
#pragma once

#include <QString>

// The result of a print job's steps: none before a job, done when it went well, and the
// failures the error report knows.
enum class PrintResult : int {
  None = 0,
  Done = 1,
  General = -1,
  Canceled = -2,
  Aborted = -3,
  Disk = -4,
  Memory = -5,
};

// Whether the result is a failure, which the user is told about.
constexpr bool isFailure(PrintResult result) { return static_cast<int>(result) < 0; }

// Strings 32512 " on " to 32519 "Napaka pri tiskanju"; empty for any other id.
QString printerString(int id);
// The reason for a result, empty when the report shows nothing for it.
QString printErrorReason(PrintResult error);
// "Risba »<title>« ni bila natisnjena: <reason>." (both "%s" filled in order, an empty
// title as "brez imena"); empty without a reason.
QString printErrorText(const QString& documentTitle, PrintResult error);
// Shows the report in a box without owner, with the stop icon and OK; nothing for a result
// without a reason.
void reportPrintError(const QString& documentTitle, PrintResult error);
