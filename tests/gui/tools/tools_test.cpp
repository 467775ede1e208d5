// The seven tools driven through their mouse handlers on a real drawing: what each gesture
// adds, changes or leaves alone, the click marker, the rubber bands and the drag capture.
#include "app/tools.h"

#include <QtTest>
#include <memory>
#include <string>

#include "app/marker.h"
#include "app/resource_names.h"
#include "app/tool.h"
#include "app/tools/abs_line_up_tool.h"
#include "app/tools/angle_tool.h"
#include "app/tools/arrow_tool.h"
#include "app/tools/delete_tool.h"
#include "app/tools/hand_tool.h"
#include "app/tools/length_tool.h"
#include "app/tools/line_up_tool.h"
#include "fake_tool_context.h"
#include "shapes/shape.h"
#include "shapes/units.h"

Q_DECLARE_METATYPE(Point)

namespace {

// slot 0: horizontal line (1000,1000)-(5000,1000); slot 1: oblique line (1000,3000)-(4000,6000);
// slot 2: circle at (10000,3000) radius 1000; slot 3: arc at (10000,7000) radius 1000, 0..90 deg.
const std::string figures =
    "L 100 100 500 100\n"
    "L 100 300 400 600\n"
    "C 1000 300 100\n"
    "A 1000 700 100 0 90\n";
// Must match the number of lines in figures. It also serves as the index of the first added shape:
// with slots 0 to 3 loaded, a new one lands in slot 4.
constexpr int figureCount = 4;

// The casts are needed because brace initialisation refuses to narrow an int. A value outside
// -32768..32767 would be changed silently, so test points have to stay inside that range.
Point pt(int x, int y) { return Point{std::int16_t(x), std::int16_t(y)}; }

// Joins the operation and its arguments with spaces, so lineTo with {5000, 8000} becomes "lineTo
// 5000 8000". Pen, brush and mix are left out and have to be checked separately.
std::string line(const RecordedCall& call) {
  std::string text = call.op;
  for (int value : call.args) text += ' ' + std::to_string(value);
  return text;
}

// The click markers drawn (inverted rectangles), as "rectangle l t r b".
QStringList markers(const FakeToolContext& ctx) {
  // Showing a marker and taking it off are the same inverted rectangle, so one entry means a
  // marker still on the canvas and two equal entries mean it was removed.
  QStringList out;
  for (const RecordedCall& c : ctx.primitives())
    if (c.op == "rectangle" && c.mix == MixMode::Invert) out << QString::fromStdString(line(c));
  return out;
}

// The primitives drawn in the given mix, one per line.
QStringList drawnIn(const FakeToolContext& ctx, MixMode mix) {
  // Keeps the order of drawing, which lets a test compare a complete rubber-band sequence.
  QStringList out;
  for (const RecordedCall& c : ctx.primitives())
    if (c.mix == mix) out << QString::fromStdString(line(c));
  return out;
}

// The marker square of a click at p on the 720-pixel canvas.
QString markerAt(Point p) {
  // The far side's 125 is 100 units plus one pixel, 18500 / 720 = 25.69 cut to 25. A canvas of
  // another width would need another number here.
  return QStringLiteral("rectangle %1 %2 %3 %4")
      .arg(p.x - 100)
      .arg(p.y - 100)
      .arg(p.x + 125)
      .arg(p.y + 125);
}

// Gives the horizontal line of slot 0 its dimension with the LineUp tool.
TShape& dimensionFirstLine(FakeToolContext& ctx) {
  // Both ends of the line are clicked with a throwaway tool, then the log is cleared so that its
  // marker and dimension drawing don't count in the caller's checks. The result refers to the
  // shape in the table itself, so callers see later changes through it and must copy any value
  // they want to compare against.
  TLineUpTool lineUp(ctx);
  lineUp.leftDown(pt(1000, 1000));
  lineUp.leftDown(pt(5000, 1000));
  ctx.clearLog();
  return *ctx.table.shapeAt(0);
}

// 60 units from a toward b along a horizontal dimension line.
Point inward(Point a, Point b) { return pt(a.x + (b.x > a.x ? 60 : -60), a.y); }

// Adding half the signed difference works whichever way the dimension runs: from 5000 to 1000 it
// gives 5000 - 2000 = 3000.
Point middle(const TShape& s) {
  return pt(s.dimStart.x + (s.dimEnd.x - s.dimStart.x) / 2,
            s.dimStart.y + (s.dimEnd.y - s.dimStart.y) / 2);
}

}  // namespace

