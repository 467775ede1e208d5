// The chosen printer: a print queue of the system's print server or the PDF file printer.
#include "app/printing/printer.h"

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() = default;
