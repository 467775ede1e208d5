// The page the printed sheet goes on, one set-up for the desktop program and
// zelbanje-export: A4 upright, or A5 across; a print queue's printable area, a PDF file's
// whole page.
#pragma once

#include <QPageLayout>

#include "document/drawing_data.h"

class QPrinter;

struct SheetPage {
  QPageLayout layout;
  int layoutHeight = 0;  // device pixels the sheet layout takes as the printable height
};

// The sheet's page on a base layout (a device's margins and minimum margins) at a resolution.
// An A5 sheet is laid out on the top half of the A4 paper (its frame is half the A4 frame's
// height), so its layout measures the printable height A4 would have; A5 paper across holds
// exactly that half.
SheetPage sheetPageOn(const QPageLayout& base, SheetSize sheetSize, int resolution);
// A PDF file's sheet page: no margins.
SheetPage filePage(SheetSize sheetSize, int resolution);
// Sets the sheet's page on a print device, keeping the margins its settings give; returns
// the layout height in device pixels.
int placeSheet(QPrinter& device, SheetSize sheetSize);
// The device's layout on the whole area it can print: its minimum margins.
QPageLayout printableArea(const QPrinter& device);
