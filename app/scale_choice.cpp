// The scale buttons stand for standard buttons of the box, each answer its own.
#include "app/scale_choice.h"

#include <QCoreApplication>
#include <array>
#include <cstddef>

#include "app/message_box.h"

namespace {

// Answers a box can give besides the two that keep the drawing as it is (Ok and Close),
// and besides the yes and no of questions; more than the scales there are.
constexpr std::array<QMessageBox::StandardButton, 11> scaleAnswers{
    QMessageBox::Open,   QMessageBox::Save,    QMessageBox::SaveAll, QMessageBox::Retry,
    QMessageBox::Ignore, QMessageBox::Apply,   QMessageBox::Reset,   QMessageBox::RestoreDefaults,
    QMessageBox::Help,   QMessageBox::Discard, QMessageBox::Abort};

QString scaleText(DrawingScale s) { return QString::fromStdString(s.text()); }

}  // namespace

std::vector<DrawingScale> otherScales(const std::vector<DrawingScale>& fitting,
                                      DrawingScale current) {
  std::vector<DrawingScale> others;
  for (const DrawingScale& s : fitting) {
    if (!(s == current)) others.push_back(s);
  }
  return others;
}

std::optional<DrawingScale> askScale(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                     const QString& caption, DrawingScale current,
                                     const std::vector<DrawingScale>& others) {
  QStringList names;
  for (const DrawingScale& s : others) names << scaleText(s);
  const QString question =
      text + QStringLiteral("\n\n") +
      QCoreApplication::translate("ScaleChoice",
                                  "Risba gre na list tudi v merilu %1. Jo odprem v drugem merilu?")
          .arg(names.join(QStringLiteral(", ")));
  std::vector<NamedButton> buttons{
      {QMessageBox::Ok,
       QCoreApplication::translate("ScaleChoice", "Obdrži merilo %1").arg(scaleText(current))}};
  const std::size_t n = std::min(others.size(), scaleAnswers.size());
  for (std::size_t i = 0; i < n; ++i) buttons.push_back({scaleAnswers[i], names[int(i)]});
  // The last button answers Escape: the drawing stays as it opened.
  buttons.push_back({QMessageBox::Close, QCoreApplication::translate("ScaleChoice", "Zapri")});
  const QMessageBox::StandardButton answer = askNamed(owner, icon, question, caption, buttons);
  for (std::size_t i = 0; i < n; ++i) {
    if (answer == scaleAnswers[i]) return others[i];
  }
  return std::nullopt;
}
