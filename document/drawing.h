// TDrawing: a drawing's table of at most 500 shapes (the figures read from a file and the
// dimensions added by the tools) with its own count, and its editing, picking, file and
// drawing operations, laid out by its own layout context; drawings stand side by side.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <system_error>

#include "document/drawing_data.h"
#include "document/figure_record.h"
#include "document/pick_candidate.h"
#include "platform/point.h"
#include "platform/surface.h"
#include "shapes/drawing_scale.h"
#include "shapes/layout_context.h"
#include "shapes/shape.h"
#include "shapes/shape_kind.h"

class CanvasServices;
class ElementCounter;

inline constexpr int maxShapes = 500;

struct ShapeSlot {
  ShapeKind kind = ShapeKind::Line;
  std::unique_ptr<TShape> shape;  // owned by the table
};

enum class DimensioningReadStatus {
  Ok,       // every record read
  Refused,  // not a dimensioning file: table and drawing data untouched
  Damaged,  // ended early, a record of unknown kind, or more records than the table holds
};

struct DimensioningReadResult {
  DimensioningReadStatus status = DimensioningReadStatus::Ok;
  int recordsRead = 0;         // shapes now in the table
  int recordsExpected = 0;     // the count the file announced
  bool unknownScale = false;   // the header's scale is none of the standard ones: read as 1:1
  bool trailingBytes = false;  // bytes follow the last record; they are not read
};

// The identification a dimensioning file starts with: "VORDAL@KJ-VER1.05".
inline constexpr int dimensioningMagicLength = 17;
// True when bytes (the start of a file) hold the whole identification.
bool isDimensioningHeader(std::string_view bytes);

// How far a dimension reaches for a click: its dimension line alone, or out to the tails of
// its terminators.
enum class DimensionReach : bool { DimensionLine, WithTails };

// Whether a drawing pass draws the dimensions with the figures.
enum class Dimensions : bool { LeftOut, Drawn };

class TDrawing {
 public:
  TDrawing();
  explicit TDrawing(const LayoutContext& layout);
  ~TDrawing();
  TDrawing(const TDrawing&) = delete;
  TDrawing& operator=(const TDrawing&) = delete;

  // The screen side; null (the default) means no canvas: nothing drawn, no repaint.
  void setCanvasServices(CanvasServices* services) { services_ = services; }

  // What the drawing's dimensions are laid out, picked and drawn by.
  LayoutContext layout;

  std::int16_t count = 0;  // occupied slots; place and the removals keep it
  std::int16_t loadedCount = 0;
  std::int16_t shapePenWidth = 1;
  std::int16_t dimPenWidth = 1;
  Pen shapePen;
  Pen dimPen;
  Colour shapeColour = rgb(255, 0, 0);
  Colour dimColour = rgb(0, 0, 0);
  // The drawing's scale: the title block prints it, the dimensioning file and the DXF
  // output keep it.
  DrawingScale scale;
  ShapeSlot slots[maxShapes];

  TShape* shapeAt(int i) const { return slots[i].shape.get(); }

  // Puts shape into the next free slot, which records its kind; the shape learns its slot
  // number and the count grows. -1 (and the shape dropped) when the table is full or there
  // is no shape.
  std::int16_t place(std::unique_ptr<TShape> shape);

  void clear();
  void orderLoadedLines();

  // Drawing file (text): reads records until the end or the table is full.
  void readDrawingFile(std::istream& in);
  // Empties the table and fills it with the figures a reader found, as many as it holds,
  // all counted as loaded, then repaints. Returns the number placed.
  int placeFigures(const FigureList& figures);

  // Dimensioning file (binary). The bytes of the whole file.
  void writeDimensioningBytes(std::ostream& out, const DrawingData& data,
                              std::int16_t canvasWidth) const;
  // Writes through a temporary file in the target's folder and replaces the target only
  // when every byte is written; an error (with the system's reason) leaves any previous
  // file untouched.
  [[nodiscard]] std::error_code writeDimensioningFile(const std::filesystem::path& path,
                                                      const DrawingData& data,
                                                      std::int16_t canvasWidth) const;
  // Reads the drawing data fields into data; the sheet size is A5 when the file marks it so,
  // else A4. The drawing takes the file's scale.
  [[nodiscard]] DimensioningReadResult readDimensioningFile(std::istream& in, DrawingData& data);

