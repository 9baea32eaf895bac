#include "astro/frames.h"

#include <cmath>

#include "astro/angles.h"

namespace skyrond {
namespace {

// The direction of a unit vector: ra = atan(y / x), plus pi when x < 0 (so -pi/2..3 pi/2).
Equatorial Angles(float x, float y, float z) {
  float ra = std::atan(y / x);
  if (x < 0) ra += kPi;
  return {ra, std::atan(z / std::sqrt(x * x + y * y))};
}

}  // namespace

Horizontal EquatorialToHorizontal(const TimeScales& t, const Site& site, float ra, float dec) {
  return EquatorialToHorizontal(t.precessionToJ2000, t.lst, site.sinLatitude, site.cosLatitude, ra,
                                dec);
}

Horizontal EquatorialToHorizontal(const PrecessionMatrix& toJ2000, float lst, float sinLatitude,
                                  float cosLatitude, float ra, float dec) {
  // The place of date as direction cosines, turned by the sidereal time: cos dec cos H,
  // cos dec sin H and sin dec of H = lst - ra of date, without the angles themselves. Double
  // products, the vector brought back to unit length and cos alt from sin alt keep the azimuth of
  // a place on the meridian at 0 or pi (the arccosine of nearly 1 magnifies rounding).
  const DirectionCosines d = DirectionOfDate(toJ2000, ra, dec);
  const double cosLst = std::cos(lst), sinLst = std::sin(lst);
  const double x = cosLst * d.x + sinLst * d.y, y = sinLst * d.x - cosLst * d.y;
  const double norm = std::sqrt(x * x + y * y + d.z * d.z);
  const double cosDecCosH = x / norm, cosDecSinH = y / norm, sinDec = d.z / norm;
  const double sinAlt = sinDec * sinLatitude + cosDecCosH * cosLatitude;
  // Never 0: at the zenith the azimuth is arbitrary but a number.
  const double cosAlt = std::sqrt(std::fmax(1e-18, 1 - sinAlt * sinAlt));
  const float alt = ArcSin(static_cast<float>(sinAlt));
  float az = ArcCos(static_cast<float>((cosDecCosH * sinLatitude - sinDec * cosLatitude) / cosAlt));
  // East of the meridian the azimuth lies beyond pi.
  if (cosDecSinH < 0 && std::sin(az) * cosAlt >= 0) az = -az;
  if (az < 0) az += 2 * kPi;
  return {alt, az};
}

HorizonRotation HorizonRotationAt(const PrecessionMatrix& toJ2000, float lst, float sinLatitude,
                                  float cosLatitude) {
  // The place of date d = transpose(toJ2000) u, then the hour-angle frame as
  // EquatorialToHorizontal turns it (cos dec cos H, cos dec sin H, sin dec), then the horizon.
  const double cosLst = std::cos(lst), sinLst = std::sin(lst);
  const double hourAngle[3][3] = {{cosLst, sinLst, 0}, {sinLst, -cosLst, 0}, {0, 0, 1}};
  const double horizon[3][3] = {
      {sinLatitude, 0, -cosLatitude}, {0, 1, 0}, {cosLatitude, 0, sinLatitude}};
  double toHourAngle[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      toHourAngle[i][j] = 0;
      for (int k = 0; k < 3; ++k) toHourAngle[i][j] += hourAngle[i][k] * toJ2000[j][k];
    }
  }
  HorizonRotation r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) r.rows[i][j] += horizon[i][k] * toHourAngle[k][j];
    }
  }
  r.lst = lst;
  r.sinLatitude = sinLatitude;
  r.cosLatitude = cosLatitude;
  r.precessionToJ2000 = toJ2000;
  r.made = true;
  return r;
}

std::array<double, 3> Turn(const HorizonRotation& rotation, const SkyDirection& place) {
  std::array<double, 3> turned{};
  for (int i = 0; i < 3; ++i) {
    const std::array<double, 3>& row = rotation.rows[i];
    turned[i] = row[0] * place.x + row[1] * place.y + row[2] * place.z;
  }
  return turned;
}

Equatorial HorizontalToEquatorial(const TimeScales& t, const Site& site, float alt, float az) {
  return HorizontalToEquatorial(t.precessionToJ2000, t.lst, site.sinLatitude, site.cosLatitude, alt,
                                az);
}

