// Integer scaling a * b / c through a 64-bit product, rounded half away from zero.
#pragma once

// Returns -1 when c is 0, as the classic device-context helper did.
int mulDiv(int a, int b, int c);
