// The sheet's page: the paper and orientation by the sheet size, the margins by the device.
#include "app/printing/sheet_page.h"

#include <QPageSize>
#include <QPrinter>

SheetPage sheetPageOn(const QPageLayout& base, char sheetSize, int resolution) {
  QPageLayout layout = base;
  layout.setOrientation(QPageLayout::Portrait);
  layout.setPageSize(QPageSize(QPageSize::A4), layout.minimumMargins());
  const int a4Height = layout.paintRectPixels(resolution).height();
  if (sheetSize == '5') {
    layout.setOrientation(QPageLayout::Landscape);
    layout.setPageSize(QPageSize(QPageSize::A5), layout.minimumMargins());
  }
  return {layout, a4Height};
}

SheetPage filePage(char sheetSize, int resolution) {
  return sheetPageOn(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), sheetSize,
                     resolution);
}

int placeSheet(QPrinter& device, char sheetSize) {
  const SheetPage page = sheetPageOn(device.pageLayout(), sheetSize, device.resolution());
  device.setPageLayout(page.layout);
  // On A4 the device itself says what its page holds.
  return sheetSize == '5' ? page.layoutHeight : device.height();
}

QPageLayout printableArea(const QPrinter& device) {
  QPageLayout layout = device.pageLayout();
  layout.setMargins(layout.minimumMargins());
  return layout;
}
