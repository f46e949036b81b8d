// The project's files as one: loading them in the order the programs need
// them, and bringing the files of an older version up to this one.
#pragma once

// Loads the common variable names (then exactly kValInfoCount of them), the
// databases, the system data, the common palette, the project options and
// the world map, in this order. 1, or 0 at the first file that fails: its
// message has been shown, and the objects not reached keep their contents.
int LoadProjectFiles();

// After a project of an older version was loaded: writes the system data,
// the database files and the world map again wherever their files are of an
// older version; files of this version are left as they are. 1, or 0 when a
// file that was due could not be written (the old one is then kept).
int UpgradeProject();
