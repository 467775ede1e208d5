// The file formats' table: names to formats as the export's command line reads them, and the
// dialogs' filters.
#include "document/files/file_formats.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the one table that links file extensions, readers and dialog filters. Names are looked up
// by what follows the last dot, and the lookups hand back pointers to table entries, with null for
// no match.
TEST(FileFormats, NameToFormatByTheLastExtensionInAnyCase) {
  struct Case {
    const char* name;
    const FileFormat* format;
  };
  const Case cases[] = {
      {"plan.vor", &fileFormat(FileFormatId::DrawingFile)},
      {"dir.d/PLAN.DXF", &fileFormat(FileFormatId::Dxf)},
      {"a.b.Zel", &fileFormat(FileFormatId::Dimensioning)},
      {"out.pdf", &fileFormat(FileFormatId::Pdf)},
      {".zel", nullptr},  // a hidden file's name, not an extension
      {"sub/.zel", nullptr},
      {"plan.", nullptr},
      {"plan", nullptr},
      {"plan.zel.bak", nullptr},
      {"plan.jpg", nullptr},
  };
  // Compares addresses, so the lookup must return the table's own entry and not a copy.
  for (const Case& c : cases) EXPECT_EQ(formatOfName(c.name), c.format) << c.name;
  EXPECT_EQ(formatOfExtension("PNG"), &fileFormat(FileFormatId::Png));
  EXPECT_EQ(formatOfExtension(""), nullptr);
}

TEST(FileFormats, ExtensionsAreUniqueAndReadersComeInTheDecisionOrder) {
  std::set<std::string_view> extensions;
  std::vector<DrawingFormat> readers;
  for (const FileFormat& f : fileFormats()) {
    // insert reports false for an extension seen before, which would make the lookup ambiguous.
    EXPECT_TRUE(extensions.insert(f.extension).second) << f.extension;
    // A format has a recogniser exactly when it has a reader; formats without one are for output.
    EXPECT_EQ(f.recognises != nullptr, f.reader != DrawingFormat::Refused) << f.extension;
    if (f.recognises) readers.push_back(f.reader);
  }
  // The order of the table is itself checked, so moving an entry can fail here.
  EXPECT_EQ(readers, (std::vector{DrawingFormat::Dimensioning, DrawingFormat::Dxf,
                                  DrawingFormat::DrawingFile}));
}

TEST(FileFormats, DialogFilters) {
  EXPECT_EQ(dialogFilter(fileFormat(FileFormatId::Dxf)), "Risbe DXF (*.dxf)");
  const FileFormatId drawings[] = {FileFormatId::DrawingFile, FileFormatId::Dxf};
  // Several formats share one filter under a given name, with patterns in the order passed.
  EXPECT_EQ(dialogFilter(drawingsFilterName, drawings), "Risbe (*.vor *.dxf)");
}

}  // namespace