// Qt Test runs init and cleanup around each row of a data-driven case, not just around each
// function, so rows can't affect one another. A function ending in _data supplies the rows for the
// case of the same name.
class ToolsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Every case starts from a fresh context holding the four figures.
  void init() {
    withFigures_ = std::make_unique<FakeToolContext>();
    withFigures_->load(figures);
  }
  // Tools made inside a case are locals and are gone by now, so none of them outlives the context
  // it was built on.
  void cleanup() { withFigures_.reset(); }

  void palette_data();
  void palette();
  void missingPicturesLeaveTheToolWorking();
  void picturesByNameIgnoringCase();
  void markerSquare();
  void markerDrawnTwiceIsGone();

  void lineUp_data();
  void lineUp();
  void lineUpSecondMissKeepsFirstClick();
  void lineUpFirstMissIsIgnored();
  void lineUpOnDimensionedLineDrawsOnlyTheMarker();
  void lineUpAsksNearTheSecondClick();

  void absLineUpAddsFreeDimension();
  void absLineUpSamePointAddsNothing();
  void fullTableAddsNothing();

  void angleAbandonedAtVertex();
  void angleSwingAddsAngle();
  void angleReleaseOnArmAddsNothing_data();
  void angleReleaseOnArmAddsNothing();

  void arrow_data();
  void arrow();
  void arrowMissAsksNothing();
  void arrowPickTakesTheFirstEntryOfAPendingLineUp();

  void lengthPlacesTextAndCyclesPrefix();
  void handDrag();
  void handMissStartsNoDrag();
  void deleteDimension_data();
  void deleteDimension();

 private:
  // Valid only between init and cleanup; the cases borrow it by reference.
  std::unique_ptr<FakeToolContext> withFigures_;
};

// The index is the tool's position in what makeTools returns. The pending LineUp case picks tools
// 0 and 3 by the same positions, so a change of order affects it too.
void ToolsTest::palette_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QPoint>("hotSpot");
  QTest::newRow("LineUp") << 0 << "LineUp" << QPoint(3, 3);
  QTest::newRow("AbsLineUp") << 1 << "AbsLineUp" << QPoint(15, 15);
  QTest::newRow("Angle") << 2 << "Angle" << QPoint(15, 15);
  QTest::newRow("Arrow") << 3 << "Arrow" << QPoint(3, 3);
  QTest::newRow("Length") << 4 << "Length" << QPoint(3, 3);
  QTest::newRow("Hand") << 5 << "Hand" << QPoint(15, 4);
  QTest::newRow("Delete") << 6 << "Delete" << QPoint(3, 3);
  QTest::newRow("Kota") << 7 << "Kota" << QPoint(3, 3);
}

void ToolsTest::palette() {
  QFETCH(int, index);
  QFETCH(QString, name);
  QFETCH(QPoint, hotSpot);
  FakeToolContext ctx;
  const auto tools = makeTools(ctx);
  // QCOMPARE leaves the function on failure, so a palette of the wrong size never reaches the
  // indexing below.
  QCOMPARE(int(tools.size()), 8);
  const TTool& tool = *tools[index];
  QCOMPARE(tool.name(), name);
  QCOMPARE(tool.toolIcon.size(), QSize(32, 32));
  QCOMPARE(tool.toolCursor.shape(), Qt::BitmapCursor);
  QCOMPARE(tool.toolCursor.pixmap().size(), QSize(32, 32));
  QCOMPARE(tool.toolCursor.hotSpot(), hotSpot);
  // A positive hit count means a first click is pending, so a new tool has to start at zero. Rows
  // with another type of tool skip this check.
  if (const auto* lineUp = dynamic_cast<const TLineUpTool*>(&tool)) {
    QCOMPARE(lineUp->firstHits, std::int16_t(0));
    QCOMPARE(lineUp->secondHits, std::int16_t(0));
  }
}

// A name without pictures gives a null icon and a blank cursor instead of a failure. The plain
// TTool handlers then take no surface and leave the table as it was.
void ToolsTest::missingPicturesLeaveTheToolWorking() {
  FakeToolContext& ctx = *withFigures_;
  TTool plain(QStringLiteral("Pencil"), ctx);
  QVERIFY(plain.toolIcon.isNull());
  QCOMPARE(plain.toolCursor.shape(), Qt::BlankCursor);
  plain.leftDown(pt(1000, 1000));
  plain.rightDown(pt(1000, 1000));
  QCOMPARE(ctx.surfacesTaken, 0);
  QCOMPARE(int(ctx.table.count), figureCount);
}

