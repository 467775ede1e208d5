// zelbanje-export: converts and renders drawing and dimensioning files without a display,
// for teachers and scripts. Printing support is another program's (zelbanje-export-print).
#include "export/export_main.h"

int main(int argc, char** argv) { return exportMain(argc, argv, RunEnd::AtOnce); }
