// The group-code writer of DXF output that collects the file's text in memory, so the
// finished bytes can be written to disk in one safe step.
#pragma once

#include <dl_writer_ascii.h>

#include <string>

class DxfStringWriter : public DL_WriterA {
 public:
  // The base class opens no file: the empty name never opens, and every write comes here.
  DxfStringWriter() : DL_WriterA("", DL_Codes::AC1015) {}

  void dxfReal(int gc, double value) const override;
  void dxfInt(int gc, int value) const override;
  void dxfHex(int gc, int value) const override;
  void dxfString(int gc, const char* value) const override;
  void dxfString(int gc, const std::string& value) const override;

  // The library's dimension writers have no field for the block that draws the dimension
  // and put the text's rotation where the measurement belongs; the block name (group 2)
  // and the rotation in degrees (group 53) go out right after the next dimension's
  // subclass marker.
  void prepareNextDimension(const std::string& block, double textRotation) {
    pendingBlock_ = block;
    pendingRotation_ = textRotation;
  }

  const std::string& text() const { return text_; }

 private:
  void pair(int gc, const std::string& value) const;

  mutable std::string text_;
  mutable std::string pendingBlock_;
  mutable double pendingRotation_ = 0.0;
};
