// The stage editor's line tool: a point held in floating point walks toward
// a target cell in small integer-error steps, so that the cells it passes
// make a connected line.
#pragma once

// Moves (px, py) toward the cell (tx, ty) in 10 sub-steps of speed / 10 on
// the major axis, the minor axis following by integer error stepping. True
// as soon as the point's cell (its coordinates truncated toward zero) is
// the target; otherwise false after the 10 sub-steps, the point kept where
// it got to.
bool StepTowardPoint(double& px, double& py, int tx, int ty, double speed);
