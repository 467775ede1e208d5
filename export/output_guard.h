// Refusing a command whose output would replace one of its own inputs: a drawing overwritten
// by its own lossy conversion is lost.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "export/export_options.h"
#include "platform/file_writer.h"

// Whether writing output (as the writer treats a link there) replaces input: the same file
// by device and inode when output exists, else the same resolved path.
bool replacesInput(const std::filesystem::path& output, const std::filesystem::path& input,
                   AtLink atLink);

// The refusal of a command that would write over one of its inputs, naming both; empty when
// it writes none of them.
std::string inputOverwrittenBy(const ExportCommand& command);
