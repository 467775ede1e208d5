// The reports after opening a drawing, with every count in its grammatical number; every
// text through words(), Slovenian unless another language is installed.
#include "document/files/opening_report.h"

#include <vector>

#include "document/words.h"

namespace {

// The four forms are those of Slovenian counting: one, two, three or four, and five or more. Here
// the verb and participle change with the noun, so each form is a whole sentence with %n where the
// number goes: 2 gives "sta prebrana", 5 "je prebranih".
const CountedForms figuresRead{"Iz risbe je prebran %n lik.", "Iz risbe sta prebrana %n lika.",
                               "Iz risbe so prebrani %n liki.",
                               WORDS_N_NOOP("OpeningReport", "Iz risbe je prebranih %n likov.")};

// Row k names what r.entities.leftOut[k] counts, so the rows must stay in the order of that
// array's indices. A swapped row would compile and report the wrong kind of element.
const CountedForms leftOutKinds[dxfLeftOutKinds] = {
    {"kota", "koti", "kote", WORDS_N_NOOP("OpeningReport", "kot")},
    {"opisna črta", "opisni črti", "opisne črte", WORDS_N_NOOP("OpeningReport", "opisnih črt")},
    {"šrafura", "šrafuri", "šrafure", WORDS_N_NOOP("OpeningReport", "šrafur")},
    {"polnilo", "polnili", "polnila", WORDS_N_NOOP("OpeningReport", "polnil")},
    {"točka", "točki", "točke", WORDS_N_NOOP("OpeningReport", "točk")},
    {"slika", "sliki", "slike", WORDS_N_NOOP("OpeningReport", "slik")},
    {"prostorski element", "prostorska elementa", "prostorski elementi",
     WORDS_N_NOOP("OpeningReport", "prostorskih elementov")},
    {"pogledno okno", "pogledni okni", "pogledna okna",
     WORDS_N_NOOP("OpeningReport", "poglednih oken")},
    {"drug element", "druga elementa", "drugi elementi",
     WORDS_N_NOOP("OpeningReport", "drugih elementov")},
};

// Paired by index with r.curves, in the same way as leftOutKinds with its counts.
const CountedForms curveKinds[dxfCurveKinds] = {
    {"elipsa", "elipsi", "elipse", WORDS_N_NOOP("OpeningReport", "elips")},
    {"zlepek", "zlepka", "zlepki", WORDS_N_NOOP("OpeningReport", "zlepkov")},
    {"raztegnjen krog", "raztegnjena kroga", "raztegnjeni krogi",
     WORDS_N_NOOP("OpeningReport", "raztegnjenih krogov")},
    {"raztegnjen lok", "raztegnjena loka", "raztegnjeni loki",
     WORDS_N_NOOP("OpeningReport", "raztegnjenih lokov")},
    {"velik krog", "velika kroga", "veliki krogi", WORDS_N_NOOP("OpeningReport", "velikih krogov")},
    {"velik lok", "velika loka", "veliki loki", WORDS_N_NOOP("OpeningReport", "velikih lokov")},
};

// Keeps the context in one place: it must be the one named in the WORDS_N_NOOP marks of the forms.
std::string counted(long n, const CountedForms& forms) {
  return countedWords("OpeningReport", n, forms);
}

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
  return out;
}

// A count of zero adds no part, so an empty list means that there is nothing to tell. clauses and
// dxfReportWarns both rely on this.
void addCount(std::vector<std::string>& parts, long n, const CountedForms& forms) {
  if (n > 0) parts.push_back(counted(n, forms));
}