Equatorial HorizontalToEquatorial(const PrecessionMatrix& toJ2000, float lst, float sinLatitude,
                                  float cosLatitude, float alt, float az) {
  float dec = ArcSin(std::sin(alt) * sinLatitude - std::cos(alt) * cosLatitude * std::cos(az));
  float H = ArcCos((std::sin(alt) * cosLatitude + std::cos(alt) * sinLatitude * std::cos(az)) /
                   std::cos(dec));
  if (std::cos(dec) * std::sin(H) >= 0 && std::sin(az) * std::cos(alt) < 0) H = -H;
  // The place of date lst - H, referred to J2000.0.
  const Equatorial j2000 = PrecessToJ2000(toJ2000, lst - H, dec);
  float ra = j2000.ra;
  if (ra < 0) ra += 2 * kPi;
  if (ra > 2 * kPi) ra -= 2 * kPi;
  return {ra, j2000.dec};
}

Ecliptic EquatorialToEcliptic(float e, float ra, float dec) {
  float beta = ArcSin(std::cos(e) * std::sin(dec) - std::sin(e) * std::cos(dec) * std::sin(ra));
  float lambda = ArcSin((std::sin(e) * std::sin(dec) + std::cos(e) * std::cos(dec) * std::sin(ra)) /
                        std::cos(beta));
  // Quadrant: the arcsine alone cannot tell lambda from pi - lambda.
  if (std::fabs(std::cos(beta) * std::cos(lambda) - std::cos(ra) * std::cos(dec)) > 0.001f) {
    lambda = kPi - lambda;
  }
  if (lambda > 2 * kPi) lambda -= 2 * kPi;
  if (lambda < 0) lambda += 2 * kPi;
  return {lambda, beta};
}

Equatorial EclipticToEquatorial(float e, float lambda, float beta) {
  float dec =
      ArcSin(std::cos(e) * std::sin(beta) + std::sin(lambda) * std::cos(beta) * std::sin(e));
  float ra =
      ArcSin((-std::sin(beta) * std::sin(e) + std::sin(lambda) * std::cos(beta) * std::cos(e)) /
             std::cos(dec));
  if ((std::cos(lambda) * std::cos(beta)) / (std::cos(ra) * std::cos(dec)) < 0) ra = kPi - ra;
  if (ra < 0) ra += 2 * kPi;
  if (ra >= 2 * kPi) ra -= 2 * kPi;
  return {ra, dec};
}

Equatorial PrecessToJ2000(const PrecessionMatrix& r, float ra, float dec) {
  const float u = std::cos(ra) * std::cos(dec), v = std::sin(ra) * std::cos(dec);
  const float w = std::sin(dec);
  return Angles(r[0][0] * u + r[0][1] * v + r[0][2] * w, r[1][0] * u + r[1][1] * v + r[1][2] * w,
                r[2][0] * u + r[2][1] * v + r[2][2] * w);
}

DirectionCosines DirectionOfDate(const PrecessionMatrix& r, float ra, float dec) {
  // The inverse rotation is the transpose.
  const double u = std::cos(ra) * std::cos(dec), v = std::sin(ra) * std::cos(dec);
  const double w = std::sin(dec);
  return {r[0][0] * u + r[1][0] * v + r[2][0] * w, r[0][1] * u + r[1][1] * v + r[2][1] * w,
          r[0][2] * u + r[1][2] * v + r[2][2] * w};
}

Equatorial PrecessToDate(const PrecessionMatrix& r, float ra, float dec) {
  const DirectionCosines d = DirectionOfDate(r, ra, dec);
  return Angles(static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z));
}

Equatorial Topocentric(float lst, const Site& site, float ra, float dec, float parallax) {
  // Geocentric distance components of the site, Earth radii: 0.006694 = e^2 of the ellipsoid,
  // 0.993306 = 1 - e^2, 1.568e-07 = one metre over the equatorial radius.
  const float c = 1 / std::sqrt(1 - 0.006694f * site.sinLatitude * site.sinLatitude);
  const float k = 0.0000001568f * site.elevation;
  const float rc = site.cosLatitude * (k + c);
  const float rs = site.sinLatitude * ((k + c) * 0.993306f);
  const float d = 0.5f / std::tan(parallax / 2);  // distance of the body, Earth radii
  const float x = std::cos(dec) * d * std::cos(lst - ra) - rc;
  const float y = std::cos(dec) * d * std::sin(lst - ra);
  const float z = std::sin(dec) * d - rs;
  float hourAngle = std::atan(y / x);
  if (x < 0) hourAngle += kPi;
  return {lst - hourAngle, std::atan(z / std::sqrt(x * x + y * y))};
}

}  // namespace skyrond
