// Reading the command line of zelbanje-export into its options, with a clear message for
// every mistake.
#include "export/export_options.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "document/words.h"

// Turns the argument words into one ExportCommand in two passes. scanWords first walks the words
// and lets the handlers of optionTable note them in a Words, which mostly records what was said
// without judging the combination. parseExportCommand then picks the mode, and that mode's
// function refuses options foreign to it, builds its command and assigns it only when everything
// has been accepted. Errors travel up as message strings, empty on success, and the first one ends
// the parse. classifyInput and classifyOutput settle the file kinds by name.
std::string exportUsage() {
  return words("ExportHelp",
               "Uporaba: zelbanje-export VHOD IZHOD [možnosti]\n"
               "         zelbanje-export VHOD --print [VRSTA] [možnosti]\n"
               "         zelbanje-export --out-dir MAPA [--format OBLIKA] [možnosti] VHOD...\n"
               "         zelbanje-export --check KLJUČ UČENEC... [--json] [--out-dir MAPA]\n"
               "         zelbanje-export --audit DATOTEKA... [--json]\n"
               "         zelbanje-export --propose VHOD IZHOD.zel\n"
               "         zelbanje-export --thumbnail VELIKOST VHOD IZHOD\n"
               "\n"
               "Pretvarja in izrisuje risbe brez zaslona.\n"
               "\n"
               "VHOD     risba (.vor ali .dxf iz programa CAD) ali zelbanje (.zel); risba se\n"
               "         prebere po vsebini, tako kot jo prebere ukaz programa \"Odpri risbo\"\n"
               "IZHOD    po končnici:\n"
               "           .zel  zelbanje (risba iz datoteke risbe dobi prazne podatke o risbi)\n"
               "           .png  pogled platna kot slika\n"
               "           .svg  pogled platna kot vektorska slika\n"
               "           .pdf  natisnjeni list (kot z --sheet)\n"
               "           .dxf  risba s kotami za programe CAD; z --sheet tudi okvir in glava\n"
               "                 (sloj \"Okvir\")\n"
               "\n"
               "Možnosti:\n"
               "  --width PIKE     širina platna v pikah (privzeto 1850); slika platna je široka\n"
               "                   PIKE in 1,35-krat toliko visoka, zelbanje jo shrani\n"
               "  --no-dimensions  nariše (ali zapiše) le like\n"
               "  --sheet          izriše natisnjeni list (okvir in glavo) v .pdf, .svg ali .png\n"
               "                   namesto pogleda platna; datoteki .dxf ju doda\n"
               "  --a4, --a5       velikost natisnjenega lista in izhoda .zel ter risalna\n"
               "                   površina, v katero se umesti risba DXF; brez njiju vhod .zel\n"
               "                   obdrži velikost, ki jo shranjuje, risba je A4\n"
               "  --scale N:M      prebere risbo DXF v tem merilu (1:1, 1:2, 1:5, 1:10, 1:20,\n"
               "                   1:50, 1:100, 2:1, 5:1 ali 10:1) namesto v merilu, ki ga\n"
               "                   izbereta njen $DIMSCALE in njena velikost; risba ostane na\n"
               "                   mestu, če v tem merilu leži na listu, sicer se postavi na\n"
               "                   sredino risalne površine\n"
               "  --units ENOTA    prebere števila risbe DXF kot mm, cm, m ali in namesto v\n"
               "                   enoti, ki jo navaja njen $INSUNITS\n"
               "  --print [VRSTA]  pošlje list v tiskalno vrsto VRSTA ali na privzeti tiskalnik;\n"
               "                   IZHOD se tedaj ne navede\n"
               "  --out-dir MAPA   pretvori vsak VHOD v mapo MAPA, vsak izhod z imenom svojega\n"
               "                   vhoda (plan.vor postane MAPA/plan.pdf); risbe se pretvarjajo\n"
               "                   hkrati na vseh procesorjih, o vsaki pove ena vrstica na\n"
               "                   standardnem izhodu za napake, in vhod, ki ne uspe, ne ustavi\n"
               "                   drugih\n"
               "  --format OBLIKA  z --out-dir: zel, pdf, png, svg ali dxf (privzeto pdf s\n"
               "                   --sheet, sicer zel)\n"
               "  --jobs N         z --out-dir: N delovnih procesov hkrati (privzeto eden na\n"
               "                   procesor, 1 za eno datoteko za drugo); izhodi so pri vsakem N\n"
               "                   enaki\n"
               "  --check KLJUČ    učiteljev pregled: kote v zelbanju (.zel) vsakega UČENCA\n"
               "                   primerja s kotami ključa KLJUČ (.zel) in za vsakega izpiše\n"
               "                   kratko poročilo (števila, nato oštevilčeno vrstico za vsako\n"
               "                   ugotovitev: manjka, napačna vrednost, odvečna, dvakrat, brez\n"
               "                   številke, predpona, čitljivost); datoteka druge risbe je v\n"
               "                   poročilu \"druga risba\"; --format, --sheet, --print in\n"
               "                   --no-dimensions ne gredo z njim\n"
               "  --json           s --check: poročila kot eno polje JSON (UTF-8), objekt za\n"
               "                   vsakega prebranega UČENCA; z --audit: objekt za vsako\n"
               "                   prebrano DATOTEKO\n"
               "  --out-dir MAPA   s --check: zapiše tudi MAPA/IME.pdf za vsakega UČENCA\n"
               "                   IME.zel, njegov natisnjeni list, na katerem so manjkajoče\n"
               "                   kote iz ključa narisane v svetli barvi in vsaka ugotovitev\n"
               "                   oštevilčena v krogu kot v poročilu, za njim pa stran z\n"
               "                   legendo (datoteka, ime, števila, ocena in ugotovitve);\n"
               "                   MAPA/summary.csv z vrstico števil in oceno za vsakega (UTF-8,\n"
               "                   ločeno s ';', za preglednice); in MAPA/pregled.pdf, pregled\n"
               "                   razreda (UČENEC pregled.zel dobi MAPA/pregled-1.pdf); UČENEC\n"
               "                   druge risbe ne dobi lista; --a4 ali --a5 določi velikost\n"
               "                   listov, --jobs število delovnih procesov, ki jih rišejo\n"
               "  --audit          preveri kotiranje vsake DATOTEKE (.zel ali risbe .vor ali\n"
               "                   .dxf) brez ključa: ali ima vsaka krožnica svoj premer, vsak\n"
               "                   lok svoj polmer, vsak element svojo lego in vsaka poševna\n"
               "                   črta svojo smer, in katere kote so dane dvakrat; poročilo za\n"
               "                   vsako (\"Kotiranje je popolno.\" ali njegove ugotovitve, nato\n"
               "                   številke in kotirne črte, ki se težko berejo)\n"
               "  --propose        doda VHODU (.vor, .dxf ali .zel) najmanj kot, s katerimi je\n"
               "                   kotiranje popolno, v vrstah zunaj vsakega dela risbe, obdrži\n"
               "                   kote, ki jih že ima, in ga zapiše v IZHOD (.zel); vrstica za\n"
               "                   vsak predlog, ki ga ni bilo mogoče dodati ali nima čitljivega\n"
               "                   mesta za svojo številko\n"
               "  --thumbnail VELIKOST\n"
               "                   slika platna VHODA s kotami, obrezana na risbo in umeščena v\n"
               "                   VELIKOST x VELIKOST pik (od 1 do 4096) na belem, zapisana v\n"
               "                   IZHOD kot slika PNG ne glede na njegovo ime; upravljalniki\n"
               "                   datotek jo kažejo za datoteke .vor in .zel\n"
               "  -h, --help       pokaže to besedilo\n"
               "  --               konec možnosti: vsak argument za njim je datoteka\n"
               "\n"
               "Izhodna datoteka se zamenja šele, ko je bila v celoti zapisana. Izhodna koda je\n"
               "0 ob uspehu, 1, ko datoteke ni mogoče prebrati ali zapisati (z --out-dir:\n"
               "katere koli od njih), in 2 za napako v ukazu, na primer za izhod, ki je eden od\n"
               "vhodov. S --check je 0, ko so bili ključ in vsi UČENCI prebrani in so iste\n"
               "risbe, sicer 1 (druge datoteke so vseeno pregledane). Datoteke, zapisane v mapo\n"
               "--out-dir, zamenjajo povezavo, ki jo tam najdejo, namesto da bi pisale skoznjo.\n"
               "Z --audit je 0, ko je bila prebrana vsaka DATOTEKA, sicer 1, ne glede na\n"
               "ugotovitve; s --propose 0, ko je bil IZHOD zapisan, ne glede na to, česa ni\n"
               "bilo mogoče dodati.\n");
}

