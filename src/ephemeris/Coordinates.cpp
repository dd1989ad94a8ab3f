/*
 * Converts sky positions between coordinate systems in single precision. A UTC date gives T, T and
 * the time of day give the Greenwich sidereal time, and that with the place gives the hour angle
 * from which elevation and azimuth follow. The ecliptic conversion needs only T, and GPSLocation
 * stands apart from the rest.
 */
#include "ephemeris/Coordinates.hpp"

#include <cmath>

#include "ephemeris/SinglePrecision.hpp"

namespace nocturo {
namespace {

float truncated(float v) { return static_cast<float>(static_cast<int>(v)); }

}  // namespace

float julianCenturiesOfDate(const CivilTime& utc) {
  const int year = utc.year, month = utc.month, day = utc.day;
  // January and February count as months 13 and 14 of the year before, so the leap day falls at
  // the end. For 1 January 2025, Y = 2024 and M = 13: 739266 + 5 - 20 + 336 = 739587, and jd0 =
  // 2460676.5.
  const int Y = month < 3 ? year - 1 : year;
  const int M = month < 3 ? month + 12 : month;
  const float Yf = static_cast<float>(Y);
  const float jd0 = (static_cast<float>(day) + 1721088.5f) +
                    (((truncated(365.25f * Yf) + truncated(Yf / 400.0f)) - truncated(Yf / 100.0f)) +
                     truncated(30.59f * static_cast<float>(M - 2)));
  return (jd0 - 2451545.0f) / 36525.0f;
}

float greenwichSiderealHours(const CivilTime& utc, float T) {
  const float minute = static_cast<float>(utc.minute);
  const float hour = static_cast<float>(utc.hour);
  const float second = static_cast<float>(utc.second);
  const float ut = (minute / 60.0f + hour) + second / 3600.0f;
  // fmod keeps the sign of its argument, so dates well before 2000 can give negative hours;
  // horizonTerms uses the value only inside sine and cosine, where whole turns drop out.
  return std::fmod(((ut * 1.0027379f + 6.6973743f) + T * 2400.0513f) + T * (T * 2.5862e-05f), 24.0f);
}

namespace {

struct HorizonTerms {
  float sinPhi, cosPhi, sinDelta, cosDelta, sinH, cosH;
  float elevation;  // radians
};

HorizonTerms horizonTerms(float RA, float Dec, float _lon, float _lat, float thetaG) {
  HorizonTerms k;
  // Longitude in hours plus Greenwich time is the local sidereal time. With longitude 135, thetaG
  // 10 and RA 19 the hour angle is 9 + 10 - 19 = 0, a body on the meridian.
  const float H = (((_lon / 15.0f + thetaG) - RA) * 15.0f) * kDegToRad;
  const float phi = _lat * kDegToRad;
  const float delta = Dec * kDegToRad;
  k.sinPhi = std::sin(phi);
  k.cosPhi = std::cos(phi);
  k.sinDelta = std::sin(delta);
  k.cosDelta = std::cos(delta);
  k.sinH = std::sin(H);
  k.cosH = std::cos(H);
  k.elevation = std::asin(k.sinPhi * k.sinDelta + (k.cosPhi * k.cosDelta) * k.cosH);
  return k;
}

}  // namespace

HorizonAngles horizonAtSiderealTime(float RA, float Dec, float _lon, float _lat, float thetaG) {
  const HorizonTerms k = horizonTerms(RA, Dec, _lon, _lat, thetaG);
  const float h = k.elevation;
  float a = std::atan(-(k.cosDelta * k.sinH) / (k.cosPhi * k.sinDelta - (k.sinPhi * k.cosDelta) * k.cosH));
  // atan cannot tell opposite directions apart. q is positive when the body lies on the southern
  // side, and then half a turn is taken off: in the south-east a is -45°, becomes -225°, and ends
  // as 135° after the 360 is added.
  const float q = (std::cos(a) * std::cos(h)) * ((k.sinPhi * k.cosDelta) * k.cosH - k.cosPhi * k.sinDelta);
  if (q > 0) a = a - kPi;
  float azimuth = a * kRadToDeg;
  if (azimuth < 0) azimuth += 360.0f;
  return {h * kRadToDeg, azimuth};
}

float elevationAtSiderealTime(float RA, float Dec, float _lon, float _lat, float thetaG) {
  return horizonTerms(RA, Dec, _lon, _lat, thetaG).elevation * kRadToDeg;
}

HorizonAngles equatorialToHorizon(float RA, float Dec, float _lon, float _lat, const CivilTime& _target_time, float T) {
  return horizonAtSiderealTime(RA, Dec, _lon, _lat, greenwichSiderealHours(_target_time, T));
}

EclipticAngles equatorialToEcliptic(float RA, float Dec, float T) {
  const float T2 = T * T;
  const float arcseconds = ((((T * -46.83677f + 84381.41f) + T2 * -0.0001831f) + std::pow(T, 3.0f) * 0.0020034f) +
                            std::pow(T, 4.0f) * -5.7600005e-07f) +
                           std::pow(T, 5.0f) * -4.34e-08f;
  const float eps = (arcseconds / 3600.0f) * kDegToRad;
  const float alpha = (RA * kDegToRad) * 15.0f;
  const float delta = Dec * kDegToRad;
  const float sinEps = std::sin(eps), cosEps = std::cos(eps);
  const float sinDelta = std::sin(delta), cosDelta = std::cos(delta);
  const float sinAlpha = std::sin(alpha), cosAlpha = std::cos(alpha);
  // atan2 keeps the quadrant, so the longitude needs no correction like the azimuth's.
  const float lambda = std::atan2(sinDelta * sinEps + (cosDelta * sinAlpha) * cosEps, cosDelta * cosAlpha);
  const float beta = std::asin(sinDelta * cosEps - (cosDelta * sinAlpha) * sinEps);
  return {beta * kRadToDeg, lambda * kRadToDeg};
}

Vector3 GPSLocation(float lat, float lon, float radius) {
  const float phi = lat * kDegToRad;
  const float lambda = lon * kDegToRad;
  return {(std::cos(phi) * radius) * std::cos(lambda), std::sin(phi) * radius, (std::cos(phi) * radius) * std::sin(lambda)};
}

}  // namespace nocturo
