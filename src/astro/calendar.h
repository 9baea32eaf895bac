// Calendar arithmetic: the Julian day of a civil date and back, the weekday, and dates some days
// apart. Gregorian calendar from 15 October 1582 (the Meeus method's switch), Julian before it.
//
// Given a date whose day and month lie outside their ranges (day 0 or 32, month 0 or 13), the
// Julian day is that of the neighbouring month or year: 31 January + 1 day is 1 February, month 13
// is January of the next year. This is how the program's clock carries its steps.
//
// Reference: J. Meeus, Astronomical Algorithms (2nd ed., 1998), chapter 7.
#pragma once

namespace skyrond {

struct CalendarDate {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

// Julian day at 0h UT of the date (it ends in .5). Given year, month and day as whole numbers in
// double precision (the clock's single-precision fields convert exactly).
double JulianDay0(double year, double month, double day);
double JulianDay0(const CalendarDate& date);

// The civil date of the Julian day jd0 (which ends in .5; a fraction of a day is dropped).
CalendarDate CalendarDateOf(double jd0);

// 1 = Monday .. 7 = Sunday.
int WeekdayOf(double jd0);

// The date `days` days after (before, when negative) `date`.
CalendarDate DateAfter(const CalendarDate& date, int days);

}  // namespace skyrond
