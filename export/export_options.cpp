// Reading the command line of zelbanje-export into its options, with a clear message for
// every mistake.
#include "export/export_options.h"

#include <algorithm>
#include <cctype>
#include <utility>

const char* const exportUsage =
    "Usage: zelbanje-export INPUT OUTPUT [options]\n"
    "       zelbanje-export INPUT --print [QUEUE] [options]\n"
    "       zelbanje-export --out-dir DIR [--format FORMAT] [options] INPUT...\n"
    "       zelbanje-export --check KEY PUPIL... [--json] [--out-dir DIR]\n"
    "       zelbanje-export --audit FILE... [--json]\n"
    "       zelbanje-export --propose INPUT OUTPUT.zel\n"
    "       zelbanje-export --thumbnail SIZE INPUT OUTPUT\n"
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
    "  --a4, --a5       the sheet size of the printed sheet and of a .zel output, and the\n"
    "                   drawing area a DXF drawing is fitted into; without them\n"
    "                   a .zel input keeps the size it stores, a drawing is A4\n"
    "  --scale N:M      read a DXF drawing at this drawing scale (1:1, 1:2, 1:5, 1:10,\n"
    "                   1:20, 1:50, 1:100, 2:1, 5:1 or 10:1) instead of the one chosen by\n"
    "                   its $DIMSCALE and its size; kept in place when it lies on the\n"
    "                   sheet at it, else centred in the drawing area\n"
    "  --units UNIT     read a DXF drawing's numbers as mm, cm, m or in instead of the\n"
    "                   unit its $INSUNITS declares\n"
    "  --print [QUEUE]  send the sheet to the print queue QUEUE, or to the default\n"
    "                   destination; no OUTPUT is given then\n"
    "  --out-dir DIR    convert every INPUT into the folder DIR, each output named after\n"
    "                   its input (plan.vor becomes DIR/plan.pdf); the drawings are\n"
    "                   converted at the same time on all processors, one line on\n"
    "                   standard error tells of each, and one failed input does not stop\n"
    "                   the others\n"
    "  --format FORMAT  with --out-dir: zel, pdf, png, svg or dxf (default pdf with\n"
    "                   --sheet, else zel)\n"
    "  --jobs N         with --out-dir: N worker processes at once (default one per\n"
    "                   processor, 1 for one file after another); the outputs are the\n"
    "                   same for every N\n"
    "  --check KEY      the teacher's check: compare the dimensions of every PUPIL's\n"
    "                   dimensioning file (.zel) with those of the key KEY (.zel) and\n"
    "                   print a short report for each (counts, then one numbered line\n"
    "                   per finding: missing, wrong value, extra, twice, no number,\n"
    "                   prefix, legibility); a file of another drawing is reported as\n"
    "                   \"druga risba\"; --format, --sheet, --print and --no-dimensions\n"
    "                   do not go with it\n"
    "  --json           with --check: the reports as one JSON array (UTF-8), an object\n"
    "                   for each PUPIL read; with --audit: an object for each FILE read\n"
    "  --out-dir DIR    with --check: also write DIR/NAME.pdf for each PUPIL NAME.zel,\n"
    "                   its printed sheet with the missing dimensions drawn from the key\n"
    "                   in a light colour and every finding numbered in a circle as in\n"
    "                   its report, followed by a legend page with the file, the name,\n"
    "                   the counts, the score and the findings; DIR/summary.csv with a\n"
    "                   row of counts and the score for each (UTF-8, ';'-separated, for\n"
    "                   spreadsheets); and DIR/pregled.pdf, the class overview (a PUPIL\n"
    "                   pregled.zel gets DIR/pregled-1.pdf); a PUPIL of another drawing\n"
    "                   gets no sheet; --a4 or --a5 set the sheets' size, --jobs the\n"
    "                   number of workers drawing them\n"
    "  --audit          check the dimensioning of every FILE (.zel, or a drawing .vor or\n"
    "                   .dxf) without a key: whether every circle has its diameter, every\n"
    "                   arc its radius, every feature its position and every slanted line\n"
    "                   its direction, and which dimensions are given twice; a report for\n"
    "                   each (\"Kotiranje je popolno.\" or its findings, then the numbers\n"
    "                   and dimension lines that are hard to read)\n"
    "  --propose        add to INPUT (.vor, .dxf or .zel) the fewest dimensions that\n"
    "                   make its dimensioning complete, in rows outside each part of the\n"
    "                   drawing, keeping those it has, and write it to OUTPUT (.zel); a\n"
    "                   line for each proposal that could not be added or has no legible\n"
    "                   place for its number\n"
    "  --thumbnail SIZE the canvas picture of INPUT with its dimensions, cut to the\n"
    "                   drawing and fitted in SIZE x SIZE pixels (1 to 4096) on white,\n"
    "                   written to OUTPUT as a PNG image whatever its name; file\n"
    "                   managers show it for .vor and .zel files\n"
    "  -h, --help       show this text\n"
    "  --               the end of the options: every argument after it is a file\n"
    "\n"
    "The output file is replaced only when it was written completely. The exit status is 0\n"
    "on success, 1 when a file cannot be read or written (with --out-dir: any of them), 2\n"
    "for a mistake in the command, such as an output that is one of the inputs. With --check\n"
    "it is 0 when the key and every PUPIL were read and are of the same drawing, 1 otherwise\n"
    "(the other files are still checked). Files written into an --out-dir folder replace a\n"
    "link found there instead of writing through it.\n"
    "With --audit it is 0 when every FILE was read, 1 otherwise, whatever the findings;\n"
    "with --propose 0 when OUTPUT was written, whatever could not be added.\n";

