// What a drawing device reports of itself: its resolution and its printable size in pixels.
#pragma once

struct DeviceMetrics {
  int logPixelsX = 96;
  int logPixelsY = 96;
  int horzRes = 0;  // device pixels
  int vertRes = 0;
};
