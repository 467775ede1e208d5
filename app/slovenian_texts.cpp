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
#include <vector>

namespace {

// Gives Qt's interface its Slovenian texts by two routes. Translators answer when Qt looks a text
// up: Qt's own catalogue where it loads, and QtDialogTexts, which searches the qtTexts table. The
// setters write labels straight onto a message box, button box or file dialog that already exists,
// replacing what the lookup gave it. The translators have to be installed before the widgets ask
// for their texts, and the setters called once the widget has its buttons or mode.
struct Translation {
  const char* context;
  const char* source;
  const char* text;
};

// Context and source must equal what Qt passes, byte for byte, with the ampersand of the shortcut
// key: "&Yes" is found, "Yes" is not. A row that differs is silently never used.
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
    // The accessible names of the file dialog's listing and its side bar.
    {"QFileDialog", "Files", "Datoteke"},
    {"QFileDialog", "Sidebar", "Stranska vrstica"},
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
  // Kept as a plain int so that one table serves both classes; each setter casts it back to its
  // own enum.
  int button;  // QMessageBox::StandardButton and QDialogButtonBox::StandardButton agree
  const char* text;
};

// The source texts are themselves Slovenian, and translate returns the source when no translator
// knows it, so these labels need no catalogue. A standard button without a row here keeps the text
// it has.
constexpr ButtonText buttonTexts[] = {
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("StandardButtons", "V redu")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("StandardButtons", "Prekliči")},
    {QMessageBox::Save, QT_TRANSLATE_NOOP("StandardButtons", "Shrani")},
    {QMessageBox::Discard, QT_TRANSLATE_NOOP("StandardButtons", "Ne shrani")},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("StandardButtons", "Da")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("StandardButtons", "Ne")},
};

// Looked up at each call, since the macro in the table merely marks the literals for extraction
// and translates nothing.
QString buttonText(const char* text) {
  return QCoreApplication::translate("StandardButtons", text);
}

}  // namespace

QString QtDialogTexts::translate(const char* context, const char* sourceText,
                                 const char* /*disambiguation*/, int /*n*/) const {
  // strcmp must not be given a null pointer.
  if (context == nullptr || sourceText == nullptr) return {};
  for (const Translation& t : qtTexts)
    if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0)
      return QString::fromUtf8(t.text);
  // A null string tells Qt that this translator has no answer, and the next one is asked; a text
  // returned here would end the search.
  return {};
}

// The translators belong to the application as its children, so callers must not delete them.
// Nothing is installed here; the order of the vector is the order of installation.
std::vector<QTranslator*> slovenianTranslators(QCoreApplication& application) {
  std::vector<QTranslator*> translators;
  // English when Qt's catalogue is not installed; the program's own texts are Slovenian.
  auto* qtTexts = new QTranslator(&application);
  // A translator that failed to load is deleted at once, or it would stay a useless child until
  // the application ends.
  if (qtTexts->load(QLocale(QLocale::Slovenian), QStringLiteral("qt"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    translators.push_back(qtTexts);
  else
    delete qtTexts;
  // Added whether or not the catalogue loaded, so the table's texts are there in both cases.
  translators.push_back(new QtDialogTexts(&application));
  return translators;
}

void installSlovenianTranslations(QCoreApplication& application) {
  // Installed last, so asked first.
  for (QTranslator* translator : slovenianTranslators(application))
    QCoreApplication::installTranslator(translator);
}

void setButtonTexts(QMessageBox& box) {
  // button() gives null for a standard button the box does not have, so the whole table can be
  // tried on any box. Buttons added after this call are not reached.
  for (const ButtonText& b : buttonTexts)
    if (QAbstractButton* button = box.button(QMessageBox::StandardButton(b.button)))
      button->setText(buttonText(b.text));
}

void setButtonTexts(QDialogButtonBox& buttons) {
  // The same walk over the table, with the enum of the button box. Discard becomes "Ne shrani"
  // here, although the translator's table would give "Zavrzi".
  for (const ButtonText& b : buttonTexts)
    if (QPushButton* button = buttons.button(QDialogButtonBox::StandardButton(b.button)))
      button->setText(buttonText(b.text));
}

void setFileDialogLabels(QFileDialog& dialog) {
  // The lambda passes on a variable, which the extraction tool cannot read; that is why each
  // literal below carries the macro with the same context name.
  const auto text = [](const char* source) {
    return QCoreApplication::translate("FileDialogLabels", source);
  };
  // Read once, so the accept mode has to be set before this call: a dialog switched to saving
  // afterwards would still say "Odpri".
  const bool saving = dialog.acceptMode() == QFileDialog::AcceptSave;
  dialog.setLabelText(QFileDialog::Accept,
                      saving ? text(QT_TRANSLATE_NOOP("FileDialogLabels", "Shrani"))
                             : text(QT_TRANSLATE_NOOP("FileDialogLabels", "Odpri")));
  dialog.setLabelText(QFileDialog::Reject, text(QT_TRANSLATE_NOOP("FileDialogLabels", "Prekliči")));
  dialog.setLabelText(QFileDialog::LookIn, text(QT_TRANSLATE_NOOP("FileDialogLabels", "Išči v:")));
  dialog.setLabelText(QFileDialog::FileName,
                      text(QT_TRANSLATE_NOOP("FileDialogLabels", "Ime datoteke:")));
  dialog.setLabelText(QFileDialog::FileType,
                      text(QT_TRANSLATE_NOOP("FileDialogLabels", "Vrsta datotek:")));
}
