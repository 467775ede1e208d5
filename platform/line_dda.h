// Walks the points of a straight line one step at a time along its longer axis, from the
// start up to but not including the end, calling back for each point.
#pragma once

#include <functional>

void lineDDA(int x1, int y1, int x2, int y2, const std::function<void(int x, int y)>& visit);