// The parts serve both the text and the warning: a category added here is listed after
// "izpuščeno:" and also makes dxfReportWarns true.
std::vector<std::string> leftOutParts(const DxfReport& r) {
  std::vector<std::string> parts;
  for (int k = 0; k < dxfLeftOutKinds; ++k) addCount(parts, r.entities.leftOut[k], leftOutKinds[k]);
  addCount(parts, r.paperSpace,
           {"element prostora papirja", "elementa prostora papirja", "elementi prostora papirja",
            WORDS_N_NOOP("OpeningReport", "elementov prostora papirja")});
  addCount(parts, r.entities.hiddenLayer,
           {"element izklopljenih ali zamrznjenih slojev",
            "elementa izklopljenih ali zamrznjenih slojev",
            "elementi izklopljenih ali zamrznjenih slojev",
            WORDS_N_NOOP("OpeningReport", "elementov izklopljenih ali zamrznjenih slojev")});
  addCount(parts, r.entities.frameLayer,
           {"element sloja Okvir", "elementa sloja Okvir", "elementi sloja Okvir",
            WORDS_N_NOOP("OpeningReport", "elementov sloja Okvir")});
  addCount(parts, r.outsideRange,
           {"lik zunaj lista", "lika zunaj lista", "liki zunaj lista",
            WORDS_N_NOOP("OpeningReport", "likov zunaj lista")});
  // The limit is spelled out in the words, not filled in from a constant, so a change of the limit
  // means changing all four forms.
  addCount(parts, r.overLimit,
           {"lik nad mejo 450 likov", "lika nad mejo 450 likov", "liki nad mejo 450 likov",
            WORDS_N_NOOP("OpeningReport", "likov nad mejo 450 likov")});
  return parts;
}

// Rounds to the nearest tenth and writes it after a fixed "0,", with the decimal comma: 0.26 gives
// int(3.1) = 3 and so "0,3 mm". This form suits errors that round to less than a whole millimetre.
std::string chordErrorText(double e) {
  const int tenths = int(e * 10.0 + 0.5);
  return fillIn(words("OpeningReport", "0,%1 mm"), {std::to_string(tenths)});
}

// The clauses after the count of figures, each its own part of one sentence.
std::vector<std::string> clauses(const DxfReport& r) {
  std::vector<std::string> out;
  if (const auto parts = leftOutParts(r); !parts.empty())
    out.push_back(fillIn(words("OpeningReport", "izpuščeno: %1"), {joined(parts, ", ")}));
  // Only when some figures were placed; with none, dxfReportText opens with its own sentence about
  // the size, and this clause would say it twice.
  if (r.entities.cut && r.figures > 0)
    out.push_back(words("OpeningReport", "risba je prevelika, prebran je le njen začetek"));
  std::vector<std::string> curves;
  for (int k = 0; k < dxfCurveKinds; ++k) addCount(curves, r.curves[k], curveKinds[k]);
  if (!curves.empty()) {
    std::string c =
        fillIn(words("OpeningReport", "z daljicami nadomeščeno: %1"), {joined(curves, ", ")});
    // Smaller deviations go unmentioned, so the least value shown is two tenths: 0.16 becomes "0,2
    // mm".
    if (r.chordError > 0.15)
      c += fillIn(words("OpeningReport", " (z odstopanjem do %1)"), {chordErrorText(r.chordError)});
    out.push_back(c);
  }
  if (r.textsSplit > 0)
    out.push_back(
        counted(r.textsSplit, {"besedilo razdeljeno", "besedili razdeljeni", "besedila razdeljena",
                               WORDS_N_NOOP("OpeningReport", "besedil razdeljenih")}));
  if (r.dashedArcs > 0)
    out.push_back(counted(r.dashedArcs,
                          {"lok s črtkano črto narisan polno", "loka s črtkano črto narisana polno",
                           "loki s črtkano črto narisani polno",
                           WORDS_N_NOOP("OpeningReport", "lokov s črtkano črto narisanih polno")}));
  if (r.replacedCharacters > 0)
    out.push_back(counted(r.replacedCharacters,
                          {"znak zamenjan z '?'", "znaka zamenjana z '?'", "znaki zamenjani z '?'",
                           WORDS_N_NOOP("OpeningReport", "znakov zamenjanih z '?'")}));
  if (r.textsEnlarged > 0)
    out.push_back(counted(
        r.textsEnlarged,
        {"besedilo povečano na najmanjšo velikost", "besedili povečani na najmanjšo velikost",
         "besedila povečana na najmanjšo velikost",
         WORDS_N_NOOP("OpeningReport", "besedil povečanih na najmanjšo velikost")}));
  // The noun follows "pri" and so stands in the locative, where the forms for two and for three or
  // four are the same. The counted noun is filled into the clause as %1.
  if (r.textsWithWidthOrOblique > 0)
    out.push_back(
        fillIn(words("OpeningReport", "pri %1 prezrta širina ali nagib črk"),
               {counted(r.textsWithWidthOrOblique, {"besedilu", "besedilih", "besedilih",
                                                    WORDS_N_NOOP("OpeningReport", "besedilih")})}));
  return out;
}

