// The sheet's page: the paper and orientation by the sheet size, the margins by the device.
#include "printing/sheet_page.h"

#include <QPageSize>
#include <QRect>

SheetPage sheetPageOn(const QPageLayout& base, SheetSize sheetSize, int resolution) {
  QPageLayout layout = base;
  layout.setOrientation(QPageLayout::Portrait);
  layout.setPageSize(QPageSize(QPageSize::A4), layout.minimumMargins());
  const int a4Height = layout.paintRectPixels(resolution).height();
  if (sheetSize == SheetSize::A5) {
    layout.setOrientation(QPageLayout::Landscape);
    layout.setPageSize(QPageSize(QPageSize::A5), layout.minimumMargins());
  }
  return {layout, a4Height};
}

SheetPage filePage(SheetSize sheetSize, int resolution) {
  return sheetPageOn(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                     sheetSize, resolution);
}
