// Reading the command line of zelbanje-export into its options, with a clear message for
// every mistake.
#include "export/export_options.h"

#include <algorithm>
#include <cctype>

const char* const exportUsage =
    "Usage: zelbanje-export INPUT OUTPUT [options]\n"
    "       zelbanje-export INPUT --print [QUEUE] [options]\n"
    "       zelbanje-export --out-dir DIR [--format FORMAT] [options] INPUT...\n"
    "       zelbanje-export --check KEY PUPIL... [--json] [--out-dir DIR]\n"
    "\n"
    "Converts and renders drawings without a display.\n"
    "\n"
    "INPUT    a drawing (.vor, or .dxf from a CAD program) or a dimensioning file\n"
    "         (.zel); a drawing is read by its contents, as the program's \"Odpri\n"
    "         risbo\" reads it\n"
    "OUTPUT   by its extension:\n"
    "           .zel  the dimensioning file (a drawing file gets empty drawing data)\n"
    "           .png  the canvas view as an image\n"
    "           .svg  the canvas view as a vector picture\n"
    "           .pdf  the printed sheet (as with --sheet)\n"
    "           .dxf  the drawing with its dimensions for CAD programs; with --sheet\n"
    "                 also the frame and the title block (layer \"Okvir\")\n"
    "\n"
    "Options:\n"
    "  --width PIXELS   canvas width in pixels (default 1850); the canvas image is\n"
    "                   PIXELS wide and 1.35 times as high, and a .zel stores it\n"
    "  --no-dimensions  draw (or write) the figures only\n"
    "  --sheet          render the printed sheet (frame and title block) to .pdf, .svg\n"
    "                   or .png instead of the canvas view; add them to a .dxf\n"
    "  --a4, --a5       the sheet size of the printed sheet and of a .zel output; without\n"
    "                   them a .zel input keeps the size it stores, a drawing is A4\n"
    "  --print [QUEUE]  send the sheet to the print queue QUEUE, or to the default\n"
    "                   destination; no OUTPUT is given then\n"
    "  --out-dir DIR    convert every INPUT into the folder DIR, each output named after\n"
    "                   its input (plan.vor becomes DIR/plan.pdf); the drawings are\n"
    "                   converted at the same time on all processors, one line on\n"
    "                   standard error tells of each, and one failed input does not stop\n"
    "                   the others\n"
    "  --format FORMAT  with --out-dir: zel, pdf, png, svg or dxf (default pdf with\n"
    "                   --sheet, else zel)\n"
    "  --check KEY      the teacher's check: compare the dimensions of every PUPIL's\n"
    "                   dimensioning file (.zel) with those of the key KEY (.zel) and\n"
    "                   print a short report for each (counts, then one numbered line\n"
    "                   per finding: missing, wrong value, extra, twice, no number,\n"
    "                   prefix, legibility); a file of another drawing is reported as\n"
    "                   \"druga risba\"; --format, --sheet, --print and --no-dimensions\n"
    "                   do not go with it\n"
    "  --json           with --check: the reports as one JSON array (UTF-8), an object\n"
    "                   for each PUPIL read\n"
    "  --out-dir DIR    with --check: also write DIR/NAME.pdf for each PUPIL NAME.zel,\n"
    "                   its printed sheet with the missing dimensions drawn from the key\n"
    "                   in a light colour and every finding circled and numbered as in\n"
    "                   its report, and DIR/summary.csv with a row of counts and the\n"
    "                   score for each (UTF-8, ';'-separated, for spreadsheets); a\n"
    "                   PUPIL of another drawing gets no sheet; --a4 or --a5 set the\n"
    "                   sheets' size\n"
    "  -h, --help       show this text\n"
    "\n"
    "The output file is replaced only when it was written completely. The exit status is 0\n"
    "on success, 1 when a file cannot be read or written (with --out-dir: any of them), 2\n"
    "for a mistake in the command. With --check it is 0 when the key and every PUPIL were\n"
    "read and are of the same drawing, 1 otherwise (the other files are still checked).\n";

namespace {

bool parseWidth(const std::string& text, int& width) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  width = std::stoi(text);
  return width >= 1 && width <= 10000;
}

}  // namespace

std::string classifyInput(ExportOptions& o) {
  const FileFormat* format = formatOfName(o.input);
  if (format == nullptr || format->reader == DrawingFormat::Refused)
    return "INPUT must be a .dxf, .vor or .zel file: " + o.input;
  o.inputKind =
      format->kind == FormatKind::Dimensioning ? InputKind::Dimensioning : InputKind::Drawing;
  return {};
}

namespace {

std::string chooseOutputFormat(ExportOptions& o, const FileFormat& format) {
  o.outputFormat = format.id;
  if (format.kind == FormatKind::Sheet) o.sheet = true;
  if (o.sheet && format.kind == FormatKind::Dimensioning)
    return "--sheet renders to .pdf, .svg, .png or .dxf, not to a .zel file";
  return {};
}

}  // namespace

std::string classifyOutput(ExportOptions& o) {
  const FileFormat* format = formatOfName(o.output);
  if (format == nullptr || !format->written)
    return "OUTPUT must be a .dxf, .zel, .png, .svg or .pdf file: " + o.output;
  return chooseOutputFormat(o, *format);
}

