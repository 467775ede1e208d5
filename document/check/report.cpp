// Words, JSON and CSV of the teacher's check. Dimension numbers are written as they are
// drawn: prefix, value, and the degree sign for angles.
#include "document/check/report.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "document/check/figure_place.h"
#include "document/utf8_text.h"
#include "document/words.h"
#include "shapes/shape.h"

namespace {

// Turns the result of a check into a readable report, legend lines, JSON and semicolon-separated
// summary rows. A finding's sentence is built in one place, describeFinding, which joins what is
// wrong with where it is, so report and legend use the same wording. Sentences for people go
// through words, while JSON names and summary cells are fixed literals. The functions share no
// state; they build strings from their arguments. The summary's headings, ordinary rows and rows
// for unreadable files must agree on the same nine columns.
std::string dimensionWord(CheckedDimension d) {
  switch (d) {
    case CheckedDimension::Linear: return words("CheckReport", "dolžina");
    case CheckedDimension::Diameter: return words("CheckReport", "premer");
    case CheckedDimension::Radius: return words("CheckReport", "polmer");
    case CheckedDimension::Angle: return words("CheckReport", "kot");
  }
  return "";
}

// A prefix is a single byte. Zero writes nothing, three known values have their own signs, and any
// other is taken as a CP1250 character and converted to UTF-8.
std::string prefixText(std::uint8_t prefix) {
  switch (prefix) {
    case 0: return "";
    case squarePrefix: return "□";
    case diameterPrefix: return "⌀";
    case radiusPrefix: return "R";
    default: return utf8FromCp1250(std::string(1, char(prefix)));
  }
}

// The number without its prefix: "36", "30°".
std::string bareNumber(CheckedDimension d, int value) {
  return std::to_string(value) + (d == CheckedDimension::Angle ? "°" : "");
}

// "premer ⌀48"; a dimension whose number was never placed has only its word.
std::string named(const CheckFinding& f, std::optional<int> value) {
  const std::string word = dimensionWord(f.dimension);
  if (!value) return fillIn(words("CheckReport", "%1 brez številke"), {word});
  return word + ' ' + prefixText(f.prefix) + bareNumber(f.dimension, *value);
}

// " (krožnica pri 60, 40 mm)"; a number over another figure than its own names that one too.
std::string where(const CheckFinding& f) {
  // A finding without a place adds nothing, so describeFinding can append the result
  // unconditionally.
  if (!f.place) return "";
  std::string out = " (" + placeWords(*f.place) + ')';
  if (f.coveredPlace && !(f.coveredPlace->kind == f.place->kind &&
                          f.coveredPlace->a == f.place->a && f.coveredPlace->b == f.place->b))
    out += fillIn(words("CheckReport", " čez %1"), {placeWordsAcross(*f.coveredPlace)});
  return out;
}

std::string legibilityText(const CheckFinding& f) {
  // Only a crossing of dimension lines can be about a dimension without its number.
  const std::string number =
      f.value ? prefixText(f.prefix) + bareNumber(f.dimension, *f.value) : named(f, std::nullopt);
  switch (f.problem) {
    case LegibilityProblem::NumberOnFigure:
      return fillIn(words("CheckReport", "številka na črti: %1"), {number});
    case LegibilityProblem::NumberOnNumber:
      return fillIn(words("CheckReport", "številka na številki: %1"), {number});
    case LegibilityProblem::DimensionLinesCross:
      return fillIn(words("CheckReport", "kotirni črti se sekata: %1"), {number});
    case LegibilityProblem::None: break;
  }
  return fillIn(words("CheckReport", "nečitljivo: %1"), {number});
}

// expected is the key's value, or 0 if the finding has none; value is the drawn one, already
// replaced by the key's when absent. Each verdict chooses which of them to print.
std::string whatOf(const CheckFinding& f, int expected, std::optional<int> value) {
  switch (f.verdict) {
    case Verdict::Missing: return fillIn(words("CheckReport", "manjka: %1"), {named(f, expected)});
    case Verdict::Wrong:
      return fillIn(
          words("CheckReport", "napačna vrednost: %1 namesto %2"),
          {bareNumber(f.dimension, value.value_or(0)), bareNumber(f.dimension, expected)});
    // The finding's own value is passed here, not the substituted one, so an extra dimension
    // without a number is described as such.
    case Verdict::Extra: return fillIn(words("CheckReport", "odvečna: %1"), {named(f, f.value)});
    case Verdict::Twice: return fillIn(words("CheckReport", "dvakrat: %1"), {named(f, value)});
    case Verdict::NoNumber:
      return fillIn(words("CheckReport", "brez številke: %1"), {named(f, expected)});
    // The missing sign is named first and the number follows without it: a diameter of 48 reads
    // "manjka predpona ⌀: premer 48" in the Slovenian text.
    case Verdict::Prefix:
      return fillIn(words("CheckReport", "manjka predpona %1: %2 %3"),
                    {prefixText(f.prefix), dimensionWord(f.dimension),
                     bareNumber(f.dimension, value.value_or(0))});
    case Verdict::Legibility: return legibilityText(f);
    case Verdict::OtherScale:
      return fillIn(words("CheckReport", "drugo merilo: %1 namesto %2"),
                    {f.scale.text(), f.keyScale.text()});
  }
  return "";
}

// "prisotne: 9, manjkajoče: 1, ...", as the report and the legend give the counts.
std::string countsText(const CheckResult& r) {
  // The values are matched to the placeholders by position, so the list must keep the order of the
  // text.
  return fillIn(words("CheckReport",
                      "prisotne: %1, manjkajoče: %2, napačne: %3, odvečne: %4, dvakrat: %5, "
                      "čitljivost: %6"),
                {std::to_string(r.present), std::to_string(r.missing), std::to_string(r.wrong),
                 std::to_string(r.extra), std::to_string(r.twice), std::to_string(r.legibility)});
}

// An absent value becomes null, which keeps it distinct from a real 0.
std::string jsonNumber(const std::optional<int>& v) { return v ? std::to_string(*v) : "null"; }

std::string jsonFinding(const CheckFinding& f) {
  // A scale finding concerns the whole drawing, so it gets the two scales in place of slots,
  // values and a place.
  if (f.verdict == Verdict::OtherScale)
    return "{\"n\":" + std::to_string(f.number) + ",\"verdict\":\"" + verdictJsonName(f.verdict) +
           "\",\"scale\":\"" + f.scale.text() + "\",\"keyScale\":\"" + f.keyScale.text() + "\"}";
  return "{\"n\":" + std::to_string(f.number) + ",\"verdict\":\"" + verdictJsonName(f.verdict) +
         "\",\"dimension\":\"" + dimensionJsonName(f.dimension) +
         "\",\"keySlot\":" + jsonNumber(f.keySlot) + ",\"pupilSlot\":" + jsonNumber(f.pupilSlot) +
         ",\"value\":" + jsonNumber(f.value) + ",\"expected\":" + jsonNumber(f.expected) +
         ",\"place_mm\":" + (f.place ? placeJson(*f.place) : std::string("null")) + '}';
}

std::string jsonFindings(const std::vector<CheckFinding>& findings) {
  std::string out = "[";
  // The comma goes before each item but the first, so an empty list comes out as a plain pair of
  // brackets.
  for (std::size_t i = 0; i < findings.size(); ++i)
    out += (i > 0 ? "," : "") + jsonFinding(findings[i]);
  return out + ']';
}

// A field quoted when it holds the separator, a quote, a line break or another control
// character, its quotes doubled.
// A pupil's name or file name that a spreadsheet would take for a formula (= + - @ or a tab
// first) gets an apostrophe in front, so opening the summary runs nothing.
std::string csvField(const std::string& text) {
  std::string valid = validUtf8(text);
  // The apostrophe is added before the quoting decision, so in a quoted field it stands inside the
  // quotes, directly before the formula character.
  if (!valid.empty() && std::string_view("=+-@\t\r").find(valid.front()) != std::string::npos)
    valid.insert(0, 1, '\'');
  // Only the semicolon separates fields here, so a comma in a name does not call for quotes.
  if (valid.find_first_of(";\"\r\n") == std::string::npos && !hasControlCharacters(valid))
    return valid;
  std::string out = "\"";
  for (char c : valid) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : validUtf8(text)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
        // negative there and end up escaped one by one. With it they pass through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

// These strings are the vocabulary of the JSON output, so renaming one changes the format for its
// readers. The switch has no default, which lets a compiler warn when a new verdict is not
// handled.
const char* verdictJsonName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Missing: return "missing";
    case Verdict::Wrong: return "wrong";
    case Verdict::Extra: return "extra";
    case Verdict::Twice: return "twice";
    case Verdict::NoNumber: return "noNumber";
    case Verdict::Prefix: return "prefix";
    case Verdict::Legibility: return "legibility";
    case Verdict::OtherScale: return "otherScale";
  }
  return "";
}

