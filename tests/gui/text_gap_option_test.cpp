// The "/p:" option: where it is found, how its number is read and what textGap becomes.
#include "app/text_gap_option.h"

#include <QTest>

#include "shapes/layout_context.h"
#include "shapes/metrics.h"

// Feeds whole command lines to readTextGapOption and applyTextGapOption and compares the number
// found and the resulting layout.textGap, row by row. The gap is ten times the number, kept in 16
// bits, with -1 standing for no option and giving 50.
class TextGapOptionTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void readsTheFirstOption_data();
  void readsTheFirstOption();
  void joinsTheArgumentsAfterTheProgramName();
};

void TextGapOptionTest::readsTheFirstOption_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("gap");
  QTest::newRow("absent") << "" << -1 << 50;
  QTest::newRow("/p:3") << "/p:3" << 3 << 30;
  QTest::newRow("/p:0") << "/p:0" << 0 << 0;
  QTest::newRow("/p:-2") << "/p:-2" << -2 << -20;
  QTest::newRow("/p:-1 gives the default") << "/p:-1" << -1 << 50;
  QTest::newRow("/p:+4") << "/p:+4" << 4 << 40;
  QTest::newRow("capitals not recognised") << "/P:3" << -1 << 50;
  QTest::newRow("inside a longer word") << "xyz/p:7" << 7 << 70;
  QTest::newRow("among other arguments") << "a.vor -x /p:12 b" << 12 << 120;
  QTest::newRow("white space before the number") << "/p: \t 9" << 9 << 90;
  QTest::newRow("digits end at a non-digit") << "/p:15mm" << 15 << 150;
  QTest::newRow("first occurrence counts") << "/p:2 /p:8" << 2 << 20;
  QTest::newRow("no number counts as absent") << "/p:" << -1 << 50;
  // The first "/p:" decides alone: no number follows it, so the good /p:8 after it is not tried.
  QTest::newRow("letters count as absent") << "/p:x /p:8" << -1 << 50;
  QTest::newRow("lone sign counts as absent") << "/p:-" << -1 << 50;
  // Ten times 4000 is 40000, which wraps in 16 bits to 40000 - 65536 = -25536.
  QTest::newRow("16-bit product") << "/p:4000" << 4000 << -25536;
  QTest::newRow("16-bit number") << "/p:65539" << 3 << 30;
}

void TextGapOptionTest::readsTheFirstOption() {
  QFETCH(QString, line);
  QFETCH(int, n);
  QFETCH(int, gap);
  const std::string text = line.toStdString();
  QCOMPARE(int(readTextGapOption(text)), n);
  LayoutContext layout;
  // 1234 is no row's expected gap, so the rows without an option prove that 50 is written and not
  // merely left standing.
  layout.textGap = 1234;
  applyTextGapOption(text, layout);
  QCOMPARE(int(layout.textGap), gap);
}

void TextGapOptionTest::joinsTheArgumentsAfterTheProgramName() {
  // The program's own path holds "/p:9", which a search inside words would find if it were joined
  // in.
  char program[] = "/usr/bin/p:9";
  char first[] = "risba";
  char second[] = "/p:4";
  char* argv[] = {program, first, second, nullptr};
  QCOMPARE(joinCommandLine(3, argv), std::string("risba /p:4"));
  QCOMPARE(joinCommandLine(1, argv), std::string());
}

QTEST_APPLESS_MAIN(TextGapOptionTest)
#include "text_gap_option_test.moc"
