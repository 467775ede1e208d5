// Whether a path may be opened as a drawing: a regular file, through links. A folder, a
// FIFO, a device or a socket is refused before it is opened, as opening some of them waits
// for ever and reading others never ends.
#pragma once

#include <filesystem>
#include <string>

// Empty when the path is a regular file or names nothing (opening it then tells); else what
// it is instead, in English for diagnostics ("it is a folder").
std::string notARegularFile(const std::filesystem::path& path);

// What the user is told when a drawing is not a regular file.
inline constexpr char notARegularFileReport[] =
    "To ni navadna datoteka (je mapa, cev ali naprava), zato je ni mogoče odpreti.";