namespace {

bool parseWidth(const std::string& text, int& width) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  width = std::stoi(text);
  return width >= 1 && width <= 10000;
}

// What the command line said, before the mode decides which of it applies.
struct Words {
  bool help = false;
  bool sheet = false;
  bool noDimensions = false;
  bool json = false;
  bool print = false;
  bool queueFromNextWord = false;  // "--print WORD": WORD may be the input after all
  std::optional<int> width;
  std::optional<int> jobs;
  std::optional<SheetSize> sheetSize;
  std::optional<DrawingScale> scale;
  std::optional<int> insunits;
  bool audit = false;
  bool propose = false;
  std::optional<int> thumbnail;
  std::optional<std::string> outDir, format, checkKey;
  std::string queue;
  std::vector<std::string> positional;
};

// The words after an option, taken as its value.
class Cursor {
 public:
  Cursor(const std::vector<std::string>& args) : args_(args) {}
  bool atEnd() const { return i_ == args_.size(); }
  const std::string& take() { return args_[i_++]; }
  // The next word without taking it; empty at the end.
  const std::string& peek() const { return atEnd() ? none_ : args_[i_]; }

 private:
  const std::vector<std::string>& args_;
  std::size_t i_ = 0;
  std::string none_;
};

// An option's handler: attached is the text after "=" for the "--name=" forms. Returns an
// error message, empty on success.
using OptionHandler = std::string (*)(Words&, Cursor&, const std::string& attached);

struct Option {
  std::string_view name;  // ending in "=": the value is attached to the word
  OptionHandler handle;
};

std::string sizeOption(Words& w, SheetSize size) {
  if (w.sheetSize && *w.sheetSize != size) return "--a4 and --a5 exclude each other";
  w.sheetSize = size;
  return {};
}

std::string widthOption(Words& w, const std::string& value) {
  int width = 0;
  if (!parseWidth(value, width)) return "--width must be a whole number from 1 to 10000: " + value;
  w.width = width;
  return {};
}

bool parseJobs(const std::string& text, int& jobs) {
  if (text.empty() || text.size() > 3) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  jobs = std::stoi(text);
  return jobs >= 1 && jobs <= 256;
}

std::string jobsOption(Words& w, const std::string& value) {
  int jobs = 0;
  if (!parseJobs(value, jobs)) return "--jobs must be a whole number from 1 to 256: " + value;
  w.jobs = jobs;
  return {};
}

std::string thumbnailOption(Words& w, Cursor& c) {
  if (c.atEnd()) return "--thumbnail needs a size in pixels";
  const std::string& value = c.take();
  int size = 0;
  if (!parseWidth(value, size) || size > 4096)
    return "--thumbnail must be a whole number from 1 to 4096: " + value;
  w.thumbnail = size;
  return {};
}

std::string valueOption(std::optional<std::string>& field, Cursor& c, const char* name) {
  if (c.atEnd() || c.peek().empty()) return std::string(name) + " needs a value";
  field = c.take();
  return {};
}

