// zelbanje-export --check: the teacher's check of the pupils' dimensioning files against the
// key, with the reports on standard output and, with --out-dir, a marked-up sheet with its
// legend per pupil, the class's summary.csv and its overview pregled.pdf.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "export/check_outputs.h"
#include "export/export_options.h"

// Checks the pupils one after another in this process (the file readers and the shapes'
// metrics are process-wide) and reports them in the order given; the sheets are drawn by
// options.jobs worker processes. A pupil that cannot be read, or is of another drawing, is
// told on standard error and the others are still checked. Returns the exit status: 0 when the key
// and every pupil were read and are of the same drawing and every output was written, 1 otherwise.
int runCheck(const CheckCommand& options);
