// Every file format the program and the export read or write, in one table: its name in the
// file dialogs, its extension, which reader reads it, whether it is written, and what it holds.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "document/files/drawing_format.h"

enum class FileFormatId { DrawingFile, Dxf, Dimensioning, Png, Svg, Pdf };

// What a file of the format holds.
enum class FormatKind {
  Drawing,       // figures only (read by contents, as "Odpri risbo" reads it)
  Dimensioning,  // the table with its dimensions and the drawing data
  Picture,       // the canvas view or the printed sheet
  Sheet,         // always the printed sheet
};

struct FileFormat {
  FileFormatId id;
  std::string_view name;       // shown in the file dialogs: "Risbe DXF"
  std::string_view extension;  // lower case, without the full stop
  // The reader a file of this format goes to when opened by its contents; Refused when the
  // program does not read it. The table's order of readers is the decision order.
  DrawingFormat reader;
  bool (*recognises)(std::string_view start);  // null for formats that are not read
  bool written;                                // the export writes it
  FormatKind kind;
};

// The name under which the dialogs offer all the drawing formats together.
inline constexpr std::string_view drawingsFilterName = "Risbe";

std::span<const FileFormat> fileFormats();
const FileFormat& fileFormat(FileFormatId id);

// The format of a file name by its extension (in any case), null when none has it.
const FileFormat* formatOfName(const std::string& fileName);
// The format of an extension without the full stop, in any case ("PNG"), null when none.
const FileFormat* formatOfExtension(std::string_view extension);

// "Risbe DXF (*.dxf)"; the dialogs put several of them together with ";;".
std::string dialogFilter(const FileFormat& format);
// "Risbe (*.vor *.dxf)": one filter for several formats under one name.
std::string dialogFilter(std::string_view name, std::span<const FileFormatId> formats);
