// The file formats' table and the look-ups of the dialogs and the export's command line.
#include "document/files/file_formats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace {

// The readers in the decision order: a dimensioning file by its identification, then a DXF
// drawing by its first pair, then a drawing file for any text.
constexpr std::array<FileFormat, 6> formats{{
    {FileFormatId::Dimensioning, "Zelbanje", "zel", DrawingFormat::Dimensioning,
     startsLikeDimensioning, true, FormatKind::Dimensioning},
    {FileFormatId::Dxf, "Risbe DXF", "dxf", DrawingFormat::Dxf, startsLikeDxf, true,
     FormatKind::Drawing},
    {FileFormatId::DrawingFile, "Risbe", "vor", DrawingFormat::DrawingFile, startsLikeDrawingFile,
     false, FormatKind::Drawing},
    {FileFormatId::Png, "Slike PNG", "png", DrawingFormat::Refused, nullptr, true,
     FormatKind::Picture},
    {FileFormatId::Svg, "Slike SVG", "svg", DrawingFormat::Refused, nullptr, true,
     FormatKind::Picture},
    {FileFormatId::Pdf, "Listi PDF", "pdf", DrawingFormat::Refused, nullptr, true,
     FormatKind::Sheet},
}};

std::string lowered(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

std::string patternOf(const FileFormat& format) { return "*." + std::string(format.extension); }

}  // namespace

std::span<const FileFormat> fileFormats() { return formats; }

const FileFormat& fileFormat(FileFormatId id) {
  return *std::find_if(formats.begin(), formats.end(),
                       [id](const FileFormat& f) { return f.id == id; });
}

const FileFormat* formatOfExtension(std::string_view extension) {
  const std::string lower = lowered(extension);
  for (const FileFormat& format : formats)
    if (format.extension == lower) return &format;
  return nullptr;
}

const FileFormat* formatOfName(const std::string& fileName) {
  // The path's own rule: ".zel" alone is a hidden file's name, not an extension.
  const std::string extension = std::filesystem::path(fileName).extension().string();
  if (extension.size() < 2) return nullptr;
  return formatOfExtension(std::string_view(extension).substr(1));
}

std::string dialogFilter(const FileFormat& format) {
  return std::string(format.name) + " (" + patternOf(format) + ")";
}

std::string dialogFilter(std::string_view name, std::span<const FileFormatId> ids) {
  std::string patterns;
  for (FileFormatId id : ids) patterns += (patterns.empty() ? "" : " ") + patternOf(fileFormat(id));
  return std::string(name) + " (" + patterns + ")";
}