// Only a plain a to z is raised. A clause that begins with a digit or with a letter of several
// UTF-8 bytes, such as "č", stays as it is, since changing one byte would break the character.
std::string capitalised(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
  return s;
}

}  // namespace

// Empty when there is nothing to add to a plain success: figures read, no clause, nothing moved,
// scale 1:1. Otherwise the sentence on the count comes first, then all the clauses as one
// sentence, then position and scale.
std::string dxfReportText(const DxfReport& r) {
  const std::vector<std::string> said = clauses(r);
  if (said.empty() && !r.moved && r.figures > 0 && r.scale.isOneToOne()) return {};
  std::string text =
      r.figures > 0    ? counted(r.figures, figuresRead)
      : r.entities.cut ? words("OpeningReport",
                               "Risba je prevelika; iz nje ni bilo mogoče postaviti nobenega lika.")
                       : words("OpeningReport", "V datoteki ni nobenega lika.");
  // Semicolons part the clauses because the list of left-out elements inside one already uses
  // commas.
  if (!said.empty()) text += ' ' + capitalised(joined(said, "; ")) + '.';
  // Reaching over the edge takes the place of the plain notice of the move, as its sentence tells
  // of the move too. These sentences begin with a space because they are appended to the text
  // before them.
  if (r.beyondSheet)
    text += words("OpeningReport", " Risba je premaknjena na list, a sega čez njegov rob.");
  else if (r.moved)
    text += words("OpeningReport", " Risba je premaknjena na list.");
  if (!r.scale.isOneToOne())
    text += fillIn(words("OpeningReport", " Risba je v merilu %1."), {r.scale.text()});
  return text;
}

// Warns only of content that is missing or off the sheet. Replaced curves, split or enlarged
// texts, a plain move and a scale appear in the report without making it a warning.
bool dxfReportWarns(const DxfReport& r) {
  return r.figures == 0 || !leftOutParts(r).empty() || r.entities.cut || r.beyondSheet;
}

// The codes are the DXF $INSUNITS values. The unit names are in the locative plural to follow "v"
// in the question: 5 gives "zapisana v centimetrih". Any code without a case is called just
// "enotah".
std::string unitsQuestionText(int insunits) {
  std::string unit;
  switch (insunits) {
    case 1: unit = words("OpeningReport", "palcih"); break;
    case 2: unit = words("OpeningReport", "čevljih"); break;
    case 5: unit = words("OpeningReport", "centimetrih"); break;
    case 6: unit = words("OpeningReport", "metrih"); break;
    case 10: unit = words("OpeningReport", "jardih"); break;
    case 14: unit = words("OpeningReport", "decimetrih"); break;
    default: unit = words("OpeningReport", "enotah");
  }
  return fillIn(words("OpeningReport",
                      "Risba je v datoteki zapisana v %1 in tudi v merilu 1:100 "
                      "ne gre na list. Naj jo preberem v milimetrih?"),
                {unit});
}

std::string unknownScaleReport() {
  return words("OpeningReport",
               "Merilo v datoteki ni eno od običajnih; risba je odprta v merilu 1:1.");
}

std::string trailingBytesReport() {
  return words("OpeningReport",
               "Za zadnjim zapisom so v datoteki še podatki, ki niso del risbe; niso prebrani.");
}

// A refused reading gives an empty text, just as one without remarks does, so the caller must look
// at the status to tell them apart. When both remarks apply, the scale comes first and a space
// parts them.
std::string dimensioningReportText(const DimensioningReadResult& result) {
  std::string text;
  if (result.status == DimensioningReadStatus::Refused) return text;
  if (result.unknownScale) text = unknownScaleReport();
  if (result.trailingBytes) text += (text.empty() ? "" : " ") + trailingBytesReport();
  return text;
}

// openDrawingFigures warns exactly when this text is not empty, so a purely informative sentence
// added here would become a warning. With 500 figures found and 450 kept the text gives both
// numbers; with 450 of 450 it is empty.
std::string drawingFileReportText(int kept, int found) {
  if (found == 0) return words("OpeningReport", "V datoteki ni nobenega lika.");
  if (found <= kept) return {};
  return fillIn(
      words("OpeningReport", "Risba ima %1; prebranih je le prvih %2, kolikor jih sprejme tabela."),
      {counted(found, {"lik", "lika", "like", WORDS_N_NOOP("OpeningReport", "likov")}),
       std::to_string(kept)});
}
