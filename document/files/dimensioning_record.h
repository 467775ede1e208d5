// The 140-byte record that a dimensioning file keeps for each shape: its kind, the whole
// dimension annotation and the kind's own fields, little-endian at fixed offsets.
#pragma once

#include <cstdint>
#include <memory>

#include "shapes/shape_kind.h"

class TShape;

inline constexpr int dimensioningRecordSize = 140;
using DimensioningRecord = unsigned char[dimensioningRecordSize];

// Little-endian fields of the file.
void putInt16(unsigned char* at, std::int16_t v);
std::int16_t getInt16(const unsigned char* at);
void putDouble(unsigned char* at, double v);
double getDouble(const unsigned char* at);

bool isKnownKind(std::int16_t kind);

// Fills the whole record, unused bytes 0; shape must be of the class that kind names.
void encodeRecord(ShapeKind kind, const TShape& shape, DimensioningRecord& record);
// The kind stored at offset 0.
std::int16_t recordKind(const DimensioningRecord& record);
// Constructs the shape of a known kind and restores its fields
// and annotation; no layout runs.
std::unique_ptr<TShape> decodeRecord(const DimensioningRecord& record);
// The same, but every field the record holds is taken as stored, also those decodeRecord
// derives again (an angle's radius and its two angles): encoding the result gives the
// record back byte for byte.
std::unique_ptr<TShape> decodeRecordAsStored(const DimensioningRecord& record);
