// What a drawing's dimensions and its figures fix: the ties between nodes, the sizes given,
// the slanted lines fixed, and the dimensions that give something a second time.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "document/audit/audit_model.h"
#include "document/check/checked_table.h"

// Nodes joined per axis (union-find).
class NodeTies {
 public:
  explicit NodeTies(const AuditModel& model);
  int root(Axis axis, int node) const;
  bool joined(Axis axis, int a, int b) const { return root(axis, a) == root(axis, b); }
  // True when the two were apart.
  bool join(Axis axis, int a, int b);

 private:
  mutable std::array<std::vector<int>, 2> parent_;
};

enum class Redundancy { ClosedChain, SecondSize };

struct RedundantDimension {
  int dimension = 0;  // its index in the table's dimensions
  Redundancy reason = Redundancy::ClosedChain;
};

// What a dimension of the table gives, read against the model.
struct DimensionMeaning {
  enum class Gives { Nothing, Tie, Size, Length, Angle, ArcAngle } gives = Gives::Nothing;
  Axis axis = Axis::X;  // Tie
  int a = -1, b = -1;   // Tie: the two nodes; Angle: the two line features
  int feature = -1;     // Size, Length, ArcAngle: the feature
};
DimensionMeaning meaningOf(const AuditModel& model, const DimensionUnderCheck& d);

struct Determination {
  explicit Determination(const AuditModel& model) : ties(model) {}
  NodeTies ties;
  std::vector<bool> sized;     // per feature: its circle's or arc's size is given
  std::vector<bool> fixed;     // per feature: a slanted line fixed
  std::vector<bool> fillet;    // per feature: an arc that meets two lines tangentially
  std::vector<bool> openArc;   // per feature: an arc with an end that meets no figure
  std::vector<int> sizeOwner;  // per feature: the first circle or arc lying on it
  std::vector<RedundantDimension> redundant;  // in slot order

  // The main whole of a part on an axis: the whole of its least coordinate (leftmost x,
  // topmost y).
  int mainRoot(const AuditModel& model, int part, Axis axis) const;
};

// The figures' own ties, then each dimension in slot order, each step followed by what the
// slanted lines and the symmetries give until nothing changes.
Determination determine(const AuditModel& model, const CheckedTable& table);

// The steps determine takes, open to the proposals that add ties one by one.
class Determiner {
 public:
  Determiner(const AuditModel& model, const CheckedTable& table);
  // False when it gives nothing new (redundant).
  bool apply(const DimensionMeaning& meaning);
  const Determination& result() const { return state_; }
  Determination& result() { return state_; }
  // Whether the line's direction is known (horizontal, vertical or fixed).
  bool directionKnown(int feature) const;

 private:
  void figureTies();
  void settle();

  struct Symmetry {
    Axis axis;
    int a, b, c;
  };
  const AuditModel& model_;
  Determination state_;
  std::vector<Symmetry> symmetries_;
  std::vector<bool> hasLength_;
  std::vector<std::vector<int>> angledTo_;  // per feature: lines an angle ties it to
};