void ToolsTest::picturesByNameIgnoringCase() {
  // The lookup ignores case, but the path comes back in the spelling of the stored file.
  QCOMPARE(resourcePath(QStringLiteral("icons"), QStringLiteral("LINEUPTOOL")),
           QStringLiteral(":/icons/LineUpTool.png"));
  QCOMPARE(resourcePath(QStringLiteral("cursors"), QStringLiteral("handcursor")),
           QStringLiteral(":/cursors/HandCursor.png"));
  // The whole name has to match: "LineUp" is only the beginning of "LineUpTool" and gives an empty
  // path.
  QCOMPARE(resourcePath(QStringLiteral("icons"), QStringLiteral("LineUp")), QString());
  QCOMPARE(loadIcon(QStringLiteral("_sorvelinicon")).size(), QSize(32, 32));
  QCOMPARE(loadCursor(QStringLiteral("anglecursor")).hotSpot(), QPoint(15, 15));
  // The six choice pictures share one size; 1056, the first number past them, gives a null
  // picture.
  for (int number = 1050; number <= 1055; ++number)
    QCOMPARE(loadChoicePicture(number).size(), QSize(63, 39));
  QVERIFY(loadChoicePicture(1056).isNull());
}

void ToolsTest::markerSquare() {
  FakeToolContext ctx;
  drawMarker(ctx, pt(1000, 2000));
  // calls() also holds the mapping calls such as setViewportExt, which primitives() leaves out;
  // both are needed below.
  const auto calls = ctx.calls();
  const auto drawn = ctx.primitives();
  QCOMPARE(int(drawn.size()), 1);
  const RecordedCall& square = drawn[0];
  // 1 mm each way, the far corner a pixel further (25.69 units, cut to 1125 / 2125).
  QCOMPARE(QString::fromStdString(line(square)), QStringLiteral("rectangle 900 1900 1125 2125"));
  QCOMPARE(square.mix, MixMode::Invert);
  QCOMPARE(square.brush, Brush::Hollow);
  QCOMPARE(square.pen, (Pen{PenStyle::Solid, 50, rgb(0, 0, 0)}));
  // The screen mapping: the sheet width across the canvas width.
  bool mapped = false;
  // The last setViewportExt decides, and without any such call the flag stays false, so a missing
  // mapping fails as well as a wrong one.
  for (const RecordedCall& c : calls)
    if (c.op == "setViewportExt") mapped = c.args == std::vector<int>{720, 720};
  QVERIFY(mapped);
  QCOMPARE(ctx.surfacesHeld(), 0);
}

void ToolsTest::markerDrawnTwiceIsGone() {
  FakeToolContext ctx;
  // Real pixels are needed here: the recorded calls would show two rectangles but not that the
  // second one cancels the first.
  ctx.onImage = true;
  // The copy shares its pixels with ctx.image only until something paints on that image; QImage
  // then detaches, so this one keeps the blank state.
  const QImage blank = ctx.image;
  drawMarker(ctx, pt(3000, 3000));
  QVERIFY(ctx.image != blank);
  drawMarker(ctx, pt(3000, 3000));
  QVERIFY(ctx.image == blank);
}

// The rows cover exact hits, near hits and pairs that must give nothing. In the "near" row the
// clicks are off by (50, 10) and (20, 20) units and still count as the line's ends.
void ToolsTest::lineUp_data() {
  QTest::addColumn<Point>("first");
  QTest::addColumn<Point>("second");
  QTest::addColumn<int>("dimensioned");  // the slot that got its dimension, -1 none
  QTest::newRow("both ends of a line") << pt(1000, 1000) << pt(5000, 1000) << 0;
  QTest::newRow("both ends, right end first, near") << pt(5050, 990) << pt(980, 1020) << 0;
  QTest::newRow("both ends of an oblique line") << pt(1000, 3000) << pt(4000, 6000) << 1;
  QTest::newRow("the same end twice") << pt(1000, 1000) << pt(1060, 1000) << -1;
  QTest::newRow("ends of two lines") << pt(5000, 1000) << pt(1000, 3000) << -1;
  QTest::newRow("circle due east, then on top") << pt(11000, 3000) << pt(10000, 2000) << 2;
  QTest::newRow("circle at the same point twice") << pt(10000, 2000) << pt(10000, 2000) << -1;
  // Both points lie on the arc at 30 and 60 degrees: from the centre (10000,7000), 866 right and
  // 500 up, then 500 right and 866 up, with y growing downward.
  QTest::newRow("two points of an arc") << pt(10866, 6500) << pt(10500, 6134) << 3;
}