const char* dimensionJsonName(CheckedDimension dimension) {
  switch (dimension) {
    case CheckedDimension::Linear: return "linear";
    case CheckedDimension::Diameter: return "diameter";
    case CheckedDimension::Radius: return "radius";
    case CheckedDimension::Angle: return "angle";
  }
  return "";
}

std::string describeFinding(const CheckFinding& f) {
  const int expected = f.expected.value_or(0);
  // A dimension given twice is named by the key's value when the pupil's has no number.
  const std::optional<int> value = f.value ? f.value : f.expected;
  return whatOf(f, expected, value) + where(f);
}

// Puts the key's own problems on one line, separated by semicolons and ended by a line break. With
// no problems the result is empty, without the break, which checkLegendText uses to leave the line
// out.
std::string keyLegibilityLine(const std::vector<CheckFinding>& keyLegibility) {
  if (keyLegibility.empty()) return "";
  std::string out = words("CheckReport", "v ključu: ");
  for (std::size_t i = 0; i < keyLegibility.size(); ++i)
    out += (i > 0 ? "; " : "") + describeFinding(keyLegibility[i]);
  return out + '\n';
}

std::string checkReportText(const std::string& fileName, const std::string& drawnByUtf8,
                            const CheckResult& r) {
  const std::string file = printableText(fileName);
  // For a different drawing the report ends here, with neither counts nor findings.
  if (!r.sameDrawing) return fillIn(words("CheckReport", "%1: druga risba"), {file}) + '\n';
  std::string out =
      fillIn(words("CheckReport", "%1, risal: %2"), {file, printableText(drawnByUtf8)}) + '\n';
  out += countsText(r) + '\n';
  // The number is the finding's own, not its position in the list; drawMark writes the same one in
  // the circle on the drawing.
  for (const CheckFinding& f : r.findings)
    out += std::to_string(f.number) + ". " + describeFinding(f) + '\n';
  return out;
}

