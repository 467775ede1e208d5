// Reading a file off the window's thread: the reading fills a table of its own on a worker
// thread while the window keeps painting; after 0.3 s a progress window "Odpiram risbo …"
// with "Prekliči" appears. The opening reader is a seam, so tests can read slowly.
#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

#include "document/files/drawing_opening.h"

class QWidget;
class ReadingControl;

// Runs read on a worker thread and waits for it with the event loop running; user input
// to the other windows is held back meanwhile. False when the user cancelled: what read
// filled is then of no use. A reading that cannot stop early is waited for all the same.
bool readInBackground(QWidget* owner, const std::function<void(const ReadingControl&)>& read);

using OpeningReader =
    std::function<DrawingOpening(std::istream&, TDrawing&, DrawingData&, std::string_view,
                                 const DxfPlacing&, const ReadingControl&)>;
// openDrawingFile unless another was installed.
const OpeningReader& openingReader();
// Installs a reader (not owned); null puts openDrawingFile back.
void setOpeningReader(const OpeningReader* reader);