void ToolsTest::lineUp() {
  QFETCH(Point, first);
  QFETCH(Point, second);
  QFETCH(int, dimensioned);
  FakeToolContext& ctx = *withFigures_;
  // Serves the rows whose gesture asks a question; a horizontal line asks nothing and leaves it
  // unused.
  ctx.answers = {3};
  TLineUpTool tool(ctx);
  tool.leftDown(first);
  QVERIFY(tool.firstHits > 0);
  QCOMPARE(markers(ctx), QStringList{markerAt(first)});
  tool.leftDown(second);
  // Checks all the slots, not just the expected one. With dimensioned at -1 the comparison is
  // false for each i, so no figure may have gained a dimension.
  for (int i = 0; i < figureCount; ++i)
    QCOMPARE(ctx.table.shapeAt(i)->hasDimension, std::int16_t(i == dimensioned));
  QCOMPARE(int(ctx.table.count), figureCount);
  // The gesture is over either way, with the marker taken off again.
  QCOMPARE(tool.firstHits, std::int16_t(0));
  QCOMPARE(tool.secondHits, std::int16_t(0));
  QCOMPARE(markers(ctx), (QStringList{markerAt(first), markerAt(first)}));
  QCOMPARE(ctx.surfacesHeld(), 0);
}

// A second click that hits nothing must not end the gesture: the hits and the single marker stay,
// and the third click completes the dimension with the first one.
void ToolsTest::lineUpSecondMissKeepsFirstClick() {
  FakeToolContext& ctx = *withFigures_;
  TLineUpTool tool(ctx);
  tool.leftDown(pt(1000, 1000));
  tool.leftDown(pt(7000, 9000));  // nothing there
  QVERIFY(tool.firstHits > 0);
  QCOMPARE(markers(ctx).size(), 1);
  QCOMPARE(ctx.table.shapeAt(0)->hasDimension, std::int16_t(0));
  tool.leftDown(pt(5000, 1000));
  QCOMPARE(ctx.table.shapeAt(0)->hasDimension, std::int16_t(1));
  QCOMPARE(markers(ctx).size(), 2);
}

void ToolsTest::lineUpFirstMissIsIgnored() {
  FakeToolContext& ctx = *withFigures_;
  TLineUpTool tool(ctx);
  tool.leftDown(pt(7000, 9000));
  QCOMPARE(tool.firstHits, std::int16_t(0));
  // No surface was taken, so the miss can't have left a marker behind.
  QCOMPARE(ctx.surfacesTaken, 0);
  // The next click is a first click again.
  tool.leftDown(pt(5000, 1000));
  QVERIFY(tool.firstHits > 0);
  QCOMPARE(markers(ctx), QStringList{markerAt(pt(5000, 1000))});
}

// Repeating the gesture on a line that has its dimension must leave that dimension alone. The two
// primitives expected are the marker going on and coming off.
void ToolsTest::lineUpOnDimensionedLineDrawsOnlyTheMarker() {
  FakeToolContext& ctx = *withFigures_;
  const TShape& dimensioned = dimensionFirstLine(ctx);
  QCOMPARE(dimensioned.hasDimension, std::int16_t(1));
  // Copied by value, because dimensioned refers to the live shape and would follow any change.
  const Point dimStart = dimensioned.dimStart;
  TLineUpTool tool(ctx);
  tool.leftDown(pt(1000, 1000));
  tool.leftDown(pt(5000, 1000));
  QCOMPARE(drawnIn(ctx, MixMode::Invert).size(), 2);
  QCOMPARE(ctx.primitives().size(), size_t(2));  // no dimension drawn again
  QCOMPARE(dimensioned.dimStart, dimStart);
  QCOMPARE(tool.firstHits, std::int16_t(0));
}

void ToolsTest::lineUpAsksNearTheSecondClick() {
  FakeToolContext& ctx = *withFigures_;
  ctx.answers = {1};
  TLineUpTool tool(ctx);
  tool.leftDown(pt(1000, 3000));
  tool.leftDown(pt(4000, 6000));
  QCOMPARE(int(ctx.questions.size()), 1);
  QCOMPARE(ctx.questions[0].resource, std::string("CHOOSELINEUP"));
  // The pixel position is rounded, not cut: 4000 * 720 / 18500 = 155.68 gives 156, and 6000 gives
  // 233.5, hence 234.
  QCOMPARE(ctx.questions[0].pixels, pt(156, 234));  // 4000 and 6000 units at 720/18500
  QCOMPARE(ctx.table.shapeAt(1)->hasDimension, std::int16_t(1));
}