// There is no line break at the end, because the legend takes this as one entry of its head.
std::string checkCountsLine(const CheckResult& r) {
  return fillIn(words("CheckReport", "Kote v ključu: %1; %2; ocena: %3"),
                {std::to_string(r.keyDimensions), countsText(r), checkScore(r)});
}

CheckLegendText checkLegendText(const std::string& fileName, const std::string& drawnByUtf8,
                                const CheckResult& r) {
  const std::string file = validUtf8(fileName), name = validUtf8(drawnByUtf8);
  CheckLegendText legend;
  legend.head = {fillIn(words("CheckReport", "Ugotovitve: %1"), {file}),
                 fillIn(words("CheckReport", "Risal: %1"), {name}), checkCountsLine(r)};
  if (std::string key = keyLegibilityLine(r.keyLegibility); !key.empty()) {
    key.pop_back();  // its line break
    // The line opens the legend entry, so "v ključu" becomes "V ključu". Only the letters a to z
    // are changed; a first byte outside them, such as the start of a multi-byte character, is left
    // alone.
    if (key[0] >= 'a' && key[0] <= 'z') key[0] = char(key[0] - 'a' + 'A');
    legend.head.push_back(key);
  }
  for (const CheckFinding& f : r.findings)
    legend.findings.push_back(std::to_string(f.number) + ". " + describeFinding(f));
  // With nothing found, a sentence saying so takes the place of the findings, so that list is
  // never empty.
  if (r.findings.empty())
    legend.findings.push_back(words("CheckReport", "Ni ugotovitev: kotiranje se ujema s ključem."));
  legend.continued = fillIn(words("CheckReport", "%1, risal: %2 (nadaljevanje)"), {file, name});
  return legend;
}

