// The Direct3D scene: opened by the first draw of a frame, closed by the
// present and by the dialog mode. In DirectDraw mode there is no device and
// nothing happens.
#pragma once

// 1 when a scene is open afterwards; 0 on failure ("BeginScene Err %x" in
// the report) or without a device.
int D3DBeginScene();
// Ends an open scene.
void D3DEndScene();
