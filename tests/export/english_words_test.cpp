// The reports of the document layer with the English translation installed as the export
// installs it: every sentence English, counts in the English number, values in their places;
// and Slovenian again without it.
#include "platform/english_words.h"

#include <gtest/gtest.h>

#include <string>

#include "document/check/figure_place.h"
#include "document/check/report.h"
#include "document/files/opening_report.h"
#include "document/words.h"
#include "platform/qt_words.h"

namespace {

// Pins the wording of the reports by building each from fixed data twice: first with the English
// lookup that SetUp loads and installs, then in Slovenian once installWordsLookup(nullptr) has
// taken it away. The lookup is state shared by the report functions, not passed to them, so
// TearDown clears it even after a failed test and nothing leaks into the next one. Cells and
// headings meant for machines are checked to stay Slovenian under the same lookup. The language
// choice is tested without the fixture, since it depends on its argument alone.
class EnglishWordsTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here leaves the lookup uninstalled and makes GoogleTest skip the test body,
    // so a translation that does not load is not reported as a row of wrong sentences.
    ASSERT_TRUE(loadEnglishWords());
    installWordsLookup(englishWords);
  }
  void TearDown() override { installWordsLookup(nullptr); }
};

// The counts 1, 3 and 2 exercise the number forms: 2 is a plain plural in English (2 ellipses) but
// a dual in Slovenian (2 elipsi). The error 0.3 shows the decimal sign changing with the language.
DxfReport lostSome(int figures) {
  DxfReport r;
  r.figures = figures;
  r.entities.leftOut[int(DxfLeftOutKind::Dimension)] = 1;
  r.entities.leftOut[int(DxfLeftOutKind::Hatch)] = 3;
  r.curves[int(DxfCurveKind::Ellipse)] = 2;
  r.chordError = 0.3;
  r.moved = true;
  return r;
}

CheckResult checked() {
  // Three of four key dimensions present give the score 3 / 4, printed as 0,75.
  CheckResult r;
  r.sameDrawing = true;
  r.keyDimensions = 4;
  r.present = 3;
  r.missing = 1;
  CheckFinding missing;
  missing.number = 1;
  missing.verdict = Verdict::Missing;
  missing.dimension = CheckedDimension::Diameter;
  missing.expected = 48;
  missing.prefix = diameterPrefix;
  // Places are in hundredths of a millimetre: {6000, 4000} is reported as 60, 40 mm.
  missing.place = FigurePlace{PlaceKind::Circle, {6000, 4000}, {}};
  r.findings.push_back(missing);
  return r;
}

