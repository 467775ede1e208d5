// Slovenian where Qt would show English: the texts of standard buttons and file dialogs,
// set by the program itself in the language in use, and a translation of what Qt's own
// Slovenian catalogue lacks for the dialogs that Qt builds: its standard button texts (the
// "QPlatformTheme" context), the file dialog's accessible names and a few texts of its page
// settings.
#pragma once

#include <QTranslator>
#include <vector>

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

// Qt's Slovenian catalogue when it is installed, then QtDialogTexts, owned by application
// and not yet installed; installed in that order, QtDialogTexts is asked first.
std::vector<QTranslator*> slovenianTranslators(QCoreApplication& application);
// Installs them.
void installSlovenianTranslations(QCoreApplication& application);

// The program's own texts on the buttons present: "V redu", "Prekliči", "Shrani",
// "Ne shrani", "Da", "Ne", or their translations.
void setButtonTexts(QMessageBox& box);
void setButtonTexts(QDialogButtonBox& buttons);
// The labels and buttons of an open or save dialog (by its accept mode), likewise.
void setFileDialogLabels(QFileDialog& dialog);
