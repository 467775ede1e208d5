// Words and JSON of the dimensioning audit; the legibility findings are worded as the
// teacher's check words them.
#include "document/audit/audit_report.h"

#include "document/check/figure_place.h"
#include "document/check/report.h"
#include "document/utf8_text.h"
#include "document/words.h"

namespace {

// The number as it is drawn, its prefix by its kind: "120", "⌀24", "R10", "30°".
std::string numberText(const AuditFinding& f) {
  const std::string value = std::to_string(f.value);
  // Linear sizes carry no sign, so they leave the switch and the bare value is returned below it.
  switch (f.dimension) {
    case CheckedDimension::Diameter: return "⌀" + value;
    case CheckedDimension::Radius: return "R" + value;
    case CheckedDimension::Angle: return value + "°";
    case CheckedDimension::Linear: break;
  }
  return value;
}

// Gives the opening words of a finding's line. An issue with no case here yields an empty string,
// so its line would begin at the colon; a new issue needs a case here and in auditIssueJsonName.
std::string what(const AuditFinding& f) {
  switch (f.issue) {
    case AuditIssue::MissingDiameter: return words("AuditReport", "manjka premer");
    case AuditIssue::MissingRadius: return words("AuditReport", "manjka polmer");
    case AuditIssue::LooseHorizontal: return words("AuditReport", "nedoločena lega (vodoravno)");
    case AuditIssue::LooseVertical: return words("AuditReport", "nedoločena lega (navpično)");
    case AuditIssue::LooseSlanted: return words("AuditReport", "nedoločena poševna črta");
    case AuditIssue::LooseArc: return words("AuditReport", "nedoločen lok");
    case AuditIssue::Redundant: return words("AuditReport", "odvečna kota");
  }
  return "";
}

}  // namespace

// These names go into the JSON between literal quotes, without passing through jsonString, so they
// must stay free of characters that need escaping. They do not go through words() either, which
// keeps them the same whatever language the texts are in.
const char* auditIssueJsonName(AuditIssue issue) {
  switch (issue) {
    case AuditIssue::MissingDiameter: return "missingDiameter";
    case AuditIssue::MissingRadius: return "missingRadius";
    case AuditIssue::LooseHorizontal: return "looseHorizontal";
    case AuditIssue::LooseVertical: return "looseVertical";
    case AuditIssue::LooseSlanted: return "looseSlanted";
    case AuditIssue::LooseArc: return "looseArc";
    case AuditIssue::Redundant: return "redundant";
  }
  return "";
}

std::string describeAuditFinding(const AuditFinding& f) {
  // A redundant dimension is named by its number as drawn instead of by a place: a second diameter
  // of 24 becomes "odvečna kota: ⌀24 (mera že dana)". Any reason other than ClosedChain gets the
  // "already given" wording.
  if (f.issue == AuditIssue::Redundant)
    return what(f) + ": " + numberText(f) +
           (f.why == RedundantWhy::ClosedChain ? words("AuditReport", " (sklenjena veriga)")
                                               : words("AuditReport", " (mera že dana)"));
  return what(f) + ": " + placeWords(f.place);
}

// The opening verdict depends on the findings alone; legibility findings are appended after it and
// leave it unchanged. The JSON takes its "complete" from r.complete() instead, so the two tests
// have to agree.
std::string auditSummaryText(const AuditResult& r) {
  // Slovenian says "ugotovitev" after every number here; other languages count.
  const long n = long(r.findings.size());
  std::string out = r.findings.empty()
                        ? words("AuditReport", "Kotiranje je popolno.") + '\n'
                        : fillIn(words("AuditReport", "Kotiranje ni popolno: %1."),
                                 {countedWords("AuditReport", n,
                                               {"%n ugotovitev", "%n ugotovitev", "%n ugotovitev",
                                                WORDS_N_NOOP("AuditReport", "%n ugotovitev")})}) +
                              '\n';
  // Numbers come from the position in the list, starting at 1, the same way as "n" in
  // auditReportJson, so a finding has one number in both outputs.
  for (std::size_t i = 0; i < r.findings.size(); ++i)
    out += std::to_string(i + 1) + ". " + describeAuditFinding(r.findings[i]) + '\n';
  if (r.legibility.empty()) return out;
  out += words("AuditReport", "Čitljivost:") + '\n';
  // Unlike the findings above, these bring their own number, which is printed as it stands.
  for (const CheckFinding& f : r.legibility)
    out += std::to_string(f.number) + ". " + describeFinding(f) + '\n';
  return out;
}

std::string auditReportText(const std::string& fileName, const AuditResult& r) {
  return validUtf8(fileName) + '\n' + auditSummaryText(r);
}

// Builds the object by hand. File name and texts go through jsonString, which has to supply the
// surrounding quotes since none are added here, and placeJson has to return a complete JSON value.
std::string auditReportJson(const std::string& fileName, const AuditResult& r) {
  std::string out = "{\"file\":" + jsonString(fileName) +
                    ",\"complete\":" + (r.complete() ? "true" : "false") + ",\"findings\":[";
  for (std::size_t i = 0; i < r.findings.size(); ++i) {
    const AuditFinding& f = r.findings[i];
    // The comma goes before every entry but the first, so no trailing one is left. The std::string
    // wrapper is needed because two plain literals cannot be added with +.
    out += std::string(i > 0 ? "," : "") + "{\"n\":" + std::to_string(i + 1) + ",\"kind\":\"" +
           auditIssueJsonName(f.issue) + "\",\"slot\":" + std::to_string(f.slot) +
           ",\"place_mm\":" + placeJson(f.place) +
           ",\"text\":" + jsonString(describeAuditFinding(f)) + '}';
  }
  out += "],\"legibility\":[";
  for (std::size_t i = 0; i < r.legibility.size(); ++i) {
    const CheckFinding& f = r.legibility[i];
    // A finding without a pupil's slot is written with slot -1, and one without a place with null,
    // so both keys are present in every entry.
    out += std::string(i > 0 ? "," : "") + "{\"n\":" + std::to_string(f.number) +
           ",\"slot\":" + std::to_string(f.pupilSlot.value_or(-1)) +
           ",\"place_mm\":" + (f.place ? placeJson(*f.place) : std::string("null")) +
           ",\"text\":" + jsonString(describeFinding(f)) + '}';
  }
  return out + "]}";
}
