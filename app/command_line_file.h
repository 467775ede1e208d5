// The file named on the program's command line, opened once the main window is shown.
#pragma once

#include <QString>
#include <QStringList>

// The first of the arguments (after the program's name and without Qt's own options) that
// does not contain "/p:"; empty when there is none.
QString fileNamedOnCommandLine(const QStringList& arguments);
