// The result of a print job's steps, shared by the desktop program and its printing library.
#pragma once

// None before a job, done when it went well, and the failures the error report knows.
enum class PrintResult : int {
  None = 0,
  Done = 1,
  General = -1,
  Canceled = -2,
  Aborted = -3,
  Disk = -4,
  Memory = -5,
};

// Whether the result is a failure, which the user is told about.
constexpr bool isFailure(PrintResult result) { return static_cast<int>(result) < 0; }
