// The words, JSON and CSV of the teacher's check: every kind of finding line, the text
// report, the escaping of names in JSON and CSV, the summary's header and rows, the score's
// rounding, and the UTF-8 the reports rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/check/figure_place.h"
#include "document/check/report.h"
#include "document/utf8_text.h"
#include "shapes/shape.h"

namespace {

// Holds the check's Slovene wording, JSON and CSV to exact strings, so a changed separator, field
// order or word ending fails here. Small helpers build findings: they take one by value, set a few
// fields and return it, which lets them nest inside the case tables. A shared sample result then
// goes through the text, JSON and summary writers, while a default-constructed result stands for a
// pupil who drew something else. The remaining tests cover the rounding, quoting and decoding that
// those outputs depend on.
CheckFinding finding(Verdict verdict, CheckedDimension dimension) {
  CheckFinding f;
  f.verdict = verdict;
  f.dimension = dimension;
  return f;
}

// Leaves value unset, since the pupil gave no such dimension; the JSON shows it as null and the
// text takes the number from expected. The slot serves as both key slot and figure slot.
CheckFinding missingAt(int value, std::uint8_t prefix, int slot, FigurePlace place,
                       CheckedDimension dimension) {
  CheckFinding f = finding(Verdict::Missing, dimension);
  f.keySlot = slot;
  f.expected = value;
  f.prefix = prefix;
  f.figureSlot = slot;
  f.place = place;
  return f;
}

CheckFinding at(CheckFinding f, FigurePlace place) {
  f.place = place;
  return f;
}

// Coordinates are in hundredths of a millimetre, so this prints as 60, 40 mm. A circle is placed
// by one point, and the second stays empty.
constexpr FigurePlace circleAt{PlaceKind::Circle, {6000, 4000}, {}};

// Sets both numbers, so passing nullopt also clears one that was there before.
CheckFinding withValues(CheckFinding f, std::optional<int> value, std::optional<int> expected) {
  f.value = value;
  f.expected = expected;
  return f;
}

// A legibility finding concerns a number as it stands, so there is nothing expected to compare it
// with.
CheckFinding legibility(LegibilityProblem problem, int value, std::uint8_t prefix = 0,
                        CheckedDimension dimension = CheckedDimension::Linear) {
  CheckFinding f = withValues(finding(Verdict::Legibility, dimension), value, std::nullopt);
  f.problem = problem;
  f.prefix = prefix;
  return f;
}

TEST(CheckReportTest, OneLinePerKindOfFinding) {
  using D = CheckedDimension;
  // In a Prefix finding the prefix is the sign the pupil left out: the line names it and then
  // prints the number bare, as 48. In the Twice finding below, the same field is printed with the
  // number, as ⌀48.
  CheckFinding prefixDiameter = withValues(finding(Verdict::Prefix, D::Diameter), 48, 48);
  prefixDiameter.prefix = diameterPrefix;
  CheckFinding prefixSquare = withValues(finding(Verdict::Prefix, D::Linear), 20, 20);
  prefixSquare.prefix = squarePrefix;
  CheckFinding twiceDiameter = withValues(finding(Verdict::Twice, D::Diameter), 48, 48);
  twiceDiameter.prefix = diameterPrefix;
  // A finding without a place gets no brackets. Where the pupil's number is absent, Missing, Twice
  // and NoNumber fall back to the expected one, while Extra has none to fall back to and says so
  // in words. Angles carry a degree sign on both numbers. The arc at 8049, 2950 prints as 80, 30
  // mm, which shows rounding rather than cutting.
  const std::pair<CheckFinding, std::string> cases[] = {
      {missingAt(48, diameterPrefix, 9, circleAt, D::Diameter),
       "manjka: premer ⌀48 (krožnica pri 60, 40 mm)"},
      {missingAt(10, radiusPrefix, 3, {PlaceKind::Arc, {8049, 2950}, {}}, D::Radius),
       "manjka: polmer R10 (lok pri 80, 30 mm)"},
      {missingAt(40, 0, 0, {PlaceKind::Line, {2000, 3000}, {14000, 3000}}, D::Linear),
       "manjka: dolžina 40 (črta od 20, 30 do 140, 30 mm)"},
      {at(withValues(finding(Verdict::Extra, D::Linear), 25, std::nullopt),
          {PlaceKind::FreeDimension, {1000, 1000}, {3000, 2500}}),
       "odvečna: dolžina 25 (med 10, 10 in 30, 25 mm)"},
      {at(withValues(finding(Verdict::Wrong, D::Angle), 88, 90),
          {PlaceKind::Angle, {5000, 1000}, {}}),
       "napačna vrednost: 88° namesto 90° (vrh pri 50, 10 mm)"},
      {withValues(finding(Verdict::Missing, D::Linear), std::nullopt, 72), "manjka: dolžina 72"},
      {withValues(finding(Verdict::Missing, D::Angle), std::nullopt, 30), "manjka: kot 30°"},
      {withValues(finding(Verdict::Twice, D::Linear), 72, 72), "dvakrat: dolžina 72"},
      {twiceDiameter, "dvakrat: premer ⌀48"},
      {withValues(finding(Verdict::Wrong, D::Linear), 34, 36), "napačna vrednost: 34 namesto 36"},
      {withValues(finding(Verdict::Wrong, D::Angle), 88, 90), "napačna vrednost: 88° namesto 90°"},
      {withValues(finding(Verdict::Extra, D::Linear), 15, std::nullopt), "odvečna: dolžina 15"},
      {withValues(finding(Verdict::Extra, D::Linear), std::nullopt, std::nullopt),
       "odvečna: dolžina brez številke"},
      {withValues(finding(Verdict::Twice, D::Linear), std::nullopt, 72), "dvakrat: dolžina 72"},
      {withValues(finding(Verdict::NoNumber, D::Linear), std::nullopt, 72),
       "brez številke: dolžina 72"},
      {prefixDiameter, "manjka predpona ⌀: premer 48"},
      {prefixSquare, "manjka predpona □: dolžina 20"},
      {legibility(LegibilityProblem::NumberOnFigure, 80), "številka na črti: 80"},
      {legibility(LegibilityProblem::NumberOnFigure, 48, diameterPrefix, D::Diameter),
       "številka na črti: ⌀48"},
      {legibility(LegibilityProblem::NumberOnNumber, 80), "številka na številki: 80"},
      // A number over its own figure names it once, over another one names both.
      {[] {
         CheckFinding f =
             at(legibility(LegibilityProblem::NumberOnFigure, 48, diameterPrefix, D::Diameter),
                circleAt);
         // The covered place equals the finding's own, so the line must not gain a second place.
         f.coveredPlace = circleAt;
         return f;
       }(),
       "številka na črti: ⌀48 (krožnica pri 60, 40 mm)"},
      {[] {
         CheckFinding f =
             at(legibility(LegibilityProblem::NumberOnFigure, 48, diameterPrefix, D::Diameter),
                circleAt);
         // The covered figure follows its preposition, so it needs a different case ending (črto)
         // from the one used in brackets (črta).
         f.coveredPlace = {PlaceKind::Line, {2000, 2500}, {4000, 2500}};
         return f;
       }(),
       "številka na črti: ⌀48 (krožnica pri 60, 40 mm) čez črto od 20, 25 do 40, 25 mm"},
      {[] {
         CheckFinding f = at(legibility(LegibilityProblem::NumberOnFigure, 30), circleAt);
         // Both places are circles and differ only in their centres, so comparing the kinds alone
         // would wrongly drop the second one.
         f.coveredPlace = {PlaceKind::Circle, {3000, 2500}, {}};
         return f;
       }(),
       "številka na črti: 30 (krožnica pri 60, 40 mm) čez krožnico pri 30, 25 mm"},
      {legibility(LegibilityProblem::DimensionLinesCross, 45, 0, D::Angle),
       "kotirni črti se sekata: 45°"},
      {withValues(legibility(LegibilityProblem::DimensionLinesCross, 0, 0, D::Radius), std::nullopt,
                  std::nullopt),
       "kotirni črti se sekata: polmer brez številke"},
  };
  for (const auto& [f, line] : cases) EXPECT_EQ(describeFinding(f), line);
}

// The counts are set by hand and not derived from the findings, so keep the two in step when
// changing either. With 2 of 4 present the score is 0,50.
CheckResult sampleResult() {
  CheckResult r;
  r.sameDrawing = true;
  r.keyDimensions = 4;
  r.present = 2;
  r.missing = 1;
  r.wrong = 1;
  CheckFinding missing = missingAt(48, diameterPrefix, 9, circleAt, CheckedDimension::Diameter);
  missing.number = 1;
  CheckFinding wrong = withValues(finding(Verdict::Wrong, CheckedDimension::Linear), 34, 36);
  wrong.number = 2;
  // The two slots differ so that the JSON test notices if they are swapped. This finding has no
  // place, which covers the null place_mm.
  wrong.keySlot = 2;
  wrong.pupilSlot = 5;
  r.findings = {missing, wrong};
  return r;
}

TEST(CheckReportTest, TextReportOfAPupilAndOfAnotherDrawing) {
  EXPECT_EQ(checkReportText("ana.zel", "Ana Žagar", sampleResult()),
            "ana.zel, risal: Ana Žagar\n"
            "prisotne: 2, manjkajoče: 1, napačne: 1, odvečne: 0, dvakrat: 0, čitljivost: 0\n"
            "1. manjka: premer ⌀48 (krožnica pri 60, 40 mm)\n"
            "2. napačna vrednost: 34 namesto 36\n");
  // A default result has sameDrawing false; the report is then a single line, without the drawer's
  // name or any counts.
  EXPECT_EQ(checkReportText("tine.zel", "Tine", CheckResult{}), "tine.zel: druga risba\n");
}

TEST(CheckReportTest, JsonObjectWithEveryFieldAndNulls) {
  // Unset numbers, slots and places are written as null instead of being left out, so each finding
  // has the same fields.
  EXPECT_EQ(checkReportJson("ana.zel", "Ana Žagar", sampleResult()),
            "{\"file\":\"ana.zel\",\"drawnBy\":\"Ana Žagar\",\"sameDrawing\":true,"
            "\"present\":2,\"missing\":1,\"wrong\":1,\"extra\":0,\"twice\":0,\"legibility\":0,"
            "\"findings\":["
            "{\"n\":1,\"verdict\":\"missing\",\"dimension\":\"diameter\",\"keySlot\":9,"
            "\"pupilSlot\":null,\"value\":null,\"expected\":48,\"place_mm\":[60,40]},"
            "{\"n\":2,\"verdict\":\"wrong\",\"dimension\":\"linear\",\"keySlot\":2,"
            "\"pupilSlot\":5,\"value\":34,\"expected\":36,\"place_mm\":null}],"
            "\"keyLegibility\":[]}");
  // An empty name stays an empty string, not null, and both lists are written even when they are
  // empty.
  EXPECT_EQ(checkReportJson("b.zel", "", CheckResult{}),
            "{\"file\":\"b.zel\",\"drawnBy\":\"\",\"sameDrawing\":false,\"present\":0,"
            "\"missing\":0,\"wrong\":0,\"extra\":0,\"twice\":0,\"legibility\":0,\"findings\":[],"
            "\"keyLegibility\":[]}");
}

TEST(CheckReportTest, KeysOwnProblemsOnOneLineAndInTheJson) {
  CheckResult r = sampleResult();
  // No problems gives an empty string, without even a line end, so it can be printed
  // unconditionally.
  EXPECT_EQ(keyLegibilityLine(r.keyLegibility), "");
  CheckFinding onLine = at(
      legibility(LegibilityProblem::NumberOnFigure, 10, diameterPrefix, CheckedDimension::Diameter),
      circleAt);
  onLine.number = 1;
  onLine.keySlot = 6;
  CheckFinding crossing = at(legibility(LegibilityProblem::DimensionLinesCross, 34, radiusPrefix,
                                        CheckedDimension::Radius),
                             {PlaceKind::Arc, {8000, 3000}, {}});
  crossing.number = 2;
  crossing.keySlot = 4;
  r.keyLegibility = {onLine, crossing};
  // The problems are joined by semicolons on one line, and their numbers 1 and 2 are not printed.
  EXPECT_EQ(keyLegibilityLine(r.keyLegibility),
            "v ključu: številka na črti: ⌀10 (krožnica pri 60, 40 mm); kotirni črti se sekata: "
            "R34 (lok pri 80, 30 mm)\n");
  const std::string json = checkReportJson("ana.zel", "Ana", r);
  // The search text stops just inside the second entry: that is enough to show the first one whole
  // and that another follows.
  EXPECT_NE(json.find("\"keyLegibility\":[{\"n\":1,\"verdict\":\"legibility\",\"dimension\":"
                      "\"diameter\",\"keySlot\":6,\"pupilSlot\":null,\"value\":10,"
                      "\"expected\":null,\"place_mm\":[60,40]},{\"n\":2,"),
            std::string::npos)
      << json;
  // Counted against nobody: the text report's counts stay the pupil's.
  EXPECT_EQ(checkReportText("ana.zel", "Ana", r),
            checkReportText("ana.zel", "Ana", sampleResult()));
}

TEST(CheckReportTest, PlacesInWholeMillimetresHalfAwayFromZero) {
  // A hundred units make a millimetre. Halves move away from zero on both sides: 50 gives 1 and
  // -50 gives -1, where adding a half and rounding down would give 0. The last two pairs are the
  // limits of a 16-bit coordinate: 327.67 and -327.68 become 328 and -328.
  const std::pair<int, int> rounding[] = {{0, 0},     {49, 0},      {50, 1},       {149, 1},
                                          {150, 2},   {-49, 0},     {-50, -1},     {-150, -2},
                                          {-151, -2}, {32767, 328}, {-32768, -328}};
  for (const auto& [units, mm] : rounding) EXPECT_EQ(wholeMillimetres(units), mm) << units;
  // A circle or an angle gives one point, so the stray second point (1, 1) must not appear; a line
  // or a free dimension gives both ends. The line's 3049 and 3050 fall on either side of the
  // rounding, at 30 and 31.
  const std::pair<FigurePlace, const char*> json[] = {
      {{PlaceKind::Circle, {6000, 4000}, {1, 1}}, "[60,40]"},
      {{PlaceKind::Angle, {-250, 250}, {}}, "[-3,3]"},
      {{PlaceKind::Line, {2000, 3049}, {14000, 3050}}, "[20,30,140,31]"},
      {{PlaceKind::FreeDimension, {1000, 1000}, {3000, 2500}}, "[10,10,30,25]"},
  };
  for (const auto& [place, text] : json) EXPECT_EQ(placeJson(place), text);
}

TEST(CheckReportTest, JsonNamesEverySpelling) {
  const std::pair<Verdict, const char*> verdicts[] = {
      {Verdict::Missing, "missing"},      {Verdict::Wrong, "wrong"},
      {Verdict::Extra, "extra"},          {Verdict::Twice, "twice"},
      {Verdict::NoNumber, "noNumber"},    {Verdict::Prefix, "prefix"},
      {Verdict::Legibility, "legibility"}};
  // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
  for (const auto& [v, name] : verdicts) EXPECT_STREQ(verdictJsonName(v), name);
  const std::pair<CheckedDimension, const char*> dimensions[] = {
      {CheckedDimension::Linear, "linear"},
      {CheckedDimension::Diameter, "diameter"},
      {CheckedDimension::Radius, "radius"},
      {CheckedDimension::Angle, "angle"}};
  for (const auto& [d, name] : dimensions) EXPECT_STREQ(dimensionJsonName(d), name);
}

TEST(CheckReportTest, JsonEscapesNamesAndMendsBrokenUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"line\nbreak\r\ttab", "\"line\\nbreak\\r\\ttab\""},
      {std::string("\x01\x1f\b\f", 4), "\"\\u0001\\u001f\\b\\f\""},
      {"čšž ⌀ /", "\"čšž ⌀ /\""},
      {"bad\xff", "\"bad\xEF\xBF\xBD\""},
  };
  for (const auto& [name, quoted] : cases) {
    const std::string json = checkReportJson(name, name, CheckResult{});
    const std::string start = "{\"file\":" + quoted + ",\"drawnBy\":" + quoted + ",\"sameDrawing\"";
    EXPECT_EQ(json.substr(0, start.size()), start) << name;
  }
}

