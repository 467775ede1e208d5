// The printer support's string table (Slovenian, but for the " on " of the printer names)
// and the print error report that a failed or refused print job shows.
#pragma once

#include <QString>

// The not-yet-reported flag that the negative results of the job steps carry; a result
// with it cleared was already reported elsewhere.
inline constexpr int notReportedFlag = 0x4000;
// The results of the job steps, as the error report knows them.
inline constexpr int printErrorGeneral = -1;
inline constexpr int printErrorCanceled = -2;
inline constexpr int printErrorAborted = -3;
inline constexpr int printErrorDisk = -4;
inline constexpr int printErrorMemory = -5;

// Strings 32512 " on " to 32519 "Napaka pri tiskanju"; empty for any other id.
QString printerString(int id);
// The reason for an error value, empty when the report shows nothing for it.
QString printErrorReason(int error);
// "Risba »<title>« ni bila natisnjena: <reason>." (both "%s" filled in order, an empty
// title as "brez imena"); empty without a reason.
QString printErrorText(const QString& documentTitle, int error);
// Shows the report in a box without owner, with the stop icon and OK; nothing for an error
// value without a reason.
void reportPrintError(const QString& documentTitle, int error);