std::string scaleOption(Words& w, Cursor& c) {
  if (c.atEnd()) return "--scale needs a scale such as 1:2";
  const std::string& value = c.take();
  w.scale = parseDrawingScale(value);
  if (!w.scale)
    return "--scale must be 1:1, 1:2, 1:5, 1:10, 1:20, 1:50, 1:100, 2:1, 5:1 or 10:1: " + value;
  return {};
}

std::string unitsOption(Words& w, Cursor& c) {
  if (c.atEnd()) return "--units needs mm, cm, m or in";
  const std::string& value = c.take();
  // $INSUNITS codes.
  const std::pair<const char*, int> units[] = {{"mm", 4}, {"cm", 5}, {"m", 6}, {"in", 1}};
  for (const auto& [name, code] : units)
    if (value == name) return (w.insunits = code, std::string());
  return "--units must be mm, cm, m or in: " + value;
}

const Option optionTable[] = {
    {"--scale", [](Words& w, Cursor& c, const std::string&) { return scaleOption(w, c); }},
    {"--units", [](Words& w, Cursor& c, const std::string&) { return unitsOption(w, c); }},
    {"--sheet",
     [](Words& w, Cursor&, const std::string&) { return (w.sheet = true, std::string()); }},
    {"--a4", [](Words& w, Cursor&, const std::string&) { return sizeOption(w, SheetSize::A4); }},
    {"--a5", [](Words& w, Cursor&, const std::string&) { return sizeOption(w, SheetSize::A5); }},
    {"--no-dimensions",
     [](Words& w, Cursor&, const std::string&) { return (w.noDimensions = true, std::string()); }},
    {"--width",
     [](Words& w, Cursor& c, const std::string&) {
       if (c.atEnd()) return std::string("--width needs a number of pixels");
       return widthOption(w, c.take());
     }},
    {"--width=", [](Words& w, Cursor&, const std::string& v) { return widthOption(w, v); }},
    {"--jobs",
     [](Words& w, Cursor& c, const std::string&) {
       if (c.atEnd()) return std::string("--jobs needs a number of workers");
       return jobsOption(w, c.take());
     }},
    {"--jobs=", [](Words& w, Cursor&, const std::string& v) { return jobsOption(w, v); }},
    {"--out-dir",
     [](Words& w, Cursor& c, const std::string&) { return valueOption(w.outDir, c, "--out-dir"); }},
    {"--format",
     [](Words& w, Cursor& c, const std::string&) { return valueOption(w.format, c, "--format"); }},
    {"--check",
     [](Words& w, Cursor& c, const std::string&) {
       // An option right after it means the key was left out, not a key named "--json".
       if (c.peek().empty() || c.peek().rfind("--", 0) == 0)
         return std::string("--check needs the KEY file");
       w.checkKey = c.take();
       return std::string();
     }},
    {"--propose",
     [](Words& w, Cursor&, const std::string&) { return (w.propose = true, std::string()); }},
    {"--thumbnail", [](Words& w, Cursor& c, const std::string&) { return thumbnailOption(w, c); }},
    {"--audit",
     [](Words& w, Cursor&, const std::string&) { return (w.audit = true, std::string()); }},
    {"--json",
     [](Words& w, Cursor&, const std::string&) { return (w.json = true, std::string()); }},
    {"--print",
     [](Words& w, Cursor& c, const std::string&) {
       w.print = true;
       if (!c.peek().empty() && c.peek()[0] != '-') {
         w.queue = c.take();
         w.queueFromNextWord = true;
       }
       return std::string();
     }},
    {"--print=",
     [](Words& w, Cursor&, const std::string& v) {
       w.print = true;
       w.queue = v;
       return v.empty() ? std::string("--print= needs a queue name") : std::string();
     }},
};

const Option* findOption(const std::string& word, std::string& attached) {
  for (const Option& option : optionTable) {
    if (option.name.back() == '=') {
      if (word.rfind(option.name, 0) == 0) {
        attached = word.substr(option.name.size());
        return &option;
      }
    } else if (word == option.name) {
      return &option;
    }
  }
  return nullptr;
}

