// Picking the file to open from the command line: every argument but the "/p:" option.
#include "app/command_line_file.h"

QString fileNamedOnCommandLine(const QStringList& arguments) {
  for (const QString& argument : arguments)
    if (!argument.contains(QLatin1String("/p:"))) return argument;
  return {};
}