namespace {

// Reads one to five decimal digits; signs, leading spaces and trailing letters are refused, which
// std::stoi alone would let through. The length cap keeps std::stoi from overflowing. "00100"
// gives 100, while "10001" passes the digit test and fails the range, by which time width has been
// written, so it counts only when true is returned.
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
  // An option left out stays empty here, so a mode can tell it from one given and keep its
  // command's own default.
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
  // Only a reference is kept, so the argument list must outlive the cursor.
  Cursor(const std::vector<std::string>& args) : args_(args) {}
  bool atEnd() const { return i_ == args_.size(); }
  // Makes no check of its own: call it only when atEnd is false or peek gave a non-empty word. The
  // reference points into the argument list and stays good while later words are taken.
  const std::string& take() { return args_[i_++]; }
  // The next word without taking it; empty at the end.
  const std::string& peek() const { return atEnd() ? none_ : args_[i_]; }

 private:
  const std::vector<std::string>& args_;
  std::size_t i_ = 0;
  // Gives peek something to refer to at the end; by peek alone a caller therefore cannot tell the
  // end from an empty word.
  std::string none_;
};

// An option's handler: attached is the text after "=" for the "--name=" forms. Returns an
// error message, empty on success.
using OptionHandler = std::string (*)(Words&, Cursor&, const std::string& attached);