// Every word read into the words; stops at the first mistake, or at a request for help.
std::string scanWords(const std::vector<std::string>& args, Words& w) {
  Cursor cursor(args);
  while (!cursor.atEnd()) {
    const std::string& a = cursor.take();
    if (a == "--") {  // the end of the options: a file may be named "-x.zel"
      while (!cursor.atEnd()) w.positional.push_back(cursor.take());
      break;
    }
    if (a == "-h" || a == "--help") {
      w.help = true;
      return {};
    }
    std::string attached;
    if (const Option* option = findOption(a, attached)) {
      if (std::string e = option->handle(w, cursor, attached); !e.empty()) return e;
    } else if (a.size() > 1 && a[0] == '-') {
      return "unknown option " + a;
    } else {
      w.positional.push_back(a);
    }
  }
  return {};
}

void takeDrawingOptions(const Words& w, Conversion& c) {
  if (w.width) c.width = *w.width;
  c.sheet = w.sheet;
  c.sheetSize = w.sheetSize;
  c.withDimensions = !w.noDimensions;
  c.scale = w.scale;
  c.insunits = w.insunits;
}

std::string chooseOutputFormat(Conversion& c, const FileFormat& format) {
  c.outputFormat = format.id;
  if (format.kind == FormatKind::Sheet) c.sheet = true;
  if (c.sheet && format.kind == FormatKind::Dimensioning)
    return "--sheet renders to .pdf, .svg, .png or .dxf, not to a .zel file";
  return {};
}

// The single form: INPUT OUTPUT, or INPUT with --print.
std::string singleCommand(Words& w, ExportCommand& command) {
  Conversion c;
  takeDrawingOptions(w, c);
  // "--print INPUT": the word after --print was the input, not a queue.
  if (w.print && w.queueFromNextWord && w.positional.empty()) {
    w.positional.push_back(w.queue);
    w.queue.clear();
  }
  if (w.print) {
    if (w.positional.size() != 1) return "--print takes INPUT and no OUTPUT";
    c.input = w.positional[0];
    c.print = true;
    c.queue = w.queue;
    c.sheet = true;
  } else {
    if (w.positional.size() < 2) return "INPUT and OUTPUT are needed";
    if (w.positional.size() > 2) return "unexpected argument " + w.positional[2];
    c.input = w.positional[0];
    c.output = w.positional[1];
  }
  if (std::string e = classifyInput(c); !e.empty()) return e;
  if (!w.print)
    if (std::string e = classifyOutput(c); !e.empty()) return e;
  if (c.sheetSize && !c.sheet && c.outputFormat != FileFormatId::Dimensioning)
    return "--a4 and --a5 apply to the printed sheet (--sheet, .pdf or --print) and to a .zel "
           "output";
  command = std::move(c);
  return {};
}

