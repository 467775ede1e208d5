// Offering the orphaned recovery copies at start, one question each.
#include "app/recovery/recovery_offer.h"

#include <QCoreApplication>
#include <QLocale>

#include "app/main_window.h"
#include "app/message_box.h"
#include "app/recovery/recovery_copy.h"

// Turns the copies found in a folder into questions and acts on the answers. offerRecovery walks
// them in the order given, recoveryQuestion words the text from a copy's name and time, and the
// answer decides whether its files are removed, handed to the window or left on disk. The current
// time is a parameter, so the wording can be checked for a fixed day.
QString recoveryQuestion(const QString& name, const QDateTime& changed, const QDateTime& now) {
  // The day only when it was not today.
  const QString when =
      changed.date() == now.date()
          ? QCoreApplication::translate("RecoveryOffer", "ob %1")
                .arg(changed.toString(QStringLiteral("HH:mm")))
          : changed.toString(QCoreApplication::translate("RecoveryOffer", "d. M. yyyy 'ob' HH:mm"));
  // Both values go into one arg call, which fills the places in a single pass: a drawing named
  // "a%2" keeps its %2 instead of receiving the time.
  return QCoreApplication::translate(
             "RecoveryOffer",
             "Program se je nepričakovano končal. Obnovim neshranjeno risbo »%1« "
             "(spremenjena %2)?")
      .arg(name.isEmpty() ? QCoreApplication::translate("RecoveryOffer", "brez imena") : name,
           when);
}

void offerRecovery(TSorvelinWin& window, const QString& folder) {
  // The vector lives until the loop ends, so the locks of copies not yet asked about stay held
  // while a question is open.
  for (const auto& copy : orphanedCopies(folder)) {
    const QMessageBox::StandardButton answer = askNamed(
        &window, QMessageBox::Question,
        recoveryQuestion(copy->info().name, copy->info().changed, QDateTime::currentDateTime()),
        QStringLiteral("Zelbanje"),
        {{QMessageBox::Yes, QCoreApplication::translate("RecoveryOffer", "Obnovi")},
         {QMessageBox::Discard, QCoreApplication::translate("RecoveryOffer", "Zavrzi")},
         {QMessageBox::Cancel, QCoreApplication::translate("RecoveryOffer", "Pozneje")}});
    // Cancel, or a recovery that failed, matches neither branch: the files stay and the next copy
    // is asked about.
    if (answer == QMessageBox::Discard) {
      copy->remove();
    } else if (answer == QMessageBox::Yes &&
               window.recoverDrawing(copy->drawingPath(), copy->info())) {
      // The window's own copy holds the drawing now; only then the old one may go.
      copy->remove();
      return;
    }
  }
}
