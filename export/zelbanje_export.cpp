// zelbanje-export: converts and renders drawing and dimensioning files without a display,
// for teachers and scripts. What Qt draws is another program's (zelbanje-export-qt), and so
// is printing (zelbanje-export-print).
#include "export/export_main.h"

int main(int argc, char** argv) { return exportMain(argc, argv, RunEnd::AtOnce); }