// The batch form: --out-dir with its format; every positional word is an input, checked
// (and perhaps refused) when its turn comes.
std::string batchCommand(const Words& w, ExportCommand& command) {
  if (w.print) return "--print and --out-dir exclude each other";
  if (w.positional.empty()) return "--out-dir needs at least one INPUT";
  BatchCommand b;
  takeDrawingOptions(w, b.each);
  std::string format = w.format.value_or(w.sheet ? "pdf" : "zel");
  std::transform(format.begin(), format.end(), format.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  const FileFormat* chosen = formatOfExtension(format);
  if (chosen == nullptr || !chosen->written)
    return "--format must be zel, pdf, png, svg or dxf: " + format;
  if (std::string e = chooseOutputFormat(b.each, *chosen); !e.empty()) return e;
  if (b.each.sheetSize && !b.each.sheet && b.each.outputFormat != FileFormatId::Dimensioning)
    return "--a4 and --a5 apply to the printed sheet (--sheet, pdf) and to zel";
  b.outDir = *w.outDir;
  b.inputs = w.positional;
  b.jobs = w.jobs.value_or(0);
  command = std::move(b);
  return {};
}

// The check's form: --check KEY with the pupils' files as the positional words; --out-dir
// takes the check's meaning, and whatever chooses an output form of its own is refused.
std::string checkCommand(const Words& w, ExportCommand& command) {
  if (w.format) return "--check and --format exclude each other";
  if (w.sheet) return "--check and --sheet exclude each other";
  if (w.print) return "--check and --print exclude each other";
  if (w.noDimensions) return "--check and --no-dimensions exclude each other";
  if (w.scale || w.insunits) return "--scale and --units apply to a DXF drawing, not to --check";
  if (w.positional.empty()) return "--check needs at least one PUPIL file after KEY";
  if (w.sheetSize && !w.outDir)
    return "--a4 and --a5 apply to the marked-up sheets of --check with --out-dir";
  CheckCommand check;
  check.key = *w.checkKey;
  check.pupils = w.positional;
  check.json = w.json;
  check.outDir = w.outDir.value_or(std::string());
  if (w.width) check.width = *w.width;
  check.sheetSize = w.sheetSize;
  check.jobs = w.jobs.value_or(0);
  command = std::move(check);
  return {};
}

// The audit's form: --audit with the files as the positional words and nothing that chooses
// an output.
std::string auditCommand(const Words& w, ExportCommand& command) {
  if (w.checkKey) return "--audit and --check exclude each other";
  if (w.outDir || w.format || w.sheet || w.print || w.noDimensions || w.width || w.jobs ||
      w.sheetSize)
    return "--audit takes FILE... and --json only";
  if (w.positional.empty()) return "--audit needs at least one FILE";
  AuditCommand audit;
  audit.files = w.positional;
  audit.json = w.json;
  command = std::move(audit);
  return {};
}

// The proposal's form: --propose INPUT OUTPUT.zel and nothing else.
std::string proposeCommand(const Words& w, ExportCommand& command) {
  if (w.audit || w.checkKey || w.outDir || w.format || w.sheet || w.print || w.noDimensions ||
      w.jobs || w.json)
    return "--propose takes INPUT and OUTPUT.zel only";
  if (w.positional.size() != 2) return "--propose needs INPUT and OUTPUT.zel";
  ProposeCommand p;
  takeDrawingOptions(w, p.conversion);
  p.conversion.input = w.positional[0];
  p.conversion.output = w.positional[1];
  if (std::string e = classifyInput(p.conversion); !e.empty()) return e;
  if (std::string e = classifyOutput(p.conversion); !e.empty()) return e;
  if (p.conversion.outputFormat != FileFormatId::Dimensioning)
    return "--propose writes a .zel file: " + p.conversion.output;
  command = std::move(p);
  return {};
}

// The thumbnail's form: --thumbnail SIZE INPUT OUTPUT and nothing else.
std::string thumbnailCommand(const Words& w, ExportCommand& command) {
  if (w.checkKey || w.audit || w.propose || w.outDir || w.format || w.sheet || w.print ||
      w.noDimensions || w.width || w.jobs || w.sheetSize || w.scale || w.insunits || w.json)
    return "--thumbnail takes SIZE, INPUT and OUTPUT only";
  if (w.positional.size() != 2) return "--thumbnail needs INPUT and OUTPUT";
  Conversion c;
  c.input = w.positional[0];
  if (std::string e = classifyInput(c); !e.empty()) return e;
  ThumbnailCommand thumbnail;
  thumbnail.size = *w.thumbnail;
  thumbnail.input = w.positional[0];
  thumbnail.output = w.positional[1];
  thumbnail.inputKind = c.inputKind;
  command = std::move(thumbnail);
  return {};
}

}  // namespace

std::string classifyInput(Conversion& c) {
  const FileFormat* format = formatOfName(c.input);
  if (format == nullptr || format->reader == DrawingFormat::Refused)
    return "INPUT must be a .dxf, .vor or .zel file: " + c.input;
  c.inputKind =
      format->kind == FormatKind::Dimensioning ? InputKind::Dimensioning : InputKind::Drawing;
  return {};
}

std::string classifyOutput(Conversion& c) {
  const FileFormat* format = formatOfName(c.output);
  if (format == nullptr || !format->written)
    return "OUTPUT must be a .dxf, .zel, .png, .svg or .pdf file: " + c.output;
  return chooseOutputFormat(c, *format);
}

std::string parseExportCommand(const std::vector<std::string>& args, ExportCommand& command) {
  Words w;
  if (std::string e = scanWords(args, w); !e.empty()) return e;
  if (w.help) {
    command = HelpCommand{};
    return {};
  }
  // The mode by its option; each takes the options that apply to it.
  if (w.thumbnail) return thumbnailCommand(w, command);
  if (w.propose) return proposeCommand(w, command);
  if (w.audit) return auditCommand(w, command);
  if (w.jobs && !w.outDir) return "--jobs goes with --out-dir";
  if (w.checkKey) return checkCommand(w, command);
  if (w.json) return "--json goes with --check or --audit";
  if (w.outDir) return batchCommand(w, command);
  if (w.format) return "--format goes with --out-dir";
  return singleCommand(w, command);
}
