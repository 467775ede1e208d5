// The program's pictures by the names the tools and dialogs use: tool icons ("LineUpTool"),
// tool cursors ("LineUpCursor"), choice-button pictures (1050..1055) and the program icon
// ("_SorvelinIcon"). Names match the resource files without regard to case.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QString>

// The resource path (":/icons/LineUpTool.png") of name in folder ("icons", "cursors",
// "choices"), matched without regard to case; empty when there is none.
QString resourcePath(const QString& folder, const QString& name);

// A null pixmap when the icon is missing.
QPixmap loadIcon(const QString& name);
// The hot spot of a tool cursor picture; (0, 0) for an unknown name.
QPoint cursorHotSpot(const QString& name);
// The cursor with its hot spot; a blank cursor when the picture is missing.
QCursor loadCursor(const QString& name);
// The choice-button picture numbered 1000 + button id; null when missing.
QPixmap loadChoicePicture(int number);
