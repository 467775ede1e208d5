// Records the calls made on a drawing surface, for tests of geometry and drawing order.
#include "platform/recording_surface.h"

#include <sstream>
#include <utility>

// Stands in for a real device: nothing is drawn, and calls that select state or draw are appended
// to one list in the order they arrive. The selecting methods update the current pen, brush, font,
// mix mode, alignment or text colour and hand back the previous value, and record copies those six
// into the new entry, so an entry shows the state its call ran under. Drawing methods go through
// primitive, which also decides whether the call reports success. Measuring text and asking for
// device capabilities leave no entry.
RecordingSurface::RecordingSurface() {
  caps_[DeviceCap::LogPixelsX] = 96;
  caps_[DeviceCap::LogPixelsY] = 96;
  caps_[DeviceCap::HorzRes] = 1920;
  caps_[DeviceCap::VertRes] = 1080;
}

// The returned reference lets the caller complete the entry just added; primitive uses it at once,
// before another call is recorded.
RecordedCall& RecordingSurface::record(const std::string& op, std::vector<int> args) {
  RecordedCall call;
  call.op = op;
  call.args = std::move(args);
  call.pen = pen_;
  call.brush = brush_;
  call.font = font_;
  call.mix = mix_;
  call.align = align_;
  call.textColour = textColour_;
  calls.push_back(std::move(call));
  return calls.back();
}

// The call is recorded before the failure test, so a refused primitive still appears in the list.
// A negative failAfter never fails.
bool RecordingSurface::primitive(const std::string& op, std::vector<int> args, std::string text) {
  record(op, std::move(args)).text = std::move(text);
  // With failAfter 2 the first two primitives return true and the third returns false; the count
  // then stays at 2, so later ones fail too while failAfter is unchanged. moveTo counts like the
  // others.
  if (failAfter >= 0 && primitivesDone_ >= failAfter) return false;
  ++primitivesDone_;
  return true;
}

std::vector<RecordedCall> RecordingSurface::primitives() const {
  // A drawing operation recorded under a new name must be added here, or primitives() leaves it
  // out.
  static const char* const kinds[] = {"polyline", "polygon", "rectangle", "ellipse",
                                      "arc",      "moveTo",  "lineTo",    "textOut"};
  std::vector<RecordedCall> result;
  for (const auto& call : calls)
    for (const char* kind : kinds)
      if (call.op == kind) result.push_back(call);
  return result;
}

std::string RecordingSurface::transcript() const {
  std::ostringstream out;
  for (const auto& call : calls) {
    out << call.op;
    for (int value : call.args) out << ' ' << value;
    if (call.op == "textOut") out << " \"" << call.text << '"';
    // The arguments are integers only, so the face comes from the entry's font, which is already
    // the newly selected one.
    if (call.op == "selectFont") out << " \"" << call.font.face << '"';
    out << '\n';
  }
  return out.str();
}

MapMode RecordingSurface::setMapMode(MapMode mode) {
  record("setMapMode", {int(mode)});
  return std::exchange(mapMode_, mode);
}
void RecordingSurface::setWindowOrg(int x, int y) {
  record("setWindowOrg", {x, y});
  winOrg_ = {x, y};
}
void RecordingSurface::setWindowExt(int cx, int cy) {
  record("setWindowExt", {cx, cy});
  winExt_ = {cx, cy};
}
void RecordingSurface::setViewportOrg(int x, int y) {
  record("setViewportOrg", {x, y});
  vpOrg_ = {x, y};
}
void RecordingSurface::setViewportExt(int cx, int cy) {
  record("setViewportExt", {cx, cy});
  vpExt_ = {cx, cy};
}
int RecordingSurface::deviceCaps(DeviceCap cap) const {
  const auto found = caps_.find(cap);
  return found == caps_.end() ? 0 : found->second;
}

// The exchange comes before record, so the entry carries the new pen; the other selecting methods
// keep this order.
Pen RecordingSurface::selectPen(const Pen& pen) {
  Pen previous = std::exchange(pen_, pen);
  record("selectPen", {int(pen.style), pen.width, int(pen.colour)});
  return previous;
}
Brush RecordingSurface::selectBrush(Brush brush) {
  Brush previous = std::exchange(brush_, brush);
  record("selectBrush", {int(brush)});
  return previous;
}
Font RecordingSurface::selectFont(const Font& font) {
  Font previous = std::exchange(font_, font);
  record("selectFont", {font.height, font.escapement, font.weight});
  return previous;
}
MixMode RecordingSurface::setMixMode(MixMode mode) {
  MixMode previous = std::exchange(mix_, mode);
  record("setMixMode", {int(mode)});
  return previous;
}
unsigned RecordingSurface::setTextAlign(unsigned flags) {
  unsigned previous = std::exchange(align_, flags);
  record("setTextAlign", {int(flags)});
  return previous;
}
Colour RecordingSurface::setTextColour(Colour colour) {
  Colour previous = std::exchange(textColour_, colour);
  record("setTextColour", {int(colour)});
  return previous;
}

// The points are flattened to x, y pairs: (1,2) and (3,4) give 1 2 3 4. A count of 0 is still
// recorded, without arguments.
bool RecordingSurface::polyline(const Point* points, int count) {
  std::vector<int> args;
  for (int i = 0; i < count; ++i) {
    args.push_back(points[i].x);
    args.push_back(points[i].y);
  }
  return primitive("polyline", std::move(args));
}
bool RecordingSurface::polygon(const Point* points, int count) {
  std::vector<int> args;
  for (int i = 0; i < count; ++i) {
    args.push_back(points[i].x);
    args.push_back(points[i].y);
  }
  return primitive("polygon", std::move(args));
}
bool RecordingSurface::rectangle(int left, int top, int right, int bottom) {
  return primitive("rectangle", {left, top, right, bottom});
}
bool RecordingSurface::ellipse(int left, int top, int right, int bottom) {
  return primitive("ellipse", {left, top, right, bottom});
}
bool RecordingSurface::arc(int left, int top, int right, int bottom, int xs, int ys, int xe,
                           int ye) {
  return primitive("arc", {left, top, right, bottom, xs, ys, xe, ye});
}
bool RecordingSurface::moveTo(int x, int y) { return primitive("moveTo", {x, y}); }
bool RecordingSurface::lineTo(int x, int y) { return primitive("lineTo", {x, y}); }
bool RecordingSurface::textOut(int x, int y, const char* bytes, int length) {
  // Copying by length means the bytes need no terminating zero.
  return primitive("textOut", {x, y}, std::string(bytes, std::size_t(length)));
}
// A made-up measure that needs no installed font: height -20 with width 0 gives an advance of 10,
// so three bytes measure 30 by 20.
Extent RecordingSurface::textExtent(const char*, int length) {
  const int height = font_.height < 0 ? -font_.height : font_.height;
  const int advance = font_.width > 0 ? font_.width : height / 2;
  return {advance * (length > 0 ? length : 0), height};
}
