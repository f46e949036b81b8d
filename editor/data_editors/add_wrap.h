// Stepping through numbered entries that wrap around at both ends.
#pragma once

// nValue + nStep, wrapped into nMin..nMax: below nMin gives nMax, above
// nMax gives nMin.
int AddWrap(int nValue, int nStep, int nMin, int nMax);