// The two clicks needn't touch a figure. The tool adds a Line shape of its own to carry the
// dimension, anchored at the first click.
void ToolsTest::absLineUpAddsFreeDimension() {
  FakeToolContext& ctx = *withFigures_;
  TAbsLineUpTool tool(ctx);
  tool.leftDown(pt(2000, 8000));
  QVERIFY(tool.waitingForSecond);
  QCOMPARE(int(ctx.table.count), figureCount);
  tool.leftDown(pt(6000, 8000));
  QVERIFY(!tool.waitingForSecond);
  QCOMPARE(int(ctx.table.count), figureCount + 1);
  QCOMPARE(kindAt(ctx.table, figureCount), ShapeKind::Line);
  QCOMPARE(ctx.table.shapeAt(figureCount)->hasDimension, std::int16_t(1));
  QCOMPARE(ctx.table.shapeAt(figureCount)->anchor, pt(2000, 8000));
  QCOMPARE(markers(ctx), (QStringList{markerAt(pt(2000, 8000)), markerAt(pt(2000, 8000))}));
  QVERIFY(ctx.questions.empty());  // horizontal: nothing to ask
}

// The second click on the same point ends the gesture. Comparing images proves that the marker is
// really gone and that nothing else was drawn.
void ToolsTest::absLineUpSamePointAddsNothing() {
  FakeToolContext& ctx = *withFigures_;
  ctx.onImage = true;
  const QImage blank = ctx.image;
  TAbsLineUpTool tool(ctx);
  tool.leftDown(pt(2000, 8000));
  QVERIFY(ctx.image != blank);
  tool.leftDown(pt(2000, 8000));
  QVERIFY(ctx.image == blank);
  QCOMPARE(int(ctx.table.count), figureCount);
  QVERIFY(!tool.waitingForSecond);
}

void ToolsTest::fullTableAddsNothing() {
  FakeToolContext ctx;
  std::string many;
  // Fills the table to its limit with short lines at x 100 to 200, well to the left of the clicks
  // below.
  for (int i = 0; i < maxShapes; ++i)
    many += "L 10 " + std::to_string(10 + i) + " 20 " + std::to_string(10 + i) + "\n";
  ctx.load(many);
  QCOMPARE(int(ctx.table.count), maxShapes);
  TAbsLineUpTool abs(ctx);
  abs.leftDown(pt(2000, 8000));
  abs.leftDown(pt(6000, 8000));
  TAngleTool angle(ctx);
  angle.leftDown(pt(3000, 8000));
  angle.leftDown(pt(5000, 8000));
  // Without this swing the release would add nothing even in a table with room, and the check
  // would prove nothing about the limit.
  angle.mouseMove(pt(3000, 6000));
  angle.leftUp();
  QCOMPARE(int(ctx.table.count), maxShapes);
  QCOMPARE(ctx.surfacesHeld(), 0);
  // The angle drag still starts with a full table, so its capture has to be given back although no
  // shape is added.
  QCOMPARE(ctx.capturesReleased, 1);
}

// A second click on the vertex leaves the arm without length, so the tool gives up: the marker
// comes off, no drag begins and no surface is kept.
void ToolsTest::angleAbandonedAtVertex() {
  FakeToolContext& ctx = *withFigures_;
  TAngleTool tool(ctx);
  const Point vertex = pt(3000, 8000);
  tool.leftDown(vertex);
  QVERIFY(tool.waitingForSecond);
  tool.leftDown(vertex);
  QVERIFY(!tool.waitingForSecond);
  QCOMPARE(ctx.dragsBegun, 0);
  QCOMPARE(ctx.surfacesHeld(), 0);
  QCOMPARE(markers(ctx), (QStringList{markerAt(vertex), markerAt(vertex)}));
  QCOMPARE(int(ctx.table.count), figureCount);
  // The next click is a vertex again.
  tool.leftDown(pt(4000, 8000));
  QVERIFY(tool.waitingForSecond);
}

