// zelbanje-export --audit: each file's dimensioning checked without a key, its report on
// standard output; --propose: a drawing with the dimensions it lacks added.
#pragma once

#include "export/export_options.h"

// Audits the files one after another in the order given; a file that cannot be read is told
// on standard error and the others are still audited. Returns 0 when every file was read,
// 1 otherwise.
int runAudit(const AuditCommand& options);

// Reads the input, adds the proposals and writes the output; the proposals not added or
// without a legible number are told on standard output. Returns 0 when the output was
// written, 1 otherwise.
int runPropose(const ProposeCommand& options);
