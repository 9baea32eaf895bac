// Spans of time as Julian days (UT): the parts of an interval in which an altitude is at or above a
// level, found to the second by the value API's crossing search (astro/searches.h), and the
// intersections and lengths of such spans.
#pragma once

#include <functional>
#include <vector>

#include "astro/instant.h"

namespace skyrond {

struct TimeSpan {
  double start = 0, end = 0;  // Julian days (UT), start <= end
};

using TimeSpans = std::vector<TimeSpan>;  // in order, none overlapping another

// The parts of from..to in which `altitude` (degrees at an instant) is at or above `levelDeg`
// (`above` true) or below it (`above` false): the crossings sampled every `stepHours` and refined,
// the state at `from` deciding where the list starts. Two crossings closer than the step (a body
// that just grazes the level) may be missed, as in SearchAltitudeCrossings.
TimeSpans SpansOfAltitude(const std::function<float(const Instant&)>& altitude, double from,
                          double to, float levelDeg, bool above, double stepHours);

// The times in both lists.
TimeSpans Intersection(const TimeSpans& a, const TimeSpans& b);

// The hours the spans hold together.
double HoursOf(const TimeSpans& spans);

}  // namespace skyrond