void ToolsTest::angleSwingAddsAngle() {
  FakeToolContext& ctx = *withFigures_;
  TAngleTool tool(ctx);
  tool.leftDown(pt(3000, 8000));
  tool.leftDown(pt(5000, 8000));
  QCOMPARE(ctx.dragsBegun, 1);
  QCOMPARE(ctx.surfacesHeld(), 1);
  QCOMPARE(tool.dragPen, (Pen{PenStyle::Dotted, 25, rgb(0, 0, 0)}));  // 25.69 units per pixel, cut
  // The arm runs from the vertex (3000,8000) to the second click (5000,8000): 2000 units long and
  // pointing due east, which is direction 0.
  QCOMPARE(tool.armRadius, std::int16_t(2000));
  QCOMPARE(tool.armDirection, std::int16_t(0));
  QCOMPARE(drawnIn(ctx, MixMode::XorPen), (QStringList{"moveTo 3000 8000", "lineTo 5000 8000"}));
  for (const RecordedCall& c : ctx.primitives()) {
    if (c.mix != MixMode::XorPen) continue;
    QCOMPARE(c.pen, tool.dragPen);
    QCOMPARE(c.brush, Brush::Hollow);
  }

  tool.mouseMove(pt(3000, 5000));  // straight up: the swing end at the arm's radius
  QCOMPARE(tool.swingEnd, pt(3000, 6000));
  // This point is only 1500 units from the vertex and the one before was 3000 away; both are
  // carried to the arm's radius of 2000, so only the direction of the mouse matters.
  tool.mouseMove(pt(1500, 8000));  // to the left
  QCOMPARE(tool.swingEnd, pt(1000, 8000));
  // XOR drawing erases a band when it is repeated exactly, so each new swing is preceded by the
  // same three calls as the last one. The arm itself is drawn once and stays. The arc's first four
  // numbers are the box of the vertex plus and minus 2000; the rest are its start and end points.
  QCOMPARE(
      drawnIn(ctx, MixMode::XorPen),
      (QStringList{
          "moveTo 3000 8000", "lineTo 5000 8000",
          // first swing
          "moveTo 3000 8000", "lineTo 3000 6000", "arc 1000 6000 5000 10000 5000 8000 3000 6000",
          // removed again, then the second
          "moveTo 3000 8000", "lineTo 3000 6000", "arc 1000 6000 5000 10000 5000 8000 3000 6000",
          "moveTo 3000 8000", "lineTo 1000 8000", "arc 1000 6000 5000 10000 5000 8000 1000 8000"}));

  tool.leftUp();
  QCOMPARE(ctx.capturesReleased, 1);
  QCOMPARE(ctx.surfacesHeld(), 0);
  QCOMPARE(ctx.foreignReleases, 0);
  QCOMPARE(int(ctx.table.count), figureCount + 1);
  QCOMPARE(kindAt(ctx.table, figureCount), ShapeKind::Angle);
  QCOMPARE(ctx.table.shapeAt(figureCount)->hasDimension, std::int16_t(1));
}

void ToolsTest::angleReleaseOnArmAddsNothing_data() {
  QTest::addColumn<QList<QPoint>>("moves");
  QTest::newRow("released without moving") << QList<QPoint>{};
  // The last move points due east again, so the swing end falls on (5000,8000), the arm's own end,
  // and the angle is zero despite the movement.
  QTest::newRow("swung back onto the arm's end") << QList<QPoint>{{3000, 5000}, {7000, 8000}};
}

void ToolsTest::angleReleaseOnArmAddsNothing() {
  QFETCH(QList<QPoint>, moves);
  FakeToolContext& ctx = *withFigures_;
  TAngleTool tool(ctx);
  tool.leftDown(pt(3000, 8000));
  tool.leftDown(pt(5000, 8000));
  for (const QPoint& m : moves) tool.mouseMove(pt(m.x(), m.y()));
  tool.leftUp();
  QCOMPARE(ctx.capturesReleased, 1);
  QCOMPARE(ctx.surfacesHeld(), 0);
  QCOMPARE(int(ctx.table.count), figureCount);
}

void ToolsTest::arrow_data() {
  QTest::addColumn<int>("end");
  QTest::addColumn<int>("answer");
  QTest::newRow("end 1, inside arrow") << 1 << 1;
  QTest::newRow("end 1, Escape: outside arrow") << 1 << 2;
  QTest::newRow("end 2, dot") << 2 << 3;
}

