// The Qt message boxes and the switch that lets tests answer them.
#include "app/message_box.h"

#include <QPushButton>

#include "app/slovenian_texts.h"

namespace {

// Not owned: whoever installs boxes must keep them alive until they are replaced or null is set.
MessageBoxes* installedBoxes = nullptr;

}  // namespace

QMessageBox::StandardButton QtMessageBoxes::show(QWidget* owner, QMessageBox::Icon icon,
                                                 const QString& text, const QString& caption,
                                                 QMessageBox::StandardButtons buttons,
                                                 const QString& detail) {
  // The box lives on the stack and exec blocks until it is closed, so nothing is left with the
  // owner afterwards.
  QMessageBox box(icon, caption, text, buttons, owner);
  if (!detail.isEmpty()) box.setInformativeText(detail);
  // A question with "Ne" asks before something is replaced: Enter leaves it as it is.
  if (buttons.testFlag(QMessageBox::No)) box.setDefaultButton(QMessageBox::No);
  // Comes after the constructor has made the standard buttons, since only then are there buttons
  // to word.
  setButtonTexts(box);
  return QMessageBox::StandardButton(box.exec());
}

// For implementations that override only show. The buttons are merged into flags, so their texts
// and order are lost, and two entries with the same standard button become one.
QMessageBox::StandardButton MessageBoxes::showNamed(QWidget* owner, QMessageBox::Icon icon,
                                                    const QString& text, const QString& caption,
                                                    const std::vector<NamedButton>& buttons) {
  QMessageBox::StandardButtons standard;
  for (const NamedButton& b : buttons) standard |= b.button;
  return show(owner, icon, text, caption, standard, QString());
}

QMessageBox::StandardButton QtMessageBoxes::showNamed(QWidget* owner, QMessageBox::Icon icon,
                                                      const QString& text, const QString& caption,
                                                      const std::vector<NamedButton>& buttons) {
  QMessageBox box(icon, caption, text, QMessageBox::NoButton, owner);
  for (const NamedButton& b : buttons) box.addButton(b.button)->setText(b.text);
  // front and back need at least one entry. With Save, Discard and Cancel in this order, Enter
  // gives Save and Escape gives Cancel; a single button serves as both. Both settings refer to
  // buttons already on the box, so they follow the loop.
  if (!buttons.empty()) {
    box.setDefaultButton(buttons.front().button);
    box.setEscapeButton(box.button(buttons.back().button));
  }
  return QMessageBox::StandardButton(box.exec());
}

// The choice is made at each call, so newly installed boxes take effect with the next message.
MessageBoxes& messageBoxes() {
  static QtMessageBoxes qtBoxes;
  return installedBoxes ? *installedBoxes : qtBoxes;
}

void setMessageBoxes(MessageBoxes* boxes) { installedBoxes = boxes; }

QMessageBox::StandardButton showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                        const QString& caption,
                                        QMessageBox::StandardButtons buttons) {
  return messageBoxes().show(owner, icon, text, caption, buttons, QString());
}

void showFailure(QWidget* owner, const QString& text, const QString& caption,
                 const std::error_code& reason) {
  // The system's message comes as bytes in the local encoding, hence the conversion. The answer is
  // dropped because Ok is the only button.
  messageBoxes().show(owner, QMessageBox::Warning, text, caption, QMessageBox::Ok,
                      QString::fromLocal8Bit(reason.message()));
}

QMessageBox::StandardButton askNamed(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                     const QString& caption,
                                     const std::vector<NamedButton>& buttons) {
  return messageBoxes().showNamed(owner, icon, text, caption, buttons);
}
