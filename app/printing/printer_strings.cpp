// The printer support's string table, for the error report and the printers' labels.
#include "app/printing/printer_strings.h"

#include <QCoreApplication>

// Turns an id into a translated text at the moment of the call, so the language in force then
// decides the wording; printErrorText joins the text for 32513 and a reason into one sentence.
QString printerString(int id) {
  switch (id) {
    case 32512: return QCoreApplication::translate("PrintErrorReport", " on ");
    // A translation has to keep both "%s" in this order: the title goes into the first, the reason
    // into the second.
    case 32513:
      return QCoreApplication::translate("PrintErrorReport", "Risba »%s« ni bila natisnjena: %s.");
    // The reasons end without a full stop, as the sentence of 32513 supplies it.
    case 32514: return QCoreApplication::translate("PrintErrorReport", "zmanjkalo je pomnilnika");
    case 32515:
      return QCoreApplication::translate("PrintErrorReport", "na disku je zmanjkalo prostora");
    case 32516:
      return QCoreApplication::translate("PrintErrorReport", "tiskanje je bilo preklicano");
    case 32517:
      return QCoreApplication::translate("PrintErrorReport",
                                         "tiskanje je bilo prekinjeno v tiskalni vrsti");
    case 32518:
      return QCoreApplication::translate(
          "PrintErrorReport",
          "pri tiskanju je prišlo do napake. Preverite tiskalnik ali z ukazom "
          "»Izbira tiskalnika« izberite drugega, tudi »PDF v datoteko« za "
          "tiskanje v datoteko PDF");
    case 32519: return QCoreApplication::translate("PrintErrorReport", "Napaka pri tiskanju");
    default: return {};
  }
}