// End 1 is the dimStart side and end 2 the dimEnd side. The answer is stored as the arrow's kind,
// and the arrow at the other end must stay hidden.
void ToolsTest::arrow() {
  QFETCH(int, end);
  QFETCH(int, answer);
  FakeToolContext& ctx = *withFigures_;
  const TShape& shape = dimensionFirstLine(ctx);
  // Just inside the dimension line, by the chosen end.
  const Point click =
      end == 1 ? inward(shape.dimStart, shape.dimEnd) : inward(shape.dimEnd, shape.dimStart);
  ctx.answers = {std::int16_t(answer)};
  TArrowTool tool(ctx);
  tool.leftDown(click);
  QVERIFY(tool.firstHits > 0);
  QCOMPARE(int(ctx.questions.size()), 1);
  QCOMPARE(ctx.questions[0].resource, std::string("CHOOSEARROW"));
  QCOMPARE(ctx.questions[0].pixels, pt(unitsToPixels(ctx.table.layout.canvasScale, click.x),
                                       unitsToPixels(ctx.table.layout.canvasScale, click.y)));
  QCOMPARE(int(end == 1 ? shape.arrow1Shown : shape.arrow2Shown), 1);
  QCOMPARE(int(end == 1 ? shape.arrow1Kind : shape.arrow2Kind), answer);
  QCOMPARE(int(end == 1 ? shape.arrow2Shown : shape.arrow1Shown), 0);
  QVERIFY(!ctx.primitives().empty());  // drawn at once
}

void ToolsTest::arrowMissAsksNothing() {
  FakeToolContext& ctx = *withFigures_;
  dimensionFirstLine(ctx);
  TArrowTool tool(ctx);
  tool.leftDown(pt(9000, 9000));
  QCOMPARE(tool.firstHits, std::int16_t(0));
  QVERIFY(ctx.questions.empty());
  QCOMPARE(ctx.table.shapeAt(0)->arrow1Shown, std::int16_t(0));
}

// The LineUp and Arrow tools of the palette share the first pick list: an Arrow pick in the
// middle of a LineUp gesture replaces the first click's candidate, so the second click finds
// no shape in common and the gesture ends without a dimension.
void ToolsTest::arrowPickTakesTheFirstEntryOfAPendingLineUp() {
  FakeToolContext& ctx = *withFigures_;
  const TShape& dimensioned = dimensionFirstLine(ctx);
  // Both tools have to come from one makeTools call, since the case depends on the pick list they
  // share.
  const auto tools = makeTools(ctx);
  auto& lineUp = static_cast<TLineUpTool&>(*tools[0]);
  TTool& arrow = *tools[3];
  lineUp.leftDown(pt(1000, 3000));  // one end of the oblique line, its only candidate
  QCOMPARE(lineUp.firstHits, std::int16_t(1));
  ctx.answers = {1};
  arrow.leftDown(inward(dimensioned.dimStart, dimensioned.dimEnd));
  QCOMPARE(int(dimensioned.arrow1Shown), 1);
  lineUp.leftDown(pt(4000, 6000));  // the oblique line's other end
  // Both clicks hit this line's ends, yet it gets no dimension: by the second click its entry in
  // the first list had been replaced.
  QCOMPARE(ctx.table.shapeAt(1)->hasDimension, std::int16_t(0));
  QCOMPARE(lineUp.firstHits, std::int16_t(0));
}

void ToolsTest::lengthPlacesTextAndCyclesPrefix() {
  FakeToolContext& ctx = *withFigures_;
  const TShape& shape = dimensionFirstLine(ctx);
  const Point mid = middle(shape);
  TLengthTool tool(ctx);
  // Clicks away from the dimension come first, to show that the untouched values, -1 for no placed
  // text and 0 for no prefix, survive them.
  tool.leftDown(pt(9000, 9000));
  tool.rightDown(pt(9000, 9000));
  QCOMPARE(shape.textPlacement, std::int16_t(-1));
  QCOMPARE(shape.prefixChar, std::uint8_t(0));

  tool.leftDown(pt(mid.x, mid.y - 100));
  QCOMPARE(shape.value, std::int16_t(40));  // 4000 units: 40 mm
  QVERIFY(shape.textPlacement != -1);
  QVERIFY(!ctx.primitives().empty());
  tool.rightDown(pt(mid.x, mid.y + 100));
  QCOMPARE(shape.prefixChar, squarePrefix);
  tool.rightDown(mid);
  QCOMPARE(shape.prefixChar, diameterPrefix);
  // Only the two right clicks that hit ask for a repaint; the left click draws the number
  // directly, and the misses ask for none.
  QCOMPARE(ctx.repaints, 2);
}

