// Tooltips and next-step hints of the seven tools; the hint reads the tool's own state.
#include "app/tool_hints.h"

#include "app/tools/abs_line_up_tool.h"
#include "app/tools/angle_tool.h"
#include "app/tools/hand_tool.h"
#include "app/tools/line_up_tool.h"

namespace {

// Builds the texts a user reads about a tool from a fixed table, found by the tool's name, and
// from the gesture state of the tool itself. The tooltip needs the table alone. The hint first
// asks laterStep whether a gesture is under way and falls back on the table's first step when it
// is not. Nothing is stored here, so each call reflects the tool's state at that moment.
struct ToolTexts {
  const char* name;
  const char* tip;
  const char* firstStep;
};

// The names must equal TTool::name() exactly, or the tool shows its bare name in both texts.
constexpr ToolTexts toolTexts[] = {
    {"LineUp", "Kota daljice, kroga ali loka", "klikni konec daljice ali krožnico"},
    {"AbsLineUp", "Prosta kota med dvema točkama", "klikni prvo točko proste kote"},
    {"Angle", "Kota kota", "klikni vrh kota"},
    {"Arrow", "Puščica na koncu kotirne črte", "klikni konec kotirne črte in izberi puščico"},
    {"Length", "Številka kote in predpona",
     "levi klik postavi številko kote, desni zamenja predpono"},
    {"Hand", "Premik kote", "pritisni na koto in jo povleci"},
    {"Delete", "Brisanje kote", "klikni koto, ki jo želiš izbrisati"},
};

const ToolTexts* textsOf(const TTool& tool) {
  for (const ToolTexts& texts : toolTexts)
    if (tool.name() == QLatin1String(texts.name)) return &texts;
  return nullptr;
}

// The step after the first, for the tools whose gesture has more than one.
const char* laterStep(const TTool& tool) {
  // The casts find the concrete class because the gesture state is not part of TTool.
  if (const auto* lineUp = dynamic_cast<const TLineUpTool*>(&tool))
    return lineUp->firstHits != 0 ? "klikni drugi konec daljice ali krožnico" : nullptr;
  if (const auto* absLineUp = dynamic_cast<const TAbsLineUpTool*>(&tool))
    return absLineUp->waitingForSecond ? "klikni drugo točko proste kote" : nullptr;
  if (const auto* angle = dynamic_cast<const TAngleTool*>(&tool)) {
    // Tested before waitingForSecond, so a running drag gets the release hint whatever that flag
    // says.
    if (angle->dragging()) return "povleci do drugega kraka in spusti gumb";
    return angle->waitingForSecond ? "pritisni na prvi krak in povleci do drugega" : nullptr;
  }
  if (const auto* hand = dynamic_cast<const THandTool*>(&tool))
    return hand->dragging() ? "spusti gumb, ko je kota na pravem mestu" : nullptr;
  return nullptr;
}

}  // namespace

QString toolTipText(const TTool& tool) {
  const ToolTexts* texts = textsOf(tool);
  if (texts == nullptr) return tool.name();
  // For the Hand tool this gives "Premik kote (Hand)".
  return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(texts->tip), tool.name());
}

QString nextStepHint(const TTool& tool) {
  const ToolTexts* texts = textsOf(tool);
  if (texts == nullptr) return tool.name();
  // Null means no later step is pending, as for Arrow, Length and Delete at all times.
  const char* step = laterStep(tool);
  return tool.name() + QStringLiteral(": ") + QString::fromUtf8(step ? step : texts->firstStep);
}
