// Slovenian where Qt would show English: the texts of standard buttons and file dialogs,
// set by the program itself, and a translation of what Qt's own Slovenian catalogue lacks
// for the dialogs that Qt builds: its standard button texts (the "QPlatformTheme" context)
// and a few texts of its page settings.
#pragma once

#include <QTranslator>

class QCoreApplication;
class QDialogButtonBox;
class QFileDialog;
class QMessageBox;

class QtDialogTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }
};

// Qt's Slovenian catalogue when it is installed, then QtDialogTexts, which is asked first.
void installSlovenianTranslations(QCoreApplication& application);

// "V redu", "Prekliči", "Shrani", "Ne shrani", "Da", "Ne" on the buttons present.
void setSlovenianButtonTexts(QMessageBox& box);
void setSlovenianButtonTexts(QDialogButtonBox& buttons);
// The labels and buttons of an open or save dialog (by its accept mode).
void setSlovenianLabels(QFileDialog& dialog);
