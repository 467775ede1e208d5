// Canvas services for document tests: records repaint requests and hands out one recording
// surface, counting how often it is taken and given back; its line-up question records
// what it was asked.
#pragma once

#include <cstdint>

#include "document/canvas_services.h"
#include "document/drawing.h"
#include "platform/recording_surface.h"

class FakeCanvasServices : public CanvasServices {
 public:
  RecordingSurface surface;
  int repaints = 0;
  int surfacesTaken = 0;
  int surfacesReleased = 0;
  // The surface handed back last; a release of anything but `surface` is a fault.
  DrawingSurface* lastReleased = nullptr;

  // What the line-up question answers, and what it was asked.
  std::int16_t lineUpAnswer = 3;
  int lineUpQuestions = 0;
  std::int16_t askedPixelX = 0;
  std::int16_t askedPixelY = 0;

  // Surfaces taken and not yet released.
  int surfacesHeld() const { return surfacesTaken - surfacesReleased; }

  void requestRepaint() override { ++repaints; }
  // The question a tool would pass to applyLineUp, answered here.
  LineUpQuestion lineUpQuestion() {
    return [this](Point pixels) {
      ++lineUpQuestions;
      askedPixelX = pixels.x;
      askedPixelY = pixels.y;
      return lineUpAnswer;
    };
  }

 private:
  DrawingSurface* getCanvasSurface() override {
    ++surfacesTaken;
    return &surface;
  }
  void releaseCanvasSurface(DrawingSurface* released) override {
    ++surfacesReleased;
    lastReleased = released;
  }
};