struct Option {
  std::string_view name;  // ending in "=": the value is attached to the word
  OptionHandler handle;
};

// Repeating the same size is accepted, but --a4 with --a5 is refused in either order. Options such
// as --width have no such test, so the last one given wins.
std::string sizeOption(Words& w, SheetSize size) {
  if (w.sheetSize && *w.sheetSize != size) return words("Export", "--a4 in --a5 se izključujeta");
  w.sheetSize = size;
  return {};
}

std::string widthOption(Words& w, const std::string& value) {
  int width = 0;
  if (!parseWidth(value, width))
    return fillIn(words("Export", "--width mora biti celo število od 1 do 10000: %1"), {value});
  w.width = width;
  return {};
}

// Works like parseWidth with at most three digits: "256" is accepted, "257" and "0" are not.
// Refusing 0 keeps it free for the batch and the check, which pass 0 on when --jobs was not given.
bool parseJobs(const std::string& text, int& jobs) {
  if (text.empty() || text.size() > 3) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  jobs = std::stoi(text);
  return jobs >= 1 && jobs <= 256;
}

std::string jobsOption(Words& w, const std::string& value) {
  int jobs = 0;
  if (!parseJobs(value, jobs))
    return fillIn(words("Export", "--jobs mora biti celo število od 1 do 256: %1"), {value});
  w.jobs = jobs;
  return {};
}

std::string thumbnailOption(Words& w, Cursor& c) {
  if (c.atEnd()) return words("Export", "--thumbnail potrebuje velikost v pikah");
  const std::string& value = c.take();
  int size = 0;
  if (!parseWidth(value, size) || size > 4096)
    return fillIn(words("Export", "--thumbnail mora biti celo število od 1 do 4096: %1"), {value});
  w.thumbnail = size;
  return {};
}

// An empty value is refused like a missing one, so a field that is set holds text. checkCommand
// needs this, because it passes an empty outDir on to mean that no folder was given.
std::string valueOption(std::optional<std::string>& field, Cursor& c, const char* name) {
  if (c.atEnd() || c.peek().empty())
    return fillIn(words("Export", "%1 potrebuje vrednost"), {name});
  field = c.take();
  return {};
}

std::string scaleOption(Words& w, Cursor& c) {
  if (c.atEnd()) return words("Export", "--scale potrebuje merilo, na primer 1:2");
  const std::string& value = c.take();
  w.scale = parseDrawingScale(value);
  if (!w.scale)
    return fillIn(
        words("Export",
              "--scale mora biti 1:1, 1:2, 1:5, 1:10, 1:20, 1:50, 1:100, 2:1, 5:1 ali 10:1: %1"),
        {value});
  return {};
}

std::string unitsOption(Words& w, Cursor& c) {
  if (c.atEnd()) return words("Export", "--units potrebuje mm, cm, m ali in");
  const std::string& value = c.take();
  // $INSUNITS codes.
  const std::pair<const char*, int> units[] = {{"mm", 4}, {"cm", 5}, {"m", 6}, {"in", 1}};
  // The match is exact, so "MM" is refused. The comma expression stores the code and yields the
  // empty string that means success: "cm" sets insunits to 5.
  for (const auto& [name, code] : units)
    if (value == name) return (w.insunits = code, std::string());
  return fillIn(words("Export", "--units mora biti mm, cm, m ali in: %1"), {value});
}

