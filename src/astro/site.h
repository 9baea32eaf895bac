// An observing site as every computation of the program uses it.
#pragma once

namespace skyrond {

// Made by SiteAt from the site's longitude and latitude in decimal degrees (east and north
// positive), elevation in metres and time zone in hours (local time minus UT, east positive, no
// daylight-saving rule). The constants are single precision, as the program derives them.
struct Site {
  float longitudeHours = 0;  // longitude / 15, east positive
  float sinLatitude = 0;     // of the geodetic latitude
  float cosLatitude = 1;
  float elevation = 0;  // metres above the ellipsoid
  float timeZone = 0;   // hours
};

Site SiteAt(float longitudeDeg, float latitudeDeg, float elevationM, float timeZoneH);

}  // namespace skyrond
