// Every picture of the sample project, at the layout its readers take it
// in (see README.md beside this file for the cells of each).
#pragma once

#include "tools/sample_project/canvas.h"

// Stage sheets (stage_sheets.cpp).
cCanvas DrawBlockSheet();                // bmp\Block.bmp, 256 × 480
cCanvas DrawCharacterSheet(int nSheet);  // bmp\CharacterN.bmp (N = nSheet + 1), 640 × 480
cCanvas DrawShotSheet();                 // bmp\Shot.bmp, 128 × 480
cCanvas DrawItemSheet();                 // bmp\Item.bmp, 512 × 480
cCanvas DrawItemMiniSheet();             // bmp\Item_Mini.bmp, 256 × 240
cCanvas DrawMarkSheet();                 // bmp\Mark.bmp, 256 × 480

// Screens and system sheets (screen_sheets.cpp).
cCanvas DrawPalettePicture();   // bmp\plt\Palette.bmp and Palette2.bmp, 144 × 128
cCanvas DrawDebugSheet();       // bmp\Debug.bmp, 256 × 16
cCanvas DrawLoadingPicture();   // bmp\Loading.bmp, 640 × 480
cCanvas DrawWindowPicture();    // bmp\Window.bmp, 640 × 480
cCanvas DrawStatusWindow();     // bmp\StatusWindow.bmp, 640 × 20
cCanvas DrawTitlePicture();     // bmp\Title.bmp, 640 × 480
cCanvas DrawGameModePicture();  // bmp\GameMode.bmp, 256 × 224
cCanvas DrawAccessorySheet();   // bmp\Accessory.bmp, 128 × 224
cCanvas DrawSymbolSheet();      // bmp\Symbol.bmp, 416 × 16
cCanvas DrawWordSheet();        // bmp\Word.bmp, 320 × 192

// World map and backgrounds (world_sheets.cpp).
cCanvas DrawWorldMapChipSheet();  // bmp\WorldMapChip.bmp, 160 × 480
cCanvas DrawWorldEventSheet();    // bmp\WorldEvent.bmp, 64 × 320
cCanvas DrawWorldBack();          // bmp\WorldBack.bmp, 640 × 480
// The sea of the world map's picture, which the map's background colour
// continues around the picture.
uint8_t WorldSeaColour();
cCanvas DrawSkyBack();            // bmp\back\Sky.bmp, 640 × 480
cCanvas DrawHillsBack();          // bmp\back\Hills.bmp, 640 × 480

// Database pictures and the editor's tool-bar strips (media_sheets.cpp).
cCanvas DrawEffectSheet(int nEffect);  // bmp\effect\: 1 Explosion, 2 Spark; 32 × 32 cells in a row
cCanvas DrawSignPicture();             // bmp\picture\Sign.bmp, 256 × 96
cCanvas DrawGiantSheet();              // bmp\chara_sp\Golem.bmp, 8 frames of 64 × 64 in a row
cCanvas DrawSwordSheet(bool bRight);   // bmp\sword\SlashL.bmp and SlashR.bmp, 128 × 32
// The tool-bar strip of one editor file: images of 16 × 15 side by side.
enum eToolBar { kToolPalette, kToolTestPlay, kToolWorldPalette, kToolPen, kToolPltEdit };
cCanvas DrawToolBar(eToolBar bar);
