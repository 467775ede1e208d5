// WriteSchedule: when the recovery copy is written after changes of the drawing: at once
// after a quiet spell, else at most once per period, so a burst of gestures costs one
// write per period and no change waits longer than one period to reach the disk.
#pragma once

#include <chrono>
#include <optional>

class WriteSchedule {
 public:
  using Clock = std::chrono::steady_clock;
  explicit WriteSchedule(Clock::duration period) : period_(period) {}

  // A change at now: the time to write it, or nothing when a write is already due and will
  // take this change with it.
  std::optional<Clock::time_point> changed(Clock::time_point now);
  // The due write was done at now.
  void written(Clock::time_point now);
  // The pending write is no longer wanted (the copy was removed).
  void cancel() { due_.reset(); }

 private:
  Clock::duration period_;
  std::optional<Clock::time_point> lastWrite_;
  std::optional<Clock::time_point> due_;
};
