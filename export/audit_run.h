// zelbanje-export --audit: each file's dimensioning checked without a key, its report on
// standard output.
#pragma once

#include "export/export_options.h"

// Audits the files one after another in the order given; a file that cannot be read is told
// on standard error and the others are still audited. Returns 0 when every file was read,
// 1 otherwise.
int runAudit(const AuditCommand& options);
