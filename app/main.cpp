// The desktop program's entry: the "/p:" option, the file named on the command line, the
// application object and its run.
#include "app/command_line_file.h"
#include "app/sorvelin_app.h"
#include "app/text_gap_option.h"
#include "document/drawing.h"

int main(int argc, char** argv) {
  // Read before Qt takes its own arguments out of argv.
  const std::string commandLine = joinCommandLine(argc, argv);
  TSorvelinApp app(argc, argv);
  applyTextGapOption(commandLine, app.drawing().layout);
  // Qt has taken its own options out by now.
  app.setFileToOpen(fileNamedOnCommandLine(QCoreApplication::arguments().mid(1)));
  return app.run();
}