// A name without "=" must equal the whole word, and its handler takes any value from the cursor; a
// name ending in "=" matches as a prefix. An option that accepts both spellings thus needs two
// rows, as --width, --jobs and --print have. "--scale=1:2" matches no row and is reported as
// unknown.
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
       if (c.atEnd()) return words("Export", "--width potrebuje število pik");
       return widthOption(w, c.take());
     }},
    {"--width=", [](Words& w, Cursor&, const std::string& v) { return widthOption(w, v); }},
    {"--jobs",
     [](Words& w, Cursor& c, const std::string&) {
       if (c.atEnd()) return words("Export", "--jobs potrebuje število delovnih procesov");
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
         return words("Export", "--check potrebuje datoteko KLJUČ");
       // Only two dashes count as an option here, so a key named "-k.zel" is accepted.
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
       // The queue name is optional, so a following word that begins with a dash is left for
       // scanWords. Any other word is taken for the queue for now, since whether it is really the
       // input shows only when all positional words are known; singleCommand settles that.
       if (!c.peek().empty() && c.peek()[0] != '-') {
         w.queue = c.take();
         w.queueFromNextWord = true;
       }
       return std::string();
     }},
    {"--print=",
     [](Words& w, Cursor&, const std::string& v) {
       // An attached name is certainly a queue, so this form does not set queueFromNextWord, the
       // mark by which singleCommand may take the queue for the input.
       w.print = true;
       w.queue = v;
       return v.empty() ? words("Export", "--print= potrebuje ime tiskalne vrste") : std::string();
     }},
};

// attached is written only for a name ending in "=": "--width=800" gives "800" and "--width="
// gives an empty text, which the handler then refuses. For a plain name it keeps what the caller
// put there. Null means that no option has this name.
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
    // A reference into args, so it remains valid when the handler below takes further words from
    // the cursor.
    const std::string& a = cursor.take();
    if (a == "--") {  // the end of the options: a file may be named "-x.zel"
      while (!cursor.atEnd()) w.positional.push_back(cursor.take());
      break;
    }
    // Help ends the scan, so mistakes after it go unnoticed while one before it is still reported:
    // "-h --bogus" shows the help, "--bogus -h" the error.
    if (a == "-h" || a == "--help") {
      w.help = true;
      return {};
    }
    std::string attached;
    // The option table is asked first, and only then does a leading dash make an unknown option. A
    // lone "-" and an empty word fall through to the positional words.
    if (const Option* option = findOption(a, attached)) {
      if (std::string e = option->handle(w, cursor, attached); !e.empty()) return e;
    } else if (a.size() > 1 && a[0] == '-') {
      return fillIn(words("Export", "neznana možnost %1"), {a});
    } else {
      w.positional.push_back(a);
    }
  }
  return {};
}

// Must run before chooseOutputFormat or the print branch turns the sheet on, because it sets
// c.sheet outright and would undo that. The width is copied only when given, which leaves the
// conversion's own default standing.
void takeDrawingOptions(const Words& w, Conversion& c) {
  if (w.width) c.width = *w.width;
  c.sheet = w.sheet;
  c.sheetSize = w.sheetSize;
  c.withDimensions = !w.noDimensions;
  c.scale = w.scale;
  c.insunits = w.insunits;
}

// Shared by the single form, the proposal and the batch. A format of the Sheet kind switches the
// sheet on by itself, so --sheet may be left out for it; c.sheet is therefore final only after
// this call. The sheet cannot go into a dimensioning file, so --sheet with a .zel output is
// refused.
std::string chooseOutputFormat(Conversion& c, const FileFormat& format) {
  c.outputFormat = format.id;
  if (format.kind == FormatKind::Sheet) c.sheet = true;
  if (c.sheet && format.kind == FormatKind::Dimensioning)
    return words("Export", "--sheet izriše v .pdf, .svg, .png ali .dxf, ne v datoteko .zel");
  return {};
}

