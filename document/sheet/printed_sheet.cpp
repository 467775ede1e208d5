// The printed sheet: the drawing with its dimensions in printer pens, the frame around the
// sheet and the school title block in its bottom strip, its fields condensed to fit.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "document/date.h"
#include "document/drawing.h"
#include "document/element_counter.h"
#include "platform/mul_div.h"
#include "shapes/metrics.h"

namespace {

constexpr Colour black = rgb(0, 0, 0);
// "OSNOVNA ŠOLA" in code page 1250.
constexpr char schoolLabel[] = "OSNOVNA \x8aOLA";

// Logical units per device pixel times 1, 2 or 3 (thin) and 3, 5 or 10 (thick), so lines
// keep a similar weight on coarse and fine printers.
void printerPens(int lpx, int k, Pen& thin, Pen& thick) {
  int thinFactor = 1, thickFactor = 3;
  if (lpx >= 450) {
    thinFactor = 3;
    thickFactor = 10;
  } else if (lpx >= 250) {
    thinFactor = 2;
    thickFactor = 5;
  }
  thin = Pen{PenStyle::Solid, thinFactor * k, black};
  thick = Pen{PenStyle::Solid, thickFactor * k, black};
}

// The frame and title-block measures in logical units of the printer mapping.
struct SheetMeasures {
  int R, W, H, T, C, p, g;
};

SheetMeasures sheetMeasures(DrawingSurface& dc, SheetSize sheetSize) {
  SheetMeasures m{};
  const int f = unitFactor;
  m.R = 90 * f;
  m.W = 1840 * f;
  const int printable =
      mulDiv(dc.deviceCaps(DeviceCap::VertRes), dc.windowExt().cy, dc.viewportExt().cy);
  m.H = printable - 2 * m.R;
  if (sheetSize != SheetSize::A4) m.H = m.H / 2 - 50 * f;
  m.T = m.H - 4 * m.R;
  m.C = m.W / 18;
  m.p = 10 * f;
  m.g = 20 * f;
  return m;
}

bool line(DrawingSurface& dc, int x1, int y1, int x2, int y2) {
  const Point points[2] = {{std::int16_t(x1), std::int16_t(y1)},
                           {std::int16_t(x2), std::int16_t(y2)}};
  return dc.polyline(points, 2);
}

void drawTitleBlockLines(DrawingSurface& dc, const SheetMeasures& m) {
  const int R = m.R, W = m.W, H = m.H, T = m.T, C = m.C, p = m.p, g = m.g;
  const int c7_5 = int(7.5f * C);  // single precision, as the layout was defined
  line(dc, 0, T, W, T);
  line(dc, 0, T + R, W, T + R);
  line(dc, 0, T + 2 * R, c7_5, T + 2 * R);
  line(dc, 2 * C, T + 3 * R, c7_5, T + 3 * R);
  line(dc, 13 * C, T + 3 * R, W, T + 3 * R);
  for (int y :
       {T + R + g, T + 2 * R - g, T + 2 * R + g, T + 3 * R - g, T + 3 * R + g, T + 4 * R - g})
    line(dc, 4 * C, y, 4 * C + p, y);
  for (int x : {int(1.4 * C), 9 * C, int(10.7 * C), int(15.3 * C)}) line(dc, x, T, x, T + R);
  for (int x : {2 * C, 4 * C, c7_5, 13 * C}) line(dc, x, T + R, x, H);
}

bool text(DrawingSurface& dc, int x, int y, const char* bytes) {
  return dc.textOut(x, y, bytes, int(std::strlen(bytes)));
}

// The character width at which the text is as wide as room or just narrower. Widths
// scale a text's extent in proportion, so one measurement at a trial width gives it;
// it is then checked and narrowed while the surface still finds the text too wide. Leaves
// the condensed font selected.
int condensedWidth(DrawingSurface& dc, Font font, std::string_view field, int room) {
  const int length = int(field.size());
  const int trial = std::max(1, std::abs(font.height) / 2);
  font.width = trial;
  dc.selectFont(font);
  const int trialExtent = dc.textExtent(field.data(), length).cx;
  int width = trialExtent > 0 ? std::max(1, int(std::int64_t(trial) * room / trialExtent)) : trial;
  for (;;) {
    font.width = width;
    dc.selectFont(font);
    if (width == 1 || dc.textExtent(field.data(), length).cx <= room) return width;
    width -= std::max(1, width / 50);
  }
}

// A field of the drawing data at (x, y) in the current alignment. One wider than room is
// drawn in a condensed font that makes it fit; one that fits is drawn as it stands.
bool fieldText(DrawingSurface& dc, const Font& font, int x, int y, int room,
               std::string_view field) {
  const int length = int(field.size());
  if (dc.textExtent(field.data(), length).cx <= room) return dc.textOut(x, y, field.data(), length);
  condensedWidth(dc, font, field, room);
  const bool written = dc.textOut(x, y, field.data(), length);
  dc.selectFont(font);
  return written;
}

std::string_view fieldOf(const char* bytes, std::size_t capacity) {
  return {bytes, strnlen(bytes, capacity)};
}

void writeLabels(DrawingSurface& dc, const SheetMeasures& m, const DrawingData& data,
                 const Font& font) {
  const int R = m.R, T = m.T, C = m.C, W = m.W, p = m.p;
  const int row1 = T + R - p, row2 = T + 2 * R - p, row3 = T + 3 * R - p, row4 = T + 4 * R - p;
  // The drawer's and date cells run from 4C to 7.5C, the school's from 13C to W.
  const int personRoom = int(7.5f * C) - p - (4 * C + p);
  const int schoolRoom = W - p - (13 * C + p);
  text(dc, p, row1, "KOS");
  text(dc, int(1.4 * C + p), row1, "PREDMET");
  text(dc, 9 * C + p, row1, "POZ.");
  text(dc, int(10.7 * C + p), row1, "MATERIAL");
  text(dc, int(15.3 * C + p), row1, "MERE");
  text(dc, p, row2, "MER.");
  text(dc, 2 * C + p, row2, "RISAL");
  text(dc, 2 * C + p, row3, "DAT.");
  text(dc, 2 * C + p, row4, "PREG.");
  fieldText(dc, font, 4 * C + p, row2, personRoom, fieldOf(data.drawnBy, sizeof data.drawnBy));
  fieldText(dc, font, 4 * C + p, row3, personRoom, formatDate(data.drawingDate));
  text(dc, 13 * C + p, row2, schoolLabel);
  fieldText(dc, font, 13 * C + p, row3, schoolRoom,
            fieldOf(data.schoolName, sizeof data.schoolName));
}

// The title stands centred on 10.4C, so it may take twice the nearer side of its cell
// (7.5C to 13C).
bool writeTitle(DrawingSurface& dc, const SheetMeasures& m, const DrawingData& data,
                const Font& font) {
  const int C = m.C, p = m.p;
  const int centre = int(10.4 * C);
  const int room = 2 * std::min(centre - (int(7.5f * C) + p), 13 * C - p - centre);
  return fieldText(dc, font, centre, m.T + 3 * m.R, room,
                   fieldOf(data.drawingTitle, sizeof data.drawingTitle));
}

}  // namespace