TEST(CheckReportTest, SummaryHeaderAndRows) {
  // The leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the encoding.
  // Fields are parted by semicolons because the score has a decimal comma.
  EXPECT_EQ(checkSummaryHeader(),
            "\xEF\xBB\xBF"
            "datoteka;risal;prisotne;manjkajoče;napačne;odvečne;dvakrat;čitljivost;ocena\r\n");
  CheckResult r = sampleResult();
  // Three different numbers, so that a mix-up among these columns shows. The score stays at 0,50:
  // extra, repeated and illegible dimensions take nothing off it.
  r.extra = 3;
  r.twice = 4;
  r.legibility = 5;
  EXPECT_EQ(checkSummaryRow("ana.zel", "Ana Žagar", r), "ana.zel;Ana Žagar;2;1;1;3;4;5;0,50\r\n");
  // The six counts stay empty and the reason takes the score's place, so the row still has nine
  // fields.
  EXPECT_EQ(checkSummaryRow("tine.zel", "Tine", CheckResult{}),
            "tine.zel;Tine;;;;;;;druga risba\r\n");
}

TEST(CheckReportTest, SummaryQuotesFieldsThatNeedIt) {
  // A semicolon, a quote or a line break makes a field quoted, with inner quotes doubled; a comma
  // or an apostrophe does not. The apostrophe put before a formula sign goes in ahead of the
  // quoting and so ends up inside the quotes. A sign matters only at the front, so Ana-Marija is
  // unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"Ana", "Ana"},
      {"Novak; Ana", "\"Novak; Ana\""},
      {"\"Ana\"", "\"\"\"Ana\"\"\""},
      {"dve\nvrstici", "\"dve\nvrstici\""},
      {"cr\r", "\"cr\r\""},
      {"a,b 'c'", "a,b 'c'"},
      // A spreadsheet would run these as formulas.
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "'+1"},
      {"-1", "'-1"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tAna", "'\tAna"},
      {"Ana-Marija", "Ana-Marija"},
  };
  for (const auto& [field, written] : cases) {
    const std::string row = checkSummaryRow(field, field, CheckResult{});
    EXPECT_EQ(row, written + ";" + written + ";;;;;;;druga risba\r\n") << field;
  }
}

