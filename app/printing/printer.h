// The chosen printer: a print queue of the system's print server or the PDF file printer,
// with its status and the error of the last job.
#pragma once

#include <QString>

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();

  int status() const { return status_; }
  int error = 0;

 private:
  int status_ = -2;
};