Font titleBlockFont() {
  Font font;
  font.height = -55 * unitFactor;
  font.width = 0;
  font.escapement = 0;
  font.orientation = 0;
  font.weight = 400;
  font.charSet = 0;
  font.face = "Arial";
  return font;
}

void moveToSheetDrawing(DrawingSurface& dc, SheetSize sheetSize) {
  const int lpy = dc.deviceCaps(DeviceCap::LogPixelsY);
  dc.setViewportOrg(dc.viewportOrg().cx, mulDiv(lpy, sheetSize == SheetSize::A4 ? 500 : 80, 256));
}

void moveToSheetFrame(DrawingSurface& dc) {
  const int lpy = dc.deviceCaps(DeviceCap::LogPixelsY);
  dc.setViewportOrg(dc.viewportOrg().cx, mulDiv(lpy, 80, 256));
}

std::int16_t TDrawing::printSheet(DrawingSurface& dc, Dimensions dimensions,
                                  ElementCounter* counter, const DrawingData& data) {
  const int k = dc.windowExt().cx / dc.viewportExt().cx;
  printerPens(dc.deviceCaps(DeviceCap::LogPixelsX), k, dimPen, shapePen);
  const Pen previousPen = dc.selectPen(shapePen);
  dc.selectBrush(Brush::Hollow);

  moveToSheetDrawing(dc, data.sheetSize);
  for (int i = 0; i < count; ++i) {
    if (drawSlot(i, dc, dimensions) == 0) break;
    if (counter != nullptr) counter->setElementNumber(std::uint16_t(i));
  }

  moveToSheetFrame(dc);
  shapePen = dimPen;  // the frame is drawn thin; it takes the thick pen's place
  const bool titled = drawSheetFrame(dc, data);
  dc.selectPen(previousPen);
  return titled ? 1 : 0;
}

bool TDrawing::drawSheetFrame(DrawingSurface& dc, const DrawingData& data) const {
  const int k = dc.windowExt().cx / dc.viewportExt().cx;
  Pen thin, thick;
  printerPens(dc.deviceCaps(DeviceCap::LogPixelsX), k, thin, thick);
  const SheetMeasures m = sheetMeasures(dc, data.sheetSize);
  dc.selectPen(thin);
  dc.selectBrush(Brush::Hollow);
  dc.rectangle(0, 0, m.W, m.H);
  drawTitleBlockLines(dc, m);

  const Font font = titleBlockFont();
  const Font previousFont = dc.selectFont(font);
  dc.setTextAlign(TextAlign::Left | TextAlign::Bottom);
  writeLabels(dc, m, data, font);
  dc.setTextAlign(TextAlign::Centre | TextAlign::Bottom);
  text(dc, m.C, int(m.T + 3.5f * m.R), scale.text().c_str());
  const bool titled = writeTitle(dc, m, data, font);
  dc.selectFont(previousFont);
  return titled;
}
