// The template new stages start from: "data\\lumd\\Default.lumd_NNN".
#pragma once

// When the project has no default stage, copies the newest template of
// "default\\lumd\\" beside its stages under the same name; an existing file
// is never replaced. 1 when the project has one afterwards.
int CopyDefaultStage();
