// How a reading on a worker thread is watched from another one: a flag that asks it to
// stop, and a report of how far it has come. Either may be left out.
#pragma once

#include <atomic>
#include <functional>

class ReadingControl {
 public:
  ReadingControl() = default;
  // progress receives 0..100 on the reading thread, each percent at most once.
  ReadingControl(const std::atomic<bool>* cancel, std::function<void(int percent)> progress)
      : cancel_(cancel), progress_(std::move(progress)) {}

  bool cancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }

  // A step of the reading that takes the percents from..to has done done of total.
  void report(int from, int to, double done, double total) const {
    if (!progress_ || !(total > 0.0)) return;
    const double fraction = done < total ? done / total : 1.0;
    const int percent = from + int(double(to - from) * fraction);
    if (percent <= last_) return;
    last_ = percent;
    progress_(percent);
  }

 private:
  const std::atomic<bool>* cancel_ = nullptr;
  std::function<void(int)> progress_;
  mutable int last_ = -1;
};
