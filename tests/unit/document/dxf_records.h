// DXF text read back as group-code pairs and records, for the tests of the DXF output.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace dxf_records {

struct Entity {
  std::string type;
  std::multimap<int, std::string> groups;
  std::string first(int code) const {
    const auto found = groups.find(code);
    return found == groups.end() ? std::string() : found->second;
  }
  double number(int code) const { return std::stod(first(code)); }
};

inline std::vector<std::pair<int, std::string>> pairsOf(const std::string& text) {
  std::vector<std::pair<int, std::string>> pairs;
  std::istringstream in(text);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value))
    pairs.emplace_back(std::stoi(code), value);
  return pairs;
}

// Every record ("0 TYPE" and what follows) of a text of records without sections.
inline std::vector<Entity> recordsIn(const std::string& text) {
  std::vector<Entity> records;
  for (const auto& [code, value] : pairsOf(text)) {
    if (code == 0)
      records.push_back({value, {}});
    else if (!records.empty())
      records.back().groups.emplace(code, value);
  }
  return records;
}

// The records ("0 TYPE" and what follows) of a section, or of one block of BLOCKS from its
// BLOCK record to before its ENDBLK.
inline std::vector<Entity> recordsOf(const std::string& text, const std::string& section,
                                     const std::string& block = {}) {
  std::vector<Entity> records;
  bool inSection = false;
  const auto pairs = pairsOf(text);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto& [code, value] = pairs[i];
    if (code == 2 && i > 0 && pairs[i - 1].second == "SECTION") {
      inSection = value == section;
      continue;
    }
    if (!inSection) continue;
    if (code == 0 && value == "ENDSEC") break;
    if (code == 0)
      records.push_back({value, {}});
    else if (!records.empty())
      records.back().groups.emplace(code, value);
  }
  if (block.empty()) return records;
  std::vector<Entity> inBlock;
  bool taking = false;
  for (const Entity& e : records) {
    if (e.type == "BLOCK") taking = e.first(2) == block;
    if (e.type == "ENDBLK" && taking) break;
    if (taking) inBlock.push_back(e);
  }
  return inBlock;
}

inline std::vector<Entity> ofType(const std::vector<Entity>& all, const std::string& type) {
  std::vector<Entity> result;
  for (const Entity& e : all)
    if (e.type == type) result.push_back(e);
  return result;
}

}  // namespace dxf_records