std::string checkReportJson(const std::string& fileName, const std::string& drawnByUtf8,
                            const CheckResult& r) {
  std::string out = "{\"file\":" + jsonString(fileName) +
                    ",\"drawnBy\":" + jsonString(drawnByUtf8) +
                    ",\"sameDrawing\":" + (r.sameDrawing ? "true" : "false");
  // The array fixes the order of the counts in the output. They are written for a different
  // drawing too, so a reader should look at sameDrawing first.
  const std::pair<const char*, int> counts[] = {
      {"present", r.present}, {"missing", r.missing}, {"wrong", r.wrong},
      {"extra", r.extra},     {"twice", r.twice},     {"legibility", r.legibility}};
  for (const auto& [name, n] : counts) out += ",\"" + std::string(name) + "\":" + std::to_string(n);
  out += ",\"findings\":" + jsonFindings(r.findings);
  out += ",\"keyLegibility\":" + jsonFindings(r.keyLegibility);
  return out + '}';
}

std::vector<std::string> checkSummaryHeadings() {
  return {"datoteka", "risal",   "prisotne",   "manjkajoče", "napačne",
          "odvečne",  "dvakrat", "čitljivost", "ocena"};
}

std::vector<std::string> checkSummaryCells(const std::string& fileName,
                                           const std::string& drawnByUtf8, const CheckResult& r) {
  std::vector<std::string> cells{validUtf8(fileName), validUtf8(drawnByUtf8)};
  if (!r.sameDrawing || r.otherScale) {
    // Two names are present, so growing to eight leaves six empty count cells, and the reason
    // lands in the ninth column, where the score would be.
    cells.resize(8);
    cells.push_back(r.sameDrawing ? "drugo merilo" : "druga risba");
    return cells;
  }
  // This order must match the headings: present, missing, wrong, extra, twice, legibility.
  for (int n : {r.present, r.missing, r.wrong, r.extra, r.twice, r.legibility})
    cells.push_back(std::to_string(n));
  cells.push_back(checkScore(r));
  return cells;
}

std::string checkSummaryHeader() {
  // The UTF-8 byte order mark lets spreadsheets recognise the encoding, which the accented
  // headings need.
  std::string out = "\xEF\xBB\xBF";
  for (const std::string& heading : checkSummaryHeadings()) out += heading + ';';
  // The loop leaves a semicolon after the last heading. Turning it into a carriage return avoids
  // an empty tenth column and, with the line feed below, ends the row.
  out.back() = '\r';
  return out + '\n';
}

std::string checkSummaryRow(const std::string& fileName, const std::string& drawnByUtf8,
                            const CheckResult& r) {
  const std::vector<std::string> cells = checkSummaryCells(fileName, drawnByUtf8, r);
  std::string out;
  // Only the first two cells, the file and the pupil, hold outside text and go through csvField.
  // The rest are digits, fixed words or a score, whose decimal comma does not clash with the
  // semicolon.
  for (std::size_t i = 0; i < cells.size(); ++i)
    out += (i < 2 ? csvField(cells[i]) : cells[i]) + (i + 1 < cells.size() ? ";" : "\r\n");
  return out;
}

std::string checkUnreadableText(const std::string& fileName, const std::string& reason) {
  return printableText(fileName) + ": " +
         printableText(fillIn(words("CheckReport", "poškodovana datoteka: %1"), {reason})) + '\n';
}

// Eight semicolons follow the name, which leaves seven empty cells and puts the reason in the
// ninth column, as checkSummaryCells does.
std::string checkUnreadableRow(const std::string& fileName, const std::string& reason) {
  // The summary's cells are data for spreadsheets: the same words in every language.
  return csvField(fileName) + ";;;;;;;;" + csvField("poškodovana datoteka: " + reason) + "\r\n";
}

std::string checkScore(const CheckResult& r) {
  // A key without dimensions scores zero, which also keeps the division below from dividing by
  // zero.
  if (r.keyDimensions <= 0) return "0,00";
  // Computes hundredths in whole numbers, rounded half up: adding half the divisor before dividing
  // does the rounding. With 2 of 3 present, (400 + 3) / 6 gives 67, written as 0,67; with all
  // present it gives 100, written as 1,00.
  const int s = (200 * r.present + r.keyDimensions) / (2 * r.keyDimensions);
  char text[16];
  // The two-digit padding keeps small scores right: 1 of 20 gives 5, which must read 0,05 and not
  // 0,5.
  std::snprintf(text, sizeof text, "%d,%02d", s / 100, s % 100);
  return text;
}
