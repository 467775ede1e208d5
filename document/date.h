// Parsing and formatting of the drawing date: "5.3.95" becomes 05.03.1995 and is
// printed as 5.3.1995.
#pragma once

#include <string>

#include "document/drawing_data.h"

// On success stores the date and rewrites text as "%02i.%02i.%i".
bool parseDate(std::string& text, DateRecord& date);
// Empty for the empty date, else "%hu.%hu.%i".
std::string formatDate(const DateRecord& date);
// Today's date from the system clock.
DateRecord todaysDate();