// The single form: INPUT OUTPUT, or INPUT with --print.
std::string singleCommand(Words& w, ExportCommand& command) {
  Conversion c;
  takeDrawingOptions(w, c);
  // "--print INPUT": the word after --print was the input, not a queue.
  if (w.print && w.queueFromNextWord && w.positional.empty()) {
    // For "--print plan.zel" the word moves over to become the input and the queue is cleared, so
    // none is named. For "--print lab plan.zel" a positional word exists, this branch is skipped
    // and "lab" stays the queue.
    w.positional.push_back(w.queue);
    w.queue.clear();
  }
  if (w.print) {
    if (w.positional.size() != 1) return words("Export", "--print sprejme VHOD in nobenega IZHODA");
    c.input = w.positional[0];
    c.print = true;
    c.queue = w.queue;
    // What is printed is the sheet, and setting this also lets --a4 and --a5 pass the test further
    // down.
    c.sheet = true;
  } else {
    if (w.positional.size() < 2) return words("Export", "potrebna sta VHOD in IZHOD");
    if (w.positional.size() > 2)
      return fillIn(words("Export", "nepričakovan argument %1"), {w.positional[2]});
    c.input = w.positional[0];
    c.output = w.positional[1];
  }
  if (std::string e = classifyInput(c); !e.empty()) return e;
  if (!w.print)
    if (std::string e = classifyOutput(c); !e.empty()) return e;
  // Has to follow classifyOutput, which may change both fields tested here: --a5 with a .pdf
  // passes because that format switched the sheet on, while with a .png it needs --sheet.
  if (c.sheetSize && !c.sheet && c.outputFormat != FileFormatId::Dimensioning)
    return words("Export",
                 "--a4 in --a5 veljata za natisnjeni list (--sheet, .pdf ali --print) in "
                 "za izhod .zel");
  command = std::move(c);
  return {};
}