namespace {

// The batch form: --out-dir with its format; every positional word is an input, checked
// (and perhaps refused) when its turn comes.
std::string finishBatch(ExportOptions& o, const std::vector<std::string>& positional,
                        std::string format, bool print) {
  if (print) return "--print and --out-dir exclude each other";
  if (positional.empty()) return "--out-dir needs at least one INPUT";
  if (format.empty()) format = o.sheet ? "pdf" : "zel";
  std::transform(format.begin(), format.end(), format.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  const FileFormat* chosen = formatOfExtension(format);
  if (chosen == nullptr || !chosen->written)
    return "--format must be zel, pdf, png, svg or dxf: " + format;
  o.inputs = positional;
  if (std::string e = chooseOutputFormat(o, *chosen); !e.empty()) return e;
  if (o.sheetSize != 0 && !o.sheet && o.outputFormat != FileFormatId::Dimensioning)
    return "--a4 and --a5 apply to the printed sheet (--sheet, pdf) and to zel";
  return {};
}

// The check's form: --check KEY with the pupils' files as the positional words; --out-dir
// takes the check's meaning, and whatever chooses an output form of its own is refused.
std::string finishCheck(ExportOptions& o, const std::vector<std::string>& positional,
                        bool formatGiven, bool print) {
  if (formatGiven) return "--check and --format exclude each other";
  if (o.sheet) return "--check and --sheet exclude each other";
  if (print) return "--check and --print exclude each other";
  if (!o.withDimensions) return "--check and --no-dimensions exclude each other";
  if (positional.empty()) return "--check needs at least one PUPIL file after KEY";
  if (o.sheetSize != 0 && o.outDir.empty())
    return "--a4 and --a5 apply to the marked-up sheets of --check with --out-dir";
  o.inputs = positional;
  return {};
}

}  // namespace

std::string parseExportOptions(const std::vector<std::string>& args, ExportOptions& o) {
  std::vector<std::string> positional;
  bool print = false;
  bool queueFromNextWord = false;
  std::string format;
  bool formatGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-h" || a == "--help") {
      o.help = true;
      return {};
    }
    if (a == "--sheet") {
      o.sheet = true;
    } else if (a == "--a4" || a == "--a5") {
      const char size = a == "--a4" ? '4' : '5';
      if (o.sheetSize != 0 && o.sheetSize != size) return "--a4 and --a5 exclude each other";
      o.sheetSize = size;
    } else if (a == "--no-dimensions") {
      o.withDimensions = false;
    } else if (a == "--width" || a.rfind("--width=", 0) == 0) {
      std::string value;
      if (a == "--width") {
        if (i + 1 == args.size()) return "--width needs a number of pixels";
        value = args[++i];
      } else {
        value = a.substr(8);
      }
      if (!parseWidth(value, o.width))
        return "--width must be a whole number from 1 to 10000: " + value;
    } else if (a == "--out-dir" || a == "--format") {
      if (i + 1 == args.size() || args[i + 1].empty()) return a + " needs a value";
      (a == "--out-dir" ? o.outDir : format) = args[++i];
      formatGiven = formatGiven || a == "--format";
    } else if (a == "--check") {
      // An option right after it means the key was left out, not a key named "--json".
      if (i + 1 == args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0)
        return "--check needs the KEY file";
      o.checkKey = args[++i];
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--print") {
      print = true;
      if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-') {
        o.queue = args[++i];
        queueFromNextWord = true;
      }
    } else if (a.rfind("--print=", 0) == 0) {
      print = true;
      o.queue = a.substr(8);
      if (o.queue.empty()) return "--print= needs a queue name";
    } else if (a.size() > 1 && a[0] == '-') {
      return "unknown option " + a;
    } else {
      positional.push_back(a);
    }
  }
  if (!o.checkKey.empty()) return finishCheck(o, positional, formatGiven, print);
  if (o.json) return "--json goes with --check";
  if (!o.outDir.empty()) return finishBatch(o, positional, format, print);
  if (formatGiven) return "--format goes with --out-dir";
  // "--print INPUT": the word after --print was the input, not a queue.
  if (print && queueFromNextWord && positional.empty()) {
    positional.push_back(o.queue);
    o.queue.clear();
  }

  if (print) {
    if (positional.size() != 1) return "--print takes INPUT and no OUTPUT";
    o.input = positional[0];
    o.print = true;
    o.sheet = true;
  } else {
    if (positional.size() < 2) return "INPUT and OUTPUT are needed";
    if (positional.size() > 2) return "unexpected argument " + positional[2];
    o.input = positional[0];
    o.output = positional[1];
  }
  if (std::string e = classifyInput(o); !e.empty()) return e;
  if (!print)
    if (std::string e = classifyOutput(o); !e.empty()) return e;
  if (o.sheetSize != 0 && !o.sheet && o.outputFormat != FileFormatId::Dimensioning)
    return "--a4 and --a5 apply to the printed sheet (--sheet, .pdf or --print) and to a .zel "
           "output";
  return {};
}