void ToolsTest::handDrag() {
  FakeToolContext& ctx = *withFigures_;
  TShape& shape = dimensionFirstLine(ctx);
  const Point grab = middle(shape);
  // A copy, since shape changes while the drag runs.
  const std::int16_t offset = shape.offset;
  THandTool tool(ctx);
  tool.leftDown(grab);
  QCOMPARE(tool.grabbedSlot, std::int16_t(0));
  QCOMPARE(ctx.dragsBegun, 1);
  QCOMPARE(ctx.surfacesHeld(), 1);
  QCOMPARE(tool.dragPen, (Pen{PenStyle::Dotted, 1, rgb(0, 0, 0)}));
  const auto grabbed = ctx.primitives();
  QVERIFY(!grabbed.empty());
  // The grab draws the dimension in Copy mode with the dotted pen. Text is left out of the pen
  // check.
  for (const RecordedCall& c : grabbed) {
    QCOMPARE(c.mix, MixMode::Copy);
    if (c.op != "textOut") QCOMPARE(c.pen, tool.dragPen);
  }

  tool.mouseMove(pt(grab.x, grab.y + 200));
  QVERIFY(shape.offset != offset);
  const std::int16_t moved = shape.offset;
  tool.mouseMove(pt(grab.x, grab.y + 400));
  QVERIFY(shape.offset != moved);
  const auto all = ctx.primitives();
  QVERIFY(all.size() > grabbed.size());
  // Everything after the grab must be XOR, or a band drawn for one mouse position couldn't be
  // erased at the next.
  for (size_t i = grabbed.size(); i < all.size(); ++i) QCOMPARE(all[i].mix, MixMode::XorPen);

  tool.leftUp();
  QCOMPARE(ctx.capturesReleased, 1);
  QCOMPARE(ctx.surfacesHeld(), 0);
  QCOMPARE(ctx.foreignReleases, 0);
  QVERIFY(!tool.dragging());
}

void ToolsTest::handMissStartsNoDrag() {
  FakeToolContext& ctx = *withFigures_;
  dimensionFirstLine(ctx);
  // Making the dimension has already taken surfaces, so the check compares with this count instead
  // of zero.
  const int taken = ctx.surfacesTaken;
  THandTool tool(ctx);
  tool.leftDown(pt(9000, 9000));
  QVERIFY(tool.grabbedSlot < 0);
  QCOMPARE(ctx.dragsBegun, 0);
  QCOMPARE(ctx.surfacesTaken, taken);
  // With nothing grabbed, a move must be ignored: it may not draw a band.
  tool.mouseMove(pt(9000, 8000));
  QVERIFY(ctx.primitives().empty());
}

void ToolsTest::deleteDimension_data() {
  QTest::addColumn<bool>("added");
  QTest::newRow("dimension of a figure from the file") << false;
  QTest::newRow("dimension added by a tool") << true;
}

// The two rows expect different results from the same click. A figure from the file keeps its slot
// and loses just its dimension, while a shape added only to carry a dimension leaves the table
// altogether.
void ToolsTest::deleteDimension() {
  QFETCH(bool, added);
  FakeToolContext& ctx = *withFigures_;
  int slot = 0;
  if (added) {
    TAbsLineUpTool abs(ctx);
    abs.leftDown(pt(2000, 8000));
    abs.leftDown(pt(6000, 8000));
    slot = figureCount;
    ctx.clearLog();
  } else {
    dimensionFirstLine(ctx);
  }
  const int before = ctx.table.count;
  // Worked out before the click, because the shape may no longer exist afterwards.
  const Point near = middle(*ctx.table.shapeAt(slot));
  TDeleteTool tool(ctx);
  tool.leftDown(pt(9000, 9500));  // nothing there
  QCOMPARE(int(ctx.table.count), before);
  QCOMPARE(ctx.repaints, 0);
  // Aims 40 units off in both directions, so the pick has to tolerate a near hit.
  tool.leftDown(pt(near.x + 40, near.y + 40));
  QCOMPARE(ctx.repaints, 1);
  if (added) {
    QCOMPARE(int(ctx.table.count), before - 1);
  } else {
    QCOMPARE(int(ctx.table.count), before);
    QCOMPARE(kindAt(ctx.table, 0), ShapeKind::Line);
    QCOMPARE(ctx.table.shapeAt(0)->hasDimension, std::int16_t(0));
  }
}

// Supplies a main function with the application object that pixmaps and cursors need. The moc file
// has to be included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(ToolsTest)
#include "tools_test.moc"
