// The Slovenian button and label texts and the translator of Qt's standard button texts.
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
  const char* source;
  const char* text;
};

// Qt's standard button texts, as its platform theme names them.
constexpr Translation platformThemeTexts[] = {
    {"OK", "V redu"},
    {"Save", "Shrani"},
    {"Save All", "Shrani vse"},
    {"Open", "Odpri"},
    {"&Yes", "&Da"},
    {"Yes to &All", "Da za &vse"},
    {"&No", "&Ne"},
    {"N&o to All", "N&e za vse"},
    {"Abort", "Prekini"},
    {"Retry", "Poskusi znova"},
    {"Ignore", "Prezri"},
    {"Close", "Zapri"},
    {"Cancel", "Prekliči"},
    {"Discard", "Zavrzi"},
    {"Help", "Pomoč"},
    {"Apply", "Uporabi"},
    {"Reset", "Ponastavi"},
    {"Restore Defaults", "Obnovi privzete"},
};

// The program's own texts of the standard buttons it uses; Discard only ever means
// "do not save" here.
struct ButtonText {
  int button;  // QMessageBox::StandardButton and QDialogButtonBox::StandardButton agree
  const char* text;
};

constexpr ButtonText buttonTexts[] = {
    {QMessageBox::Ok, "V redu"},  {QMessageBox::Cancel, "Prekliči"},
    {QMessageBox::Save, "Shrani"}, {QMessageBox::Discard, "Ne shrani"},
    {QMessageBox::Yes, "Da"},     {QMessageBox::No, "Ne"},
};

}  // namespace

QString PlatformThemeTexts::translate(const char* context, const char* sourceText,
                                      const char* /*disambiguation*/, int /*n*/) const {
  if (context == nullptr || sourceText == nullptr || std::strcmp(context, "QPlatformTheme") != 0)
    return {};
  for (const Translation& t : platformThemeTexts)
    if (std::strcmp(sourceText, t.source) == 0) return QString::fromUtf8(t.text);
  return {};
}

void installSlovenianTranslations(QCoreApplication& application) {
  // English when Qt's catalogue is not installed; the program's own texts are Slovenian.
  auto* qtTexts = new QTranslator(&application);
  if (qtTexts->load(QLocale(QLocale::Slovenian), QStringLiteral("qt"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qtTexts);
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new PlatformThemeTexts(&application));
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
  dialog.setLabelText(QFileDialog::Accept, saving ? QStringLiteral("Shrani") : QStringLiteral("Odpri"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Prekliči"));
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Išči v:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Ime datoteke:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Vrsta datotek:"));
}
