// The Slovenian button and label texts and the translator of Qt's texts that its own
// Slovenian catalogue lacks.
#include "app/slovenian_texts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <cstring>

namespace {

struct Translation {
  const char* context;
  const char* source;
  const char* text;
};

constexpr Translation qtTexts[] = {
    // Qt's standard button texts, as its platform theme names them.
    {"QPlatformTheme", "OK", "V redu"},
    {"QPlatformTheme", "Save", "Shrani"},
    {"QPlatformTheme", "Save All", "Shrani vse"},
    {"QPlatformTheme", "Open", "Odpri"},
    {"QPlatformTheme", "&Yes", "&Da"},
    {"QPlatformTheme", "Yes to &All", "Da za &vse"},
    {"QPlatformTheme", "&No", "&Ne"},
    {"QPlatformTheme", "N&o to All", "N&e za vse"},
    {"QPlatformTheme", "Abort", "Prekini"},
    {"QPlatformTheme", "Retry", "Poskusi znova"},
    {"QPlatformTheme", "Ignore", "Prezri"},
    {"QPlatformTheme", "Close", "Zapri"},
    {"QPlatformTheme", "Cancel", "Prekliči"},
    {"QPlatformTheme", "Discard", "Zavrzi"},
    {"QPlatformTheme", "Help", "Pomoč"},
    {"QPlatformTheme", "Apply", "Uporabi"},
    {"QPlatformTheme", "Reset", "Ponastavi"},
    {"QPlatformTheme", "Restore Defaults", "Obnovi privzete"},
    // The page settings of the printer choice ("Nastavi"): what Qt's catalogue leaves
    // English, its page orders under the print dialog's name.
    {"QPageSetupWidget", "Page Layout", "Postavitev strani"},
    {"QPageSetupWidget", "Page order:", "Vrstni red strani:"},
    {"QPageSetupWidget", "Pages per sheet:", "Strani na list:"},
    {"QPrintDialog", "Left to Right, Top to Bottom", "Od leve na desno, od zgoraj navzdol"},
    {"QPrintDialog", "Left to Right, Bottom to Top", "Od leve na desno, od spodaj navzgor"},
    {"QPrintDialog", "Right to Left, Bottom to Top", "Od desne na levo, od spodaj navzgor"},
    {"QPrintDialog", "Right to Left, Top to Bottom", "Od desne na levo, od zgoraj navzdol"},
    {"QPrintDialog", "Bottom to Top, Left to Right", "Od spodaj navzgor, od leve na desno"},
    {"QPrintDialog", "Bottom to Top, Right to Left", "Od spodaj navzgor, od desne na levo"},
    {"QPrintDialog", "Top to Bottom, Left to Right", "Od zgoraj navzdol, od leve na desno"},
    {"QPrintDialog", "Top to Bottom, Right to Left", "Od zgoraj navzdol, od desne na levo"},
};

// The program's own texts of the standard buttons it uses; Discard only ever means
// "do not save" here.
struct ButtonText {
  int button;  // QMessageBox::StandardButton and QDialogButtonBox::StandardButton agree
  const char* text;
};

constexpr ButtonText buttonTexts[] = {
    {QMessageBox::Ok, "V redu"},   {QMessageBox::Cancel, "Prekliči"},
    {QMessageBox::Save, "Shrani"}, {QMessageBox::Discard, "Ne shrani"},
    {QMessageBox::Yes, "Da"},      {QMessageBox::No, "Ne"},
};

}  // namespace

QString QtDialogTexts::translate(const char* context, const char* sourceText,
                                 const char* /*disambiguation*/, int /*n*/) const {
  if (context == nullptr || sourceText == nullptr) return {};
  for (const Translation& t : qtTexts)
    if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0)
      return QString::fromUtf8(t.text);
  return {};
}

void installSlovenianTranslations(QCoreApplication& application) {
  // English when Qt's catalogue is not installed; the program's own texts are Slovenian.
  auto* qtTexts = new QTranslator(&application);
  if (qtTexts->load(QLocale(QLocale::Slovenian), QStringLiteral("qt"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qtTexts);
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new QtDialogTexts(&application));
}

void setSlovenianButtonTexts(QMessageBox& box) {
  for (const ButtonText& b : buttonTexts)
    if (QAbstractButton* button = box.button(QMessageBox::StandardButton(b.button)))
      button->setText(QString::fromUtf8(b.text));
}

void setSlovenianButtonTexts(QDialogButtonBox& buttons) {
  for (const ButtonText& b : buttonTexts)
    if (QPushButton* button = buttons.button(QDialogButtonBox::StandardButton(b.button)))
      button->setText(QString::fromUtf8(b.text));
}

void setSlovenianLabels(QFileDialog& dialog) {
  const bool saving = dialog.acceptMode() == QFileDialog::AcceptSave;
  dialog.setLabelText(QFileDialog::Accept,
                      saving ? QStringLiteral("Shrani") : QStringLiteral("Odpri"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Prekliči"));
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Išči v:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Ime datoteke:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Vrsta datotek:"));
}