TEST(CheckReportTest, ScoreRoundsHalfUpInHundredths) {
  struct Case {
    int present;
    int key;
    const char* score;
  };
  // 1 of 8 is 12.5 hundredths and goes up to 13, and 1 of 200 is exactly half a hundredth and
  // gives 0,01. 1 of 399 is about a quarter of a hundredth and gives 0,00. A key without
  // dimensions scores 0,00 and must not divide by zero.
  const Case cases[] = {
      {0, 0, "0,00"},   {0, 5, "0,00"},   {3, 4, "0,75"},  {4, 4, "1,00"},   {5, 6, "0,83"},
      {1, 3, "0,33"},   {2, 3, "0,67"},   {1, 8, "0,13"},  {1, 200, "0,01"}, {1, 400, "0,00"},
      {1, 401, "0,00"}, {1, 399, "0,00"}, {1, 67, "0,01"},
  };
  for (const Case& c : cases) {
    CheckResult r;
    // Needed because a default result stands for another drawing, which the summary gives no
    // score.
    r.sameDrawing = true;
    r.present = c.present;
    r.keyDimensions = c.key;
    EXPECT_EQ(checkScore(r), c.score) << c.present << " of " << c.key;
  }
}

TEST(Utf8TextTest, IllFormedBytesBecomeReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";
  // Every byte of an ill-formed sequence is replaced separately, so the two bytes of a cut-short
  // character give two marks, not one. The last case needs its explicit length, since a plain
  // literal would end at the zero byte; the zero itself passes through.
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"\xC5\xBE\xE2\x8C\x80\xF0\x9F\x98\x80", "\xC5\xBE\xE2\x8C\x80\xF0\x9F\x98\x80"},
      {"\xC0\xAF", r + r},                  // overlong slash
      {"\xE0\x80\xAF", r + r + r},          // overlong in three bytes
      {"\xED\xA0\x80", r + r + r},          // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
      {"\xE2\x8C", r + r},                  // cut short
      {"a\x80z", "a" + r + "z"},            // a stray continuation byte
      {std::string("\0x", 2), std::string("\0x", 2)},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(validUtf8(in), out);
}

