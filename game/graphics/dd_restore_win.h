// Bringing the display back after a loss, in place: the scenes keep their
// DDSURFACEDATA records. Pictures with a file are reloaded; empty surfaces
// are re-made and marked bLost so their owners draw them again.
#pragma once

// Direct3D: resets the lost device and re-makes every surface of
// g_RestoreList. Runs on the main thread while the drawing thread waits.
// 1 restored (or DirectDraw mode), 0 the device cannot be reset now.
int DDRestoreSurface();
// DirectDraw: the primary, the back buffer and the off-screen table, the
// 8-bit palette and the fonts. Runs on the drawing thread; always true.
bool DDRestore();

#ifdef QV_TEST_HOOKS
// Set only by the tests: TestCooperativeLevel's D3D_OK counts as
// resettable, so the restore can run on a device that was never lost.
extern bool g_bRestoreTestResettable;
#endif