// The batch form: --out-dir with its format; every positional word is an input, checked
// (and perhaps refused) when its turn comes.
std::string batchCommand(const Words& w, ExportCommand& command) {
  if (w.print) return words("Export", "--print in --out-dir se izključujeta");
  if (w.positional.empty()) return words("Export", "--out-dir potrebuje vsaj en VHOD");
  BatchCommand b;
  takeDrawingOptions(w, b.each);
  // Without --format the choice follows --sheet, as a .zel cannot hold the sheet; "--format zel
  // --sheet" is refused by chooseOutputFormat below.
  std::string format = w.format.value_or(w.sheet ? "pdf" : "zel");
  // Makes "PDF" and "pdf" the same. The lambda takes unsigned char because std::tolower is
  // undefined for negative values, which a plain char may hold for non-ASCII bytes.
  std::transform(format.begin(), format.end(), format.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  const FileFormat* chosen = formatOfExtension(format);
  if (chosen == nullptr || !chosen->written)
    return fillIn(words("Export", "--format mora biti zel, pdf, png, svg ali dxf: %1"), {format});
  if (std::string e = chooseOutputFormat(b.each, *chosen); !e.empty()) return e;
  if (b.each.sheetSize && !b.each.sheet && b.each.outputFormat != FileFormatId::Dimensioning)
    return words("Export", "--a4 in --a5 veljata za natisnjeni list (--sheet, pdf) in za zel");
  // parseExportCommand comes here only when outDir is set, so the dereference holds.
  b.outDir = *w.outDir;
  b.inputs = w.positional;
  b.jobs = w.jobs.value_or(0);
  command = std::move(b);
  return {};
}

// The check's form: --check KEY with the pupils' files as the positional words; --out-dir
// takes the check's meaning, and whatever chooses an output form of its own is refused.
std::string checkCommand(const Words& w, ExportCommand& command) {
  if (w.format) return words("Export", "--check in --format se izključujeta");
  if (w.sheet) return words("Export", "--check in --sheet se izključujeta");
  if (w.print) return words("Export", "--check in --print se izključujeta");
  if (w.noDimensions) return words("Export", "--check in --no-dimensions se izključujeta");
  if (w.scale || w.insunits)
    return words("Export", "--scale in --units veljata za risbo DXF, ne za --check");
  if (w.positional.empty())
    return words("Export", "--check potrebuje za KLJUČEM vsaj eno datoteko UČENEC");
  if (w.sheetSize && !w.outDir)
    return words("Export", "--a4 in --a5 veljata za označene liste --check z --out-dir");
  CheckCommand check;
  check.key = *w.checkKey;
  check.pupils = w.positional;
  check.json = w.json;
  // Empty text means that no folder was given; valueOption refuses an empty one, so the two cannot
  // be confused.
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
  if (w.checkKey) return words("Export", "--audit in --check se izključujeta");
  if (w.outDir || w.format || w.sheet || w.print || w.noDimensions || w.width || w.jobs ||
      w.sheetSize)
    return words("Export", "--audit sprejme le DATOTEKA... in --json");
  if (w.positional.empty()) return words("Export", "--audit potrebuje vsaj eno DATOTEKO");
  AuditCommand audit;
  audit.files = w.positional;
  audit.json = w.json;
  command = std::move(audit);
  return {};
}

// The proposal's form: --propose INPUT OUTPUT.zel and nothing else.
std::string proposeCommand(const Words& w, ExportCommand& command) {
  // --width, --a4, --a5, --scale and --units are not in this list: takeDrawingOptions hands them
  // to the conversion. --thumbnail needs no test, as parseExportCommand looks at it earlier.
  if (w.audit || w.checkKey || w.outDir || w.format || w.sheet || w.print || w.noDimensions ||
      w.jobs || w.json)
    return words("Export", "--propose sprejme le VHOD in IZHOD.zel");
  if (w.positional.size() != 2) return words("Export", "--propose potrebuje VHOD in IZHOD.zel");
  ProposeCommand p;
  takeDrawingOptions(w, p.conversion);
  p.conversion.input = w.positional[0];
  p.conversion.output = w.positional[1];
  if (std::string e = classifyInput(p.conversion); !e.empty()) return e;
  if (std::string e = classifyOutput(p.conversion); !e.empty()) return e;
  // classifyOutput accepts every format that can be written, so the narrowing to .zel is done
  // here: "plan.pdf" passes the call above and is refused now.
  if (p.conversion.outputFormat != FileFormatId::Dimensioning)
    return fillIn(words("Export", "--propose zapiše datoteko .zel: %1"), {p.conversion.output});
  command = std::move(p);
  return {};
}

// The thumbnail's form: --thumbnail SIZE INPUT OUTPUT and nothing else.
std::string thumbnailCommand(const Words& w, ExportCommand& command) {
  // As the first mode tried, this one has to refuse the options of all the others itself;
  // otherwise a --check on the same line would be dropped without a word.
  if (w.checkKey || w.audit || w.propose || w.outDir || w.format || w.sheet || w.print ||
      w.noDimensions || w.width || w.jobs || w.sheetSize || w.scale || w.insunits || w.json)
    return words("Export", "--thumbnail sprejme le VELIKOST, VHOD in IZHOD");
  if (w.positional.size() != 2) return words("Export", "--thumbnail potrebuje VHOD in IZHOD");
  // A scratch conversion, used only to have classifyInput check the input's name and find its
  // kind. The output's name is not classified, so any name is accepted.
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
  // The lookup is by name alone. Two cases are refused: a format that is not recognised, and one
  // whose reader is marked Refused. The null test must come first, as the second test dereferences
  // the pointer.
  const FileFormat* format = formatOfName(c.input);
  if (format == nullptr || format->reader == DrawingFormat::Refused)
    return fillIn(words("Export", "VHOD mora biti datoteka .dxf, .vor ali .zel: %1"), {c.input});
  c.inputKind =
      format->kind == FormatKind::Dimensioning ? InputKind::Dimensioning : InputKind::Drawing;
  return {};
}

// Expects c.sheet to hold the user's choice already, since chooseOutputFormat tests it and may
// switch it on. On a refused name c is left unchanged; on a sheet refused for .zel the format has
// already been stored.
std::string classifyOutput(Conversion& c) {
  const FileFormat* format = formatOfName(c.output);
  if (format == nullptr || !format->written)
    return fillIn(words("Export", "IZHOD mora biti datoteka .dxf, .zel, .png, .svg ali .pdf: %1"),
                  {c.output});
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
  // Tested ahead of both --check and the batch, because either takes --jobs only together with
  // --out-dir.
  if (w.jobs && !w.outDir) return words("Export", "--jobs gre z --out-dir");
  if (w.checkKey) return checkCommand(w, command);
  if (w.json) return words("Export", "--json gre s --check ali --audit");
  // Must come after the --check test: with a key, --out-dir names the folder for the marked sheets
  // and does not start a batch.
  if (w.outDir) return batchCommand(w, command);
  // Only the single form is left, and it gets its format from the output's name.
  if (w.format) return words("Export", "--format gre z --out-dir");
  return singleCommand(w, command);
}
