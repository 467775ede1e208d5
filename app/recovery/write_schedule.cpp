// The recovery copy's write schedule: one write per period at most, none delayed longer.
#include "app/recovery/write_schedule.h"

#include <algorithm>

std::optional<WriteSchedule::Clock::time_point> WriteSchedule::changed(Clock::time_point now) {
  if (due_) return std::nullopt;
  due_ = lastWrite_ ? std::max(now, *lastWrite_ + period_) : now;
  return due_;
}

void WriteSchedule::written(Clock::time_point now) {
  lastWrite_ = now;
  due_.reset();
}
