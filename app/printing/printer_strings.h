// The printer support's string table: Slovenian, but for the " on " of the printer names.
#pragma once

#include <QString>

// Strings 32512 " on " to 32519 "Napaka pri tiskanju"; empty for any other id.
QString printerString(int id);
