// The dimensions a drawing lacks, proposed and added with the table's own operations: sizes
// of circles and arcs, slanted lines' lengths and angles, and the fewest ties that join each
// part's nodes into one whole, in rows outside the part.
#pragma once

#include <string>
#include <vector>

class TDrawing;

struct ProposalResult {
  int added = 0;  // dimensions added
  // "ni dodana: ... (ne gre na list | tabela je polna)", "brez čitljive lege: ⌀12 (...)"
  std::vector<std::string> notes;
};

// Adds the proposals to drawing, keeping its dimensions.
ProposalResult proposeDimensions(TDrawing& drawing);
