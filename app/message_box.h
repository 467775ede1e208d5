// The program's message boxes behind one small seam: the real ones are QMessageBox, tests
// may install their own and answer directly.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a modal box and returns the button that closed it.
  virtual QMessageBox::StandardButton show(QWidget* owner, QMessageBox::Icon icon,
                                           const QString& text, const QString& caption,
                                           QMessageBox::StandardButtons buttons) = 0;
};

class QtMessageBoxes : public MessageBoxes {
 public:
  QMessageBox::StandardButton show(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                   const QString& caption,
                                   QMessageBox::StandardButtons buttons) override;
};

// The boxes in use: QtMessageBoxes unless another was installed.
MessageBoxes& messageBoxes();
// Installs boxes (not owned); null puts the Qt ones back.
void setMessageBoxes(MessageBoxes* boxes);

// Text first, then caption, as the system's message box takes them.
QMessageBox::StandardButton showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                        const QString& caption,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
