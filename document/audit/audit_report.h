// The dimensioning audit put into words: one Slovenian line per finding, naming the feature
// by its place in millimetres, the text report of one file and its JSON object.
#pragma once

#include <string>

#include "document/audit/audit.h"

// "manjka premer: krožnica pri 60, 40 mm", "odvečna kota: 120 (sklenjena veriga)".
std::string describeAuditFinding(const AuditFinding& finding);
// "Kotiranje je popolno." or "Kotiranje ni popolno: N ugotovitev.", then "1. ..." lines, then
// "Čitljivost:" and its own numbered lines when there are any; every line ends in "\n".
std::string auditSummaryText(const AuditResult& result);
// The file's name on a line of its own, then the summary.
std::string auditReportText(const std::string& fileName, const AuditResult& result);
// One JSON object of the --json array (no trailing comma or newline).
std::string auditReportJson(const std::string& fileName, const AuditResult& result);
const char* auditIssueJsonName(AuditIssue issue);
