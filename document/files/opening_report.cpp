// The Slovenian reports after opening a drawing, with every count in its grammatical number.
#include "document/files/opening_report.h"

#include <vector>

namespace {

const CountedForms figuresRead{"Iz risbe je prebran %n lik.", "Iz risbe sta prebrana %n lika.",
                               "Iz risbe so prebrani %n liki.", "Iz risbe je prebranih %n likov."};

const CountedForms leftOutKinds[dxfLeftOutKinds] = {
    {"kota", "koti", "kote", "kot"},
    {"opisna črta", "opisni črti", "opisne črte", "opisnih črt"},
    {"šrafura", "šrafuri", "šrafure", "šrafur"},
    {"polnilo", "polnili", "polnila", "polnil"},
    {"točka", "točki", "točke", "točk"},
    {"slika", "sliki", "slike", "slik"},
    {"prostorski element", "prostorska elementa", "prostorski elementi", "prostorskih elementov"},
    {"pogledno okno", "pogledni okni", "pogledna okna", "poglednih oken"},
    {"drug element", "druga elementa", "drugi elementi", "drugih elementov"},
};

const CountedForms curveKinds[dxfCurveKinds] = {
    {"elipsa", "elipsi", "elipse", "elips"},
    {"zlepek", "zlepka", "zlepki", "zlepkov"},
    {"raztegnjen krog", "raztegnjena kroga", "raztegnjeni krogi", "raztegnjenih krogov"},
    {"raztegnjen lok", "raztegnjena loka", "raztegnjeni loki", "raztegnjenih lokov"},
    {"velik krog", "velika kroga", "veliki krogi", "velikih krogov"},
    {"velik lok", "velika loka", "veliki loki", "velikih lokov"},
};

const char* formFor(long n, const CountedForms& f) {
  const long r = n % 100;
  if (r == 1) return f.one;
  if (r == 2) return f.two;
  if (r == 3 || r == 4) return f.few;
  return f.many;
}

// A form with "%n" where the number goes, or the number first.
std::string withNumber(long n, const std::string& form) {
  const std::size_t at = form.find("%n");
  if (at == std::string::npos) return std::to_string(n) + ' ' + form;
  return form.substr(0, at) + std::to_string(n) + form.substr(at + 2);
}

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
  return out;
}

void addCount(std::vector<std::string>& parts, long n, const CountedForms& forms) {
  if (n > 0) parts.push_back(counted(n, forms));
}

std::vector<std::string> leftOutParts(const DxfReport& r) {
  std::vector<std::string> parts;
  for (int k = 0; k < dxfLeftOutKinds; ++k) addCount(parts, r.entities.leftOut[k], leftOutKinds[k]);
  addCount(parts, r.paperSpace,
           {"element prostora papirja", "elementa prostora papirja", "elementi prostora papirja",
            "elementov prostora papirja"});
  addCount(parts, r.entities.hiddenLayer,
           {"element izklopljenih ali zamrznjenih slojev",
            "elementa izklopljenih ali zamrznjenih slojev",
            "elementi izklopljenih ali zamrznjenih slojev",
            "elementov izklopljenih ali zamrznjenih slojev"});
  addCount(parts, r.entities.frameLayer,
           {"element sloja Okvir", "elementa sloja Okvir", "elementi sloja Okvir",
            "elementov sloja Okvir"});
  addCount(parts, r.outsideRange,
           {"lik zunaj lista", "lika zunaj lista", "liki zunaj lista", "likov zunaj lista"});
  addCount(parts, r.overLimit,
           {"lik nad mejo 450 likov", "lika nad mejo 450 likov", "liki nad mejo 450 likov",
            "likov nad mejo 450 likov"});
  return parts;
}

std::string chordErrorText(double e) {
  const int tenths = int(e * 10.0 + 0.5);
  return "0," + std::to_string(tenths) + " mm";
}

