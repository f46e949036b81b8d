// The data sheets the stage map view opens on a placed object
// (EditCellObject): each kind's sheet is built by its own part, which puts
// its opener in place at the editor's start-up. A kind without an opener
// opens nothing.
#pragma once

class cWnd;

// Deletes the kind's sheet the map opened before, if any, and opens a new
// one, modeless, owned by pParent, on the record g_StageEdit names for the
// kind: 1 when it is open.
using MapSheetOpener = int (*)(cWnd* pParent);

// Puts the opener of kind 0 (blocks), 1 (characters) or 2 (items) in place
// (null: none): the one it replaces.
MapSheetOpener SetMapSheetOpener(int nKind, MapSheetOpener pfnOpen);
// Runs the kind's opener: 0 without one.
int OpenMapSheet(int nKind, cWnd* pParent);
