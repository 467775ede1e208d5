// The question at start about drawings a program that ended unexpectedly left unsaved:
// "Obnovi" opens one in the window, "Zavrzi" removes it, "Pozneje" leaves it for the next
// start.
#pragma once

#include <QDateTime>
#include <QString>

class TSorvelinWin;

// "Program se je nepričakovano končal. Obnovim neshranjeno risbo »X« (spremenjena ob 10:42)?"
QString recoveryQuestion(const QString& name, const QDateTime& changed, const QDateTime& now);

// Asks about each copy in folder no running program owns, the newest first, until one is
// recovered (the window holds one drawing; the others wait for the next start).
void offerRecovery(TSorvelinWin& window, const QString& folder);
