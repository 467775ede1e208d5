// ShapeVisitor: one function for each class of shape, for the document's jobs that need a
// kind's own fields (snap points, DXF entities); a class nobody visits needs nothing here.
#pragma once

class TLine;
class TCircle;
class TArc;
class TPatternLine;
class TAngle;
class TText;

class ShapeVisitor {
 public:
  virtual ~ShapeVisitor() = default;
  virtual void visit(const TLine&) {}
  virtual void visit(const TCircle&) {}
  virtual void visit(const TArc&) {}
  virtual void visit(const TPatternLine&) {}
  virtual void visit(const TAngle&) {}
  virtual void visit(const TText&) {}
};
