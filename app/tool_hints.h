// What the user reads about a tool: the palette's tooltip, and the status-bar hint of the
// step the tool expects next (which follows the tool's gesture state).
#pragma once

#include <QString>

class TTool;

// The tooltip of the tool's palette cell.
QString toolTipText(const TTool& tool);
// "LineUp: klikni drugi konec daljice ali krožnico" while a first click is pending, etc.
QString nextStepHint(const TTool& tool);
