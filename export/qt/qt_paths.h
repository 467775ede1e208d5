// The export's paths through Qt, for the programs that have it: Qt's GUI application
// started offscreen, the picture writer and the thumbnails.
#pragma once

#include "export/export_main.h"

// Sets the picture writer of writeOutput and returns the paths for exportMain.
const QtPaths& installQtPaths();
