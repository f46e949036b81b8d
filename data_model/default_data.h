// A new project's "data\\" folder, made from the templates under "default\\".
#pragma once

// Makes sure the project has its data folder. When it has none, asks the
// user (in a box owned by hOwner) and copies the whole template folder as
// the data folder. 1 when the data folder exists afterwards; 0 when there
// are no templates, the user declines, a file named like the data folder is
// in the way (the user is told), or the copy fails (nothing of it is left).
int CreateDefaultData(void* hOwner);
