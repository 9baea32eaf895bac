/*
 * Turns an altitude's crossings of a level into ordered time spans, and intersects and totals such
 * lists. The state at the start decides whether the first crossing opens or closes a span.
 */
#include "showers/time_spans.h"

#include <algorithm>

#include "astro/searches.h"

namespace skyrond {

TimeSpans SpansOfAltitude(const std::function<float(const Instant&)>& altitude, double from,
                          double to, float levelDeg, bool above, double stepHours) {
  TimeSpans spans;
  if (to <= from) return spans;
  bool inside = (altitude(InstantAt(from)) >= levelDeg) == above;
  double start = from;
  for (const AltitudeCrossing& crossing :
       SearchAltitudeCrossings(altitude, InstantAt(from), InstantAt(to), levelDeg, stepHours)) {
    const double at = std::clamp(JulianDayOf(crossing.at), from, to);
    // A crossing that agrees with the present state, such as one found right at the start of the
    // interval, changes nothing.
    if (crossing.rising == above && !inside) {
      start = at;
      inside = true;
    } else if (crossing.rising != above && inside) {
      if (at > start) spans.push_back({start, at});
      inside = false;
    }
  }
  if (inside && to > start) spans.push_back({start, to});
  return spans;
}

TimeSpans Intersection(const TimeSpans& a, const TimeSpans& b) {
  TimeSpans both;
  std::size_t i = 0, k = 0;
  // The span that ends first can meet nothing later in the other list, so its list moves on; this
  // relies on both being in order.
  while (i < a.size() && k < b.size()) {
    const double start = std::max(a[i].start, b[k].start);
    const double end = std::min(a[i].end, b[k].end);
    if (end > start) both.push_back({start, end});
    (a[i].end < b[k].end ? i : k) += 1;
  }
  return both;
}

double HoursOf(const TimeSpans& spans) {
  double hours = 0;
  for (const TimeSpan& span : spans) hours += 24 * (span.end - span.start);
  return hours;
}

}  // namespace skyrond