// Each report in both languages: the English one with the translation, the Slovenian one
// after it is taken away again.
TEST_F(EnglishWordsTest, ReportsAreEnglishWithTheTranslationAndSlovenianWithout) {
  struct Case {
    const char* what;
    // A function rather than a finished text, because the words are looked up while the report is
    // built; the same case can then run under either language.
    std::string (*report)();
    const char* english;
    const char* slovenian;
  } cases[] = {
      {"a DXF drawing that lost some", [] { return dxfReportText(lostSome(1)); },
       "1 figure was read from the drawing. Left out: 1 dimension, 3 hatches; replaced by "
       "straight segments: 2 ellipses (deviating by up to 0.3 mm). The drawing was moved onto "
       "the sheet.",
       "Iz risbe je prebran 1 lik. Izpuščeno: 1 kota, 3 šrafure; z daljicami nadomeščeno: "
       "2 elipsi (z odstopanjem do 0,3 mm). Risba je premaknjena na list."},
      // 101 is singular in Slovenian, not in English.
      {"many figures",
       [] {
         const std::string text = dxfReportText(lostSome(101));
         // Keeps the first sentence, full stop included. Without a full stop, npos + 1 wraps to 0
         // and the empty result fails the comparison.
         return text.substr(0, text.find('.') + 1);
       },
       "101 figures were read from the drawing.", "Iz risbe je prebran 101 lik."},
      {"a drawing file with too many figures", [] { return drawingFileReportText(500, 502); },
       "The drawing has 502 figures; only the first 500 were read, as many as the table holds.",
       "Risba ima 502 lika; prebranih je le prvih 500, kolikor jih sprejme tabela."},
      {"the unit question", [] { return unitsQuestionText(1); },
       "The drawing is stored in inches and does not fit on the sheet even at scale 1:100. "
       "Shall I read it in millimetres?",
       "Risba je v datoteki zapisana v palcih in tudi v merilu 1:100 ne gre na list. Naj jo "
       "preberem v milimetrih?"},
      {"a pupil's check report", [] { return checkReportText("ana.zel", "Ana", checked()); },
       "ana.zel, drawn by: Ana\n"
       "present: 3, missing: 1, wrong: 0, extra: 0, twice: 0, legibility: 0\n"
       "1. missing: diameter ⌀48 (circle at 60, 40 mm)\n",
       "ana.zel, risal: Ana\n"
       "prisotne: 3, manjkajoče: 1, napačne: 0, odvečne: 0, dvakrat: 0, čitljivost: 0\n"
       "1. manjka: premer ⌀48 (krožnica pri 60, 40 mm)\n"},
      {"the check's counts", [] { return checkCountsLine(checked()); },
       "Dimensions in the key: 4; present: 3, missing: 1, wrong: 0, extra: 0, twice: 0, "
       "legibility: 0; score: 0,75",
       "Kote v ključu: 4; prisotne: 3, manjkajoče: 1, napačne: 0, odvečne: 0, dvakrat: 0, "
       "čitljivost: 0; ocena: 0,75"},
      {"another drawing", [] { return checkReportText("bor.zel", "", CheckResult{}); },
       "bor.zel: another drawing\n", "bor.zel: druga risba\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.report(), c.english) << c.what;
  installWordsLookup(nullptr);
  for (const Case& c : cases) EXPECT_EQ(c.report(), c.slovenian) << c.what;
}

// The machine-readable outputs do not follow the language.
TEST_F(EnglishWordsTest, SummaryCellsAndHeadingsStaySlovenian) {
  // The byte order mark stands in a literal of its own because a hex escape takes in every hex
  // digit after it, and the d and a of "datoteka" are hex digits.
  EXPECT_EQ(checkSummaryHeader(),
            "\xEF\xBB\xBF"
            "datoteka;risal;prisotne;manjkajoče;napačne;odvečne;dvakrat;čitljivost;ocena\r\n");
  // Eight semicolons put the remark in the ninth column, under "ocena", with the name and counts
  // left empty.
  EXPECT_EQ(checkSummaryRow("bor.zel", "", CheckResult{}), "bor.zel;;;;;;;;druga risba\r\n");
  EXPECT_EQ(checkUnreadableRow("x.zel", "why"), "x.zel;;;;;;;;poškodovana datoteka: why\r\n");
  // The text counterpart does follow the language, which also shows that the lookup is active
  // while the rows above stay Slovenian.
  EXPECT_EQ(checkUnreadableText("x.zel", "why"), "x.zel: damaged file: why\n");
}

// The match is on the first two characters and is case-sensitive: "sl_SI:en" fails although
// English is second in its list, and so does "EN". Null and empty ask for nothing.
TEST(LanguageChoice, OnlyALanguageVariableStartingWithEnAsksForEnglish) {
  const std::pair<const char*, bool> cases[] = {
      {"en", true},        {"en_GB:en", true}, {"en_US.UTF-8", true}, {"sl", false},
      {"sl_SI:en", false}, {"", false},        {"EN", false},         {nullptr, false},
  };
  for (const auto& [language, english] : cases)
    EXPECT_EQ(languageAsksForEnglish(language), english) << (language ? language : "(unset)");
}

}  // namespace
