// Code-page 1250 conversion at the Qt boundary: texts in files and in the table are bytes
// of that code page, the user interface works with QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString fromCp1250(std::string_view bytes);
// Characters the code page cannot hold become '?' and clear *ok when given.
std::string toCp1250(const QString& text, bool* ok = nullptr);
bool representableInCp1250(const QString& text);
