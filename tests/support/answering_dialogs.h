// Stand-ins for the message boxes and file choosers that answer at once and record what
// they were asked, and a way to act on a real modal dialog once it is up. Shared by the GUI
// and print tests.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/file_chooser.h"
#include "app/message_box.h"

struct ShownMessage {
  QMessageBox::Icon icon;
  QString text;
  QString caption;
  QMessageBox::StandardButtons buttons;
  bool owned;  // shown with an owner window
  QString detail;
  QStringList buttonTexts;  // the texts of a question with buttons of its own
};

// Installed for its lifetime; answers each box with the next of `answers`, then `answer`.
class RecordingMessageBoxes : public MessageBoxes {
 public:
  RecordingMessageBoxes() { setMessageBoxes(this); }
  ~RecordingMessageBoxes() override { setMessageBoxes(nullptr); }

  QMessageBox::StandardButton show(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                   const QString& caption, QMessageBox::StandardButtons buttons,
                                   const QString& detail) override {
    shown.push_back({icon, text, caption, buttons, owner != nullptr, detail, {}});
    return answers.isEmpty() ? answer : answers.takeFirst();
  }
  QMessageBox::StandardButton showNamed(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                        const QString& caption,
                                        const std::vector<NamedButton>& buttons) override {
    const QMessageBox::StandardButton given =
        MessageBoxes::showNamed(owner, icon, text, caption, buttons);
    for (const NamedButton& b : buttons) shown.back().buttonTexts << b.text;
    return given;
  }

  QMessageBox::StandardButton answer = QMessageBox::Ok;
  QList<QMessageBox::StandardButton> answers;  // given first, one per box, before `answer`
  std::vector<ShownMessage> shown;
};

// Installed for its lifetime; answers with the queued paths (empty: cancel).
class ScriptedFileChooser : public FileChooser {
 public:
  ScriptedFileChooser() { setFileChooser(this); }
  ~ScriptedFileChooser() override { setFileChooser(nullptr); }

  QString chooseOpen(QWidget*, const FileRequest& request) override { return next(request, false); }
  QString chooseSave(QWidget*, const FileRequest& request) override { return next(request, true); }

  QStringList answers;
  struct Asked {
    FileRequest request;
    bool save;
  };
  std::vector<Asked> asked;

 private:
  QString next(const FileRequest& request, bool save) {
    asked.push_back({request, save});
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }
};

// Runs action on the next visible modal widget of class W once it is up (polled, so a box
// that opens inside another modal dialog is found too).
template <class W>
void whenModal(std::function<void(W*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    W* modal = qobject_cast<W*>(QApplication::activeModalWidget());
    if (modal == nullptr || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(modal);
  });
  timer->start();
}
