// The class overview of zelbanje-export --check --out-dir: DIR/pregled.pdf, an A4 page
// upright with the key's name, the date and a table of the pupils in command-line order,
// continued on further pages for a large class.
#pragma once

#include <string>
#include <vector>

struct ClassOverview {
  std::string keyName;                         // the key's file name
  std::string date;                            // "3. 1. 2027"
  std::vector<std::vector<std::string>> rows;  // checkSummaryCells of each pupil, UTF-8
};

// Today's date as the overview gives it.
std::string overviewDate();

// Writes the overview as the PDF path through the checked writer; an error message, empty
// on success.
std::string writeClassOverview(const std::string& path, const ClassOverview& overview);
