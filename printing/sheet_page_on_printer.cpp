// The sheet's page set on a print device: the part of the page set-up that needs the
// printing support (zelbanje-export's files do without it).
#include <QPrinter>

#include "printing/sheet_page.h"

int placeSheet(QPrinter& device, SheetSize sheetSize) {
  const SheetPage page = sheetPageOn(device.pageLayout(), sheetSize, device.resolution());
  device.setPageLayout(page.layout);
  // On A4 the device itself says what its page holds.
  return sheetSize == SheetSize::A5 ? page.layoutHeight : device.height();
}

QPageLayout printableArea(const QPrinter& device) {
  QPageLayout layout = device.pageLayout();
  layout.setMargins(layout.minimumMargins());
  return layout;
}
