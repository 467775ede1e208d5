// Whether a path may be opened as a drawing: a regular file, through links. A folder, a
// FIFO, a device or a socket is refused before it is opened, as opening some of them waits
// for ever and reading others never ends.
#pragma once

#include <filesystem>
#include <string>

// Empty when the path is a regular file or names nothing (opening it then tells); else what
// it is instead, for the message that names the file ("to je mapa").
std::string notARegularFile(const std::filesystem::path& path);

// What the user is told when a drawing is not a regular file.
std::string notARegularFileReport();
