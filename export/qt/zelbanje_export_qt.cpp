// zelbanje-export-qt: zelbanje-export with the outputs Qt draws (pictures, thumbnails, the
// check's sheets), a program of its own so that the other runs never load Qt's GUI library.
#include "export/export_main.h"
#include "export/qt/qt_paths.h"

int main(int argc, char** argv) {
  return exportMain(argc, argv, RunEnd::AtOnce, &installQtPaths());
}
