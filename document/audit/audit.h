// The dimensioning audit of one drawing without a key: which circles and arcs lack their
// size, which features' positions are not given, which slanted lines and arcs are not fixed,
// which dimensions are given twice, and the legibility of its dimensions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/check/comparison.h"
#include "document/check/figure_place.h"
#include "platform/point.h"

class TDrawing;
struct CheckedTable;

// In the order the report lists them.
enum class AuditIssue {
  MissingDiameter,
  MissingRadius,
  LooseHorizontal,
  LooseVertical,
  LooseSlanted,
  LooseArc,
  Redundant,
};

enum class RedundantWhy { ClosedChain, SecondSize };

struct AuditFinding {
  AuditIssue issue = AuditIssue::MissingDiameter;
  int slot = 0;  // the feature's slot, or the redundant dimension's
  FigurePlace place;
  // Redundant: the dimension's kind, value and prefix.
  CheckedDimension dimension = CheckedDimension::Linear;
  int value = 0;
  std::uint8_t prefix = 0;
  RedundantWhy why = RedundantWhy::ClosedChain;
  Point mark;  // where the finding is shown: the feature, or the dimension's line
};

struct AuditResult {
  std::vector<AuditFinding> findings;    // structural, in report order
  std::vector<CheckFinding> legibility;  // the teacher's check's, numbered 1, 2, ...
  bool complete() const { return findings.empty(); }
};

AuditResult auditTable(const CheckedTable& table, std::int16_t dimTextHeight);
AuditResult auditDrawing(const TDrawing& drawing, std::int16_t dimTextHeight);