  // Editing and picking; indexes are slots below count.
  std::int16_t addLinearDimension(Point p1, Point p2);
  std::int16_t addAngleDimension(Point vertex, Point p1, Point p2);
  // Without a question an oblique line is dimensioned vertically, the dialog's answer
  // when it is closed without a choice.
  void applyLineUp(std::int16_t i, Point click, const LineUpQuestion& askLineUp = {});
  std::int16_t findNearestDimension(Point p, DimensionReach reach) const;
  int pickDimensionEnd(Point p, PickCandidate& out) const;
  // Writes at most capacity entries; further candidates are dropped.
  int collectEndCandidates(Point p, PickCandidate* list, int capacity = pickListCapacity) const;
  // Draws the grabbed dimension once in the drag's pen, then takes its grip at p.
  void showGrabbed(DrawingSurface& dc, std::int16_t i, Point p, const Pen& dragPen);
  void dragDimension(DrawingSurface& dc, std::int16_t i, Point p);
  void setTerminator(std::int16_t i, int end, std::int16_t kind);
  // Measures on the first call: the number is the sheet measure in true size at the
  // drawing's scale.
  void placeDimensionText(std::int16_t i, Point p);
  // A new scale: every shown number measured again in true size and placed again; the
  // figures stay as they are.
  void changeScale(DrawingScale newScale);
  void cyclePrefix(std::int16_t i);
  // A figure of the file keeps its slot and loses its dimension; a shape that is only a
  // dimension (a free linear dimension or an angle) loses its slot.
  void deleteDimension(std::int16_t i);

  // Rendering pass: the caller has set the mapping.
  void drawAll(DrawingSurface& dc, Dimensions dimensions);
  // The same pass over the slots drawn(i) lets through; after(i), when given, follows each
  // slot drawn (a view measures or skips slots by it).
  void drawAll(DrawingSurface& dc, Dimensions dimensions, const std::function<bool(int)>& drawn,
               const std::function<void(int)>& after = {});
  std::int16_t drawSlot(int i, DrawingSurface& dc, Dimensions dimensions);
  // Slot i's dimension alone (lines, terminators, number) in the dimension pen.
  std::int16_t drawDimension(int i, DrawingSurface& dc);

  // The printed sheet: the drawing, the frame and the title block on a surface that has the
  // printer mapping. Returns the result of the last text output (non-zero on success).
  std::int16_t printSheet(DrawingSurface& dc, Dimensions dimensions, ElementCounter* counter,
                          const DrawingData& data);
  // The sheet's frame and title block alone, in the printer's thin pen, on a surface in the
  // printer mapping whose viewport origin moveToSheetFrame has set. True when the title was
  // written.
  bool drawSheetFrame(DrawingSurface& dc, const DrawingData& data) const;

 private:
  void repaint() const;
  void removeSlotByLast(std::int16_t i);
  void removeLoadedSlot(std::int16_t i);
  // Runs draw with the canvas surface under the screen mapping, when there is a canvas.
  void drawOnCanvas(const std::function<void(DrawingSurface&)>& draw) const;

  CanvasServices* services_ = nullptr;
};

// Moves the viewport origin of a surface in the printer mapping (keeping its x) to where
// printSheet draws the drawing for that sheet size, so what is drawn afterwards in the
// drawing's units lies over the printed drawing.
void moveToSheetDrawing(DrawingSurface& dc, SheetSize sheetSize);
// Moves the viewport origin (keeping its x) to where printSheet draws the frame and the
// title block.
void moveToSheetFrame(DrawingSurface& dc);
// The font of the title block's fields and labels.
Font titleBlockFont();