// The clauses after the count of figures, each its own part of one sentence.
std::vector<std::string> clauses(const DxfReport& r) {
  std::vector<std::string> out;
  if (const auto parts = leftOutParts(r); !parts.empty())
    out.push_back("izpuščeno: " + joined(parts, ", "));
  if (r.entities.cut && r.figures > 0)
    out.push_back("risba je prevelika, prebran je le njen začetek");
  std::vector<std::string> curves;
  for (int k = 0; k < dxfCurveKinds; ++k) addCount(curves, r.curves[k], curveKinds[k]);
  if (!curves.empty()) {
    std::string c = "z daljicami nadomeščeno: " + joined(curves, ", ");
    if (r.chordError > 0.15) c += " (z odstopanjem do " + chordErrorText(r.chordError) + ")";
    out.push_back(c);
  }
  if (r.textsSplit > 0)
    out.push_back(counted(r.textsSplit, {"besedilo razdeljeno", "besedili razdeljeni",
                                         "besedila razdeljena", "besedil razdeljenih"}));
  if (r.dashedArcs > 0)
    out.push_back(
        counted(r.dashedArcs,
                {"lok s črtkano črto narisan polno", "loka s črtkano črto narisana polno",
                 "loki s črtkano črto narisani polno", "lokov s črtkano črto narisanih polno"}));
  if (r.replacedCharacters > 0)
    out.push_back(
        counted(r.replacedCharacters, {"znak zamenjan z '?'", "znaka zamenjana z '?'",
                                       "znaki zamenjani z '?'", "znakov zamenjanih z '?'"}));
  if (r.textsEnlarged > 0)
    out.push_back(counted(
        r.textsEnlarged,
        {"besedilo povečano na najmanjšo velikost", "besedili povečani na najmanjšo velikost",
         "besedila povečana na najmanjšo velikost", "besedil povečanih na najmanjšo velikost"}));
  if (r.textsWithWidthOrOblique > 0)
    out.push_back(
        "pri " +
        counted(r.textsWithWidthOrOblique, {"besedilu", "besedilih", "besedilih", "besedilih"}) +
        " prezrta širina ali nagib črk");
  return out;
}

std::string capitalised(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
  return s;
}

}  // namespace

std::string counted(long n, const CountedForms& forms) { return withNumber(n, formFor(n, forms)); }

std::string dxfReportText(const DxfReport& r) {
  const std::vector<std::string> said = clauses(r);
  if (said.empty() && !r.moved && r.figures > 0 && r.scale.isOneToOne()) return {};
  std::string text = r.figures > 0    ? withNumber(r.figures, formFor(r.figures, figuresRead))
                     : r.entities.cut ? "Risba je prevelika; iz nje ni bilo mogoče postaviti "
                                        "nobenega lika."
                                      : "V datoteki ni nobenega lika.";
  if (!said.empty()) text += ' ' + capitalised(joined(said, "; ")) + '.';
  if (r.beyondSheet)
    text += " Risba je premaknjena na list, a sega čez njegov rob.";
  else if (r.moved)
    text += " Risba je premaknjena na list.";
  if (!r.scale.isOneToOne()) text += " Risba je v merilu " + r.scale.text() + '.';
  return text;
}

bool dxfReportWarns(const DxfReport& r) {
  return r.figures == 0 || !leftOutParts(r).empty() || r.entities.cut || r.beyondSheet;
}

std::string unitsQuestionText(int insunits) {
  const char* unit = "enotah";
  switch (insunits) {
    case 1: unit = "palcih"; break;
    case 2: unit = "čevljih"; break;
    case 5: unit = "centimetrih"; break;
    case 6: unit = "metrih"; break;
    case 10: unit = "jardih"; break;
    case 14: unit = "decimetrih"; break;
  }
  return std::string("Risba je v datoteki zapisana v ") + unit +
         " in tudi v merilu 1:100 ne gre na list. Naj jo preberem v milimetrih?";
}

std::string dimensioningReportText(const DimensioningReadResult& result) {
  std::string text;
  if (result.status == DimensioningReadStatus::Refused) return text;
  if (result.unknownScale) text = unknownScaleReport;
  if (result.trailingBytes) text += (text.empty() ? "" : " ") + std::string(trailingBytesReport);
  return text;
}

std::string drawingFileReportText(int kept, int found) {
  if (found == 0) return "V datoteki ni nobenega lika.";
  if (found <= kept) return {};
  return "Risba ima " + counted(found, {"lik", "lika", "like", "likov"}) +
         "; prebranih je le prvih " + std::to_string(kept) + ", kolikor jih sprejme tabela.";
}
