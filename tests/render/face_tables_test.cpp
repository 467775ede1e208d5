// The face tables made from the font files at build time measure text as Qt measures the
// same faces: a wrong file, a wrong character for a byte or a wrong width rule shows here.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <string>

#include "platform/fonts/face_metrics.h"
#include "platform/qt_font.h"

namespace {

struct FaceCase {
  const char* face;
  int weight;
  int height;
  int width;
};

// Every byte the face shows, in runs of twelve, so each character is measured in a text.
std::vector<std::string> textsOfEveryCharacter(const FaceTable& table) {
  std::vector<std::string> texts(1);
  for (int byte = 32; byte < 256; ++byte) {
    if (table.characters[byte] == 0) continue;
    if (texts.back().size() == 12) texts.emplace_back();
    texts.back() += char(byte);
  }
  return texts;
}

TEST(FaceTables, MeasureAsQtMeasuresTheSameFaces) {
  const FaceCase cases[] = {
      {"Arial", 400, -550, 0},      {"Arial", 400, -550, 137}, {"Arial", 400, -300, 420},
      {"Arial", 700, -240, 0},      {"Arial", 700, -330, 90},  {dimensionFace, 400, -400, 0},
      {dimensionFace, 400, 500, 0}, {"", 400, -1000, 0},
  };
  QImage device(10, 10, QImage::Format_RGB32);
  for (const FaceCase& c : cases) {
    Font font;
    font.face = c.face;
    font.weight = c.weight;
    font.height = c.height;
    font.width = c.width;
    const std::optional<FaceId> id = tableFaceFor(font);
    ASSERT_TRUE(id) << c.face;
    const SizedFace sized = sizedFace(font, *id, 1.0);
    const QFontMetricsF metrics(qtFontFor(font, 1.0, true), &device);
    SCOPED_TRACE(testing::Message()
                 << c.face << " " << c.weight << " " << c.height << " " << c.width);
    EXPECT_NEAR(ascentOf(sized), metrics.ascent(), 0.5);
    EXPECT_NEAR(descentOf(sized), metrics.descent(), 0.5);
    for (const std::string& text : textsOfEveryCharacter(*sized.table)) {
      const QString shown = textForFace(text, font.face);
      EXPECT_NEAR(advanceOf(sized, text), metrics.horizontalAdvance(shown), 1.0) << text;
    }
  }
}

TEST(FaceTables, NamesOutsideTheTablesHaveNoTableFace) {
  Font font;
  font.face = "Courier";
  EXPECT_FALSE(tableFaceFor(font));
  font.face = "ARIAL";
  EXPECT_EQ(tableFaceFor(font), FaceId::Sans);
  font.weight = 700;
  EXPECT_EQ(tableFaceFor(font), FaceId::SansBold);
  font.face = "greekmathsymbols";
  EXPECT_EQ(tableFaceFor(font), FaceId::Dimension);
}

}  // namespace
