// The program's message boxes behind one small seam: the real ones are QMessageBox, tests
// may install their own and answer directly.
#pragma once

#include <QMessageBox>
#include <QString>
#include <system_error>
#include <vector>

class QWidget;

// A button of a question whose answers are words of their own ("Obnovi"), standing for
// the standard button it is answered with.
struct NamedButton {
  QMessageBox::StandardButton button;
  QString text;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a modal box and returns the button that closed it. The detail (the system's
  // reason for a failure, or empty) stands below the text.
  virtual QMessageBox::StandardButton show(QWidget* owner, QMessageBox::Icon icon,
                                           const QString& text, const QString& caption,
                                           QMessageBox::StandardButtons buttons,
                                           const QString& detail) = 0;
  // The same with the buttons' own texts; the default shows the standard buttons.
  virtual QMessageBox::StandardButton showNamed(QWidget* owner, QMessageBox::Icon icon,
                                                const QString& text, const QString& caption,
                                                const std::vector<NamedButton>& buttons);
};

class QtMessageBoxes : public MessageBoxes {
 public:
  QMessageBox::StandardButton show(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                   const QString& caption, QMessageBox::StandardButtons buttons,
                                   const QString& detail) override;
  QMessageBox::StandardButton showNamed(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                        const QString& caption,
                                        const std::vector<NamedButton>& buttons) override;
};

// The boxes in use: QtMessageBoxes unless another was installed.
MessageBoxes& messageBoxes();
// Installs boxes (not owned); null puts the Qt ones back.
void setMessageBoxes(MessageBoxes* boxes);

// Text first, then caption, as the system's message box takes them.
QMessageBox::StandardButton showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                        const QString& caption,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// A failure with the system's reason ("No space left on device") below the text.
void showFailure(QWidget* owner, const QString& text, const QString& caption,
                 const std::error_code& reason);
// A question with buttons of its own texts; the first is the default, the last answers Escape.
QMessageBox::StandardButton askNamed(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                     const QString& caption,
                                     const std::vector<NamedButton>& buttons);
