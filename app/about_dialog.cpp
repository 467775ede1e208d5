// The About box: three centred lines, the free memory as plain bytes, and OK.
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>
#include <string>

#include "app/slovenian_texts.h"

// Reads the machine's available memory once, while the dialog is being built, and shows it as a
// plain byte count that does not change while the box stays open. The text of /proc/meminfo passes
// through a parser that works on any string, and the result becomes the label's number. A missing
// file, line or number shows as 0 rather than as an error.
std::uint64_t memAvailableBytes(std::string_view meminfo) {
  constexpr std::string_view key = "MemAvailable:";
  std::size_t at = 0;
  // The key must start a line.
  while ((at = meminfo.find(key, at)) != std::string_view::npos) {
    if (at == 0 || meminfo[at - 1] == '\n') break;
    // Steps past a match inside a line; without this, find would return the same position forever.
    at += key.size();
  }
  if (at == std::string_view::npos) return 0;
  std::uint64_t kilobytes = 0;
  std::size_t i = at + key.size();
  while (i < meminfo.size() && (meminfo[i] == ' ' || meminfo[i] == '\t')) ++i;
  for (; i < meminfo.size() && meminfo[i] >= '0' && meminfo[i] <= '9'; ++i)
    kilobytes = kilobytes * 10 + std::uint64_t(meminfo[i] - '0');
  // "MemAvailable: 2048 kB" gives 2048 * 1024 = 2097152; the unit itself is not read.
  return kilobytes * 1024;
}

std::uint64_t freeMemoryBytes() {
  std::ifstream in("/proc/meminfo");
  std::ostringstream text;
  // If the file did not open, nothing is copied, the text stays empty and the result is 0.
  text << in.rdbuf();
  return memAvailableBytes(text.str());
}

TAboutDialog::TAboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("O programu"));
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  auto* lines = new QVBoxLayout(frame);
  for (const QString& text :
       {QStringLiteral("Zelbanje"), tr("Kotiranje tehničnih risb"), tr("Version 1.0")}) {
    auto* label = new QLabel(text, frame);
    label->setAlignment(Qt::AlignHCenter);
    lines->addWidget(label);
  }
  lines->addSpacing(12);
  auto* memoryRow = new QHBoxLayout;
  memoryRow->addWidget(new QLabel(tr("Prosti pomnilnik:"), frame));
  auto* memory = new QLabel(QString::number(freeMemoryBytes()), frame);
  memory->setObjectName(QStringLiteral("freeMemory"));
  // The stretch of 1 gives the number all the width its caption leaves.
  memoryRow->addWidget(memory, 1);
  lines->addLayout(memoryRow);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->setCenterButtons(true);
  setButtonTexts(*buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(buttons);
}