TEST(Utf8TextTest, TableTextsFromCodePage1250) {
  // The capital and small letters come from both 0x80-0x9F and the range above it. The space
  // before Ana also ends the hex escape, which would otherwise take in the A as another digit.
  EXPECT_EQ(utf8FromCp1250("\x8A\x9A\xC8\xE8\x8E\x9E Ana"), "ŠšČčŽž Ana");
  EXPECT_EQ(utf8FromCp1250("\xB0"), "°");
  EXPECT_EQ(utf8FromCp1250("\x81"), "\xEF\xBF\xBD");  // unassigned in the code page
}

TEST(Utf8TextTest, ControlCharactersBecomeQuestionMarksAfterDecoding) {
  // Tab and newline stay, but a carriage return, a zero byte and DEL become question marks. U+009B
  // takes two bytes yet gives one mark, so the text has to be decoded before it is tested. Its
  // literal is split because the digits 31 would otherwise be read as part of the hex escape.
  const std::pair<std::string, std::string> cases[] = {
      {"\x1b[2JAna\x1b[31m", "?[2JAna?[31m"},
      {std::string("a\0b\x7f", 4), "a?b?"},
      {"tab\tand\nnewline stay", "tab\tand\nnewline stay"},
      {"cr\r", "cr?"},
      {"\xC2\x9B"
       "31m",
       "?31m"},  // U+009B, the one-character escape
      {"\xC2\x80", "?"},
      // Code page 1250's 0x80-0x9F are letters and signs, not controls, once converted.
      {utf8FromCp1250("\x80\x84\x8A"), "€„Š"},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(printableText(in), out) << in;
    // The two functions must agree: the test says yes exactly when the replacement would change
    // the text.
    EXPECT_EQ(hasControlCharacters(in), in != out) << in;
  }
}

