// Lines, discs, circles and the small shapes of the observation sheet, all in the canvas's
// penColour and penWidth and under its clip mode.
#pragma once

#include "sheet/canvas.h"

namespace skyrond {

// A line drawn point by point along its longer axis, each point with the pen: thin (one pixel),
// square (a penWidth x penWidth box) or round (a disc of radius round(-penWidth / 2)). A line
// of zero length is one pixel with a square pen.
void SheetLine(Canvas& c, float x1, float y1, float x2, float y2);
// A filled disc: nothing when its centre fails the clip test; rows of half-width
// round(sqrt((r + 1)^2 - dy^2)) - 1, so r = 0 is one pixel, r = 1 a 3 x 3 block and r = 2 rows
// of 3, 5, 5, 5, 3 pixels.
void SheetDisc(Canvas& c, float x, float y, float r);
// A circle outline: thin pens set pixels in two sweeps (one along each axis, so there are no
// gaps near the axes); wider pens stamp discs of radius round(penWidth / 2) around it.
void SheetCircle(Canvas& c, float cx, float cy, float r);
// Four lines (x1,y1)-(x2,y1)-(x2,y2)-(x1,y2)-(x1,y1).
void SheetRectangle(Canvas& c, float x1, float y1, float x2, float y2);
// The degree sign: a ring of four lines with its lower left corner near (x, y).
void SheetRing(Canvas& c, float x, float y);

}  // namespace skyrond
