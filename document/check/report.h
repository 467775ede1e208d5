// The teacher's check put into words: one Slovenian line per finding, the text report of a
// pupil's file, its object in the JSON array and its row of the class summary (CSV). All
// strings are UTF-8.
#pragma once

#include <string>
#include <vector>

#include "document/check/comparison.h"

// One line per finding without its number, the dimension named by where it lies:
// "manjka: premer ⌀48 (krožnica pri 60, 40 mm)".
std::string describeFinding(const CheckFinding& finding);
// The key's own legibility problems as one line, "v ključu: ...; ...\n"; empty when it has
// none.
std::string keyLegibilityLine(const std::vector<CheckFinding>& keyLegibility);
// The whole text report of one pupil file (counts, then "1. ..." lines), or "druga risba";
// every line ends in "\n".
std::string checkReportText(const std::string& fileName, const std::string& drawnByUtf8,
                            const CheckResult& result);
// The counts as the window and the legend give them, the key's dimensions before and the
// score after: "Kote v ključu: 12; prisotne: 9, ...; ocena: 0,75".
std::string checkCountsLine(const CheckResult& result);

// The words of the marked sheet's legend: the head (file, name, counts, score, the key's own
// problems), the numbered findings, and the line that heads a continued page.
struct CheckLegendText {
  std::vector<std::string> head;
  std::vector<std::string> findings;
  std::string continued;
};
CheckLegendText checkLegendText(const std::string& fileName, const std::string& drawnByUtf8,
                                const CheckResult& result);

// One JSON object of the --json array (no trailing comma or newline).
std::string checkReportJson(const std::string& fileName, const std::string& drawnByUtf8,
                            const CheckResult& result);
// summary.csv: the header line (after the byte-order mark) and one row per pupil file; both
// end in "\r\n". Another drawing's row leaves the counts empty and says "druga risba" as its
// score.
std::string checkSummaryHeader();
// The same as cells of a table (UTF-8, no quoting): the headings and a pupil's cells.
std::vector<std::string> checkSummaryHeadings();
std::vector<std::string> checkSummaryCells(const std::string& fileName,
                                           const std::string& drawnByUtf8,
                                           const CheckResult& result);
std::string checkSummaryRow(const std::string& fileName, const std::string& drawnByUtf8,
                            const CheckResult& result);
// A pupil's file that could not be read: its line of the text report, and its summary row
// with the drawer and the counts empty and the reason where the score goes.
std::string checkUnreadableText(const std::string& fileName, const std::string& reason);
std::string checkUnreadableRow(const std::string& fileName, const std::string& reason);
// (200*present + key) / (2*key) in integers as "0,75"; "0,00" without key dimensions.
std::string checkScore(const CheckResult& result);

// A JSON string of the text (made valid UTF-8), in quotes.
std::string jsonString(const std::string& text);

// The JSON spellings of the verdicts and dimensions.
const char* verdictJsonName(Verdict verdict);
const char* dimensionJsonName(CheckedDimension dimension);
