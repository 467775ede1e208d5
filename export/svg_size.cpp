// Rewrites the declared width and height of an SVG picture's root element.
#include "export/svg_size.h"

namespace {

QByteArray millimetres(double value) { return QByteArray::number(value, 'g', 10) + "mm"; }

// Replaces the value of name="..." inside [begin, end) of svg; false when it is not there.
bool replaceAttribute(QByteArray& svg, qsizetype begin, qsizetype& end, const QByteArray& name,
                      const QByteArray& value) {
  const QByteArray opening = " " + name + "=\"";
  const qsizetype at = svg.indexOf(opening, begin);
  if (at < 0 || at >= end) return false;
  const qsizetype valueStart = at + opening.size();
  const qsizetype valueEnd = svg.indexOf('"', valueStart);
  if (valueEnd < 0 || valueEnd >= end) return false;
  svg.replace(valueStart, valueEnd - valueStart, value);
  end += value.size() - (valueEnd - valueStart);
  return true;
}

}  // namespace

void declareSvgSize(QByteArray& svg, QSizeF size) {
  const qsizetype root = svg.indexOf("<svg");
  if (root < 0) return;
  qsizetype end = svg.indexOf('>', root);
  if (end < 0) return;
  replaceAttribute(svg, root, end, "width", millimetres(size.width()));
  replaceAttribute(svg, root, end, "height", millimetres(size.height()));
}
