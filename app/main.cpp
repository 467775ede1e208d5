// The desktop program's entry: the "/p:" option, the application object and its run.
#include "app/sorvelin_app.h"
#include "app/text_gap_option.h"

int main(int argc, char** argv) {
  // Read before Qt takes its own arguments out of argv.
  applyTextGapOption(joinCommandLine(argc, argv));
  TSorvelinApp app(argc, argv);
  return app.run();
}
