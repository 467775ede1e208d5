// Canvas services for document tests: records repaint requests and line-up questions and
// hands out one recording surface, counting how often it is taken and given back.
#pragma once

#include <cstdint>

#include "document/canvas_services.h"
#include "platform/recording_surface.h"

class FakeCanvasServices : public CanvasServices {
 public:
  RecordingSurface surface;
  int repaints = 0;
  int surfacesTaken = 0;
  int surfacesReleased = 0;
  // The surface handed back last; a release of anything but `surface` is a fault.
  DrawingSurface* lastReleased = nullptr;

  // What askLineUp answers, and what it was asked.
  std::int16_t lineUpAnswer = 3;
  int lineUpQuestions = 0;
  std::int16_t askedPixelX = 0;
  std::int16_t askedPixelY = 0;

  // Surfaces taken and not yet released.
  int surfacesHeld() const { return surfacesTaken - surfacesReleased; }

  DrawingSurface* getCanvasSurface() override {
    ++surfacesTaken;
    return &surface;
  }
  void releaseCanvasSurface(DrawingSurface* released) override {
    ++surfacesReleased;
    lastReleased = released;
  }
  void requestRepaint() override { ++repaints; }
  std::int16_t askLineUp(std::int16_t pixelX, std::int16_t pixelY) override {
    ++lineUpQuestions;
    askedPixelX = pixelX;
    askedPixelY = pixelY;
    return lineUpAnswer;
  }
};