TEST(CheckReportTest, HostileNamesArePrintableInTheTextQuotedInTheSummary) {
  // An escape sequence that clears a terminal's screen, here used as both file name and drawer's
  // name.
  const std::string name = "Ana\x1b[2J";
  const std::string text = checkReportText(name, name, sampleResult());
  EXPECT_EQ(text.substr(0, text.find('\n')), "Ana?[2J, risal: Ana?[2J");
  // The summary keeps the escape byte as it is and quotes the field, unlike the text report, which
  // replaces it.
  EXPECT_EQ(checkSummaryRow(name, name, CheckResult{}),
            "\"Ana\x1b[2J\";\"Ana\x1b[2J\";;;;;;;druga risba\r\n");
}

TEST(CheckReportTest, AnUnreadablePupilHasALineAndARowWithItsReason) {
  // The file name is made printable here too, so its bell character shows as a question mark.
  EXPECT_EQ(checkUnreadableText("bor\x07.zel", "bor.zel is damaged: 3 of 9 records read"),
            "bor?.zel: poškodovana datoteka: bor.zel is damaged: 3 of 9 records read\n");
  // Nothing could be read, so the drawer's name and the six counts are empty; eight semicolons put
  // the reason in the ninth column, where the score would be.
  EXPECT_EQ(checkUnreadableRow("bor.zel", "cannot open bor.zel: No such file or directory"),
            "bor.zel;;;;;;;;poškodovana datoteka: cannot open bor.zel: No such file or "
            "directory\r\n");
  // A semicolon in the reason puts quotes around the whole last field, including the fixed words
  // before it.
  EXPECT_EQ(checkUnreadableRow("b.zel", "b.zel; why"),
            "b.zel;;;;;;;;\"poškodovana datoteka: b.zel; why\"\r\n");
}

}  // namespace
