// The teacher's check on paper: the pupil's printed sheet with the check's marks over it,
// followed by its legend (the file, the name, the counts and score, the key's own problems
// and the numbered findings), on as many further pages of the sheet's size as it takes. The
// desktop program prints and saves it, zelbanje-export writes it for each pupil.
#pragma once

#include <QByteArray>
#include <QPainter>
#include <QString>
#include <functional>

#include "document/check/report.h"
#include "platform/qt_surface.h"

class TDrawing;
struct CheckResult;
struct DrawingData;

// Starts the next page of the painter's device; false when it cannot.
using NewPage = std::function<bool()>;

// Paints the legend's pages, starting each with newPage, in the title block's face on the
// whole device page (dpi its resolution) with margins of its own; long lines wrap, long lists
// go on to further pages headed by legend.continued. Returns whether every page was started.
bool paintCheckLegend(QPainter& painter, int dpi, const CheckLegendText& legend,
                      const NewPage& newPage);

// The marked sheet on a device whose sheet the metrics describe: the sheet with its
// dimensions, the check's overlay over the drawing, then the legend. keepGoing, when given,
// is asked before every primitive of the sheet (a print job that can be cancelled). Returns
// whether it was all drawn.
bool paintMarkedSheet(QPainter& painter, const DeviceMetrics& metrics, TDrawing& pupil,
                      const DrawingData& data, TDrawing& key, const CheckResult& result,
                      const CheckLegendText& legend, const NewPage& newPage,
                      const std::function<bool()>& keepGoing = {});

// The marked sheet as the bytes of a PDF file with pages of the sheet's size, titled as
// given; empty when it could not be drawn.
QByteArray markedSheetPdf(TDrawing& pupil, const DrawingData& data, TDrawing& key,
                          const CheckResult& result, const CheckLegendText& legend,
                          const QString& title);
