// The file named on the command line: the first argument that is not the "/p:" option.
#include "app/command_line_file.h"

#include <QTest>

class CommandLineFileTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void takesTheFirstArgumentWithoutTheOption_data();
  void takesTheFirstArgumentWithoutTheOption();
};

void CommandLineFileTest::takesTheFirstArgumentWithoutTheOption_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("file");
  QTest::newRow("none") << QStringList{} << QString();
  QTest::newRow("only the option") << QStringList{"/p:3"} << QString();
  QTest::newRow("a file") << QStringList{"vaja1.vor"} << "vaja1.vor";
  QTest::newRow("option first") << QStringList{"/p:3", "vaja1.zel"} << "vaja1.zel";
  QTest::newRow("option after") << QStringList{"vaja1.zel", "/p:3"} << "vaja1.zel";
  QTest::newRow("first of two files") << QStringList{"a.vor", "b.vor"} << "a.vor";
  // "/p:" inside a longer word is the option too, as the text gap reads it.
  QTest::newRow("option in a word") << QStringList{"xyz/p:7", "risbe/v.vor"} << "risbe/v.vor";
  QTest::newRow("spaces in the name")
      << QStringList{"moje risbe/vaja 1.vor"} << "moje risbe/vaja 1.vor";
  QTest::newRow("capital P is a name") << QStringList{"/P:3"} << "/P:3";
}

void CommandLineFileTest::takesTheFirstArgumentWithoutTheOption() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, file);
  QCOMPARE(fileNamedOnCommandLine(arguments), file);
}

QTEST_APPLESS_MAIN(CommandLineFileTest)
#include "command_line_file_test.moc"
