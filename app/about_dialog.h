// TAboutDialog "O programu": the program's name, version and the free memory.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string_view>

class TAboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutDialog(QWidget* parent);
};

// Available memory in bytes from the text of /proc/meminfo (MemAvailable, in kB); 0 when
// the line is missing.
std::uint64_t memAvailableBytes(std::string_view meminfo);
// The same for this machine now.
std::uint64_t freeMemoryBytes();
