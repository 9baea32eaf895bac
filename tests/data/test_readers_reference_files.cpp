// The reference files of the data folder: the fixture folder reads into the expected tables, and
// damaged files stop with an error naming the file and the place.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "core/data_error.h"
#include "data/image_table.h"
#include "data/memory_image.h"
#include "data/reference_files.h"
#include "scratch_files.h"

namespace skyrond {
namespace {

using testing::ErrorOf;
using testing::FixtureSkd;
using testing::ReadBytes;
using testing::ScratchFolder;

// Single precision matters here: the Milky Way tests compare with EXPECT_EQ, so the sum on the
// expected side has to round as a float. With a double constant, those expected values would carry
// digits that a float field can't match.
constexpr float kPi = 3.1415926536f;

// Both strips are addressed as At(x, y), with the cells side by side in one long row. The glyph
// strip is 176 = 22 * 8 pixels wide, the icon strip 364 = 14 * 26.
TEST(ReferenceFiles, ImageStripsDecodeTheirTables) {
  const ImageBlock glyphs = ReadGlyphStrip(FixtureSkd("mtgra.dat"));
  EXPECT_EQ(glyphs.width, 176);
  EXPECT_EQ(glyphs.height, 13);
  EXPECT_EQ(glyphs.At(0, 0), 13);
  EXPECT_EQ(glyphs.At(1, 1), 0);
  // With cells 8 pixels wide, x = 8 * 1 + 3 = 11 is column 3 of the second cell. The dot in row 1
  // and the empty pixel below it together catch a strip that is shifted by a row or a column.
  EXPECT_EQ(glyphs.At(8 * 1 + 3, 1), 13);  // glyph 2 has one dot
  EXPECT_EQ(glyphs.At(8 * 1 + 3, 2), 0);

  const ImageBlock icons = ReadIconStrip(FixtureSkd("ikn.obr"));
  EXPECT_EQ(icons.width, 14 * 26);
  EXPECT_EQ(icons.height, 22);
  // Icon k starts at x = 26 * (k - 1) and is marked with its own number, so a swapped or shifted
  // icon shows up at once. The probe runs from x = 5 for icon 1 to x = 343 for icon 14.
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(icons.At(26 * (k - 1) + 5, 5), k) << "icon " << k;
  EXPECT_EQ(icons.At(0, 0), 15);
}

// There are two separate refusals: one for a file whose announced size is more than the reader's
// table can hold, the other for an image whose own header asks for more pixel data than follows
// it.
TEST(ReferenceFiles, ImageStripsLargerThanTheirTablesAreRefused) {
  const ScratchFolder folder;
  // The pixels may all be zero, since only the encoded size counts. At half a byte a pixel, 22
  // rows of 200 bytes and 4 bytes of header make 4404, just over the limit of 4402.
  const std::vector<std::uint8_t> table =
      EncodeImageTable(ImageBlock{400, 22, std::vector<std::uint8_t>(400 * 22)});
  WriteMemoryImage(folder.Path("ikn.obr"), table);
  EXPECT_EQ(ErrorOf([&] { ReadIconStrip(folder.Path("ikn.obr")); }),
            folder.Path("ikn.obr") + ": the header announces " + std::to_string(table.size()) +
                " data bytes, the table holds only 4402");
  // A header that promises more rows than the image holds.
  std::vector<std::uint8_t> glyphs =
      EncodeImageTable(ImageBlock{8, 2, std::vector<std::uint8_t>(16)});
  // Byte 2 of the table holds the row count. Each row of 8 pixels takes 4 bytes after a 4-byte
  // header, so 2 rows fill 12 bytes, while the 3 rows now announced need 4 + 3 * 4 = 16.
  glyphs[2] = 3;
  WriteMemoryImage(folder.Path("mtgra.dat"), glyphs);
  EXPECT_EQ(
      ErrorOf([&] { ReadGlyphStrip(folder.Path("mtgra.dat")); }),
      folder.Path("mtgra.dat") + ": the image table of 8 x 3 pixels needs 16 bytes, there are 12");
}

// A count stands at area + 31 * n, with the area running from 0 to 30. For area 7 and n = 12 that
// is index 379, where the fixture holds 500 + 60 + 7 = 567. Exchanging the two factors would land
// on a different value.
TEST(ReferenceFiles, LmStarCountsIndexAreaFastest) {
  const LmStarCounts counts = ReadLmStarCounts(FixtureSkd("ntri.dat"));
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[7 + 31 * 12], 500 + 5 * 12 + 7);
  EXPECT_EQ(counts[30 + 31 * 40], 500 + 5 * 40 + 30);
}

TEST(ReferenceFiles, AShortLmStarCountImageLeavesTheRestZero) {
  const ScratchFolder folder;
  // The counts are signed 16-bit numbers with the low byte first: 0x012C is 300 and 0xFFFE is -2.
  // The fifth byte has no partner, so its high byte counts as zero and the value is 7.
  WriteMemoryImage(folder.Path("ntri.dat"), {0x2C, 0x01, 0xFE, 0xFF, 0x07});
  const LmStarCounts counts = ReadLmStarCounts(folder.Path("ntri.dat"));
  EXPECT_EQ(counts[0], 300);
  EXPECT_EQ(counts[1], -2);
  EXPECT_EQ(counts[2], 7);
  EXPECT_EQ(counts[3], 0);
}

// Record k fills the 20 bytes from offset 20 * (k - 1), so the 102 records take 2040 bytes. Entry
// 0 of the result belongs to no record and stays empty, which keeps the index equal to the record
// number.
TEST(ReferenceFiles, FontGlyphsAreTwentyCharacterRecords) {
  const auto glyphs = ReadFontGlyphs(FixtureSkd("pism.dat"));
  EXPECT_EQ(glyphs[0], "");
  EXPECT_EQ(glyphs[1], "u4r2d4bl2           ");
  EXPECT_EQ(glyphs[102], "u4r3d4bl3           ");
  // A short last record is padded with zero bytes.
  const ScratchFolder folder;
  // Record 102 starts at offset 2020, so a file of 2030 bytes keeps 10 of its bytes: the nine
  // drawing characters and one blank. The ten bytes that are lost must come back as blanks, which
  // makes 11 blanks in the expected text.
  const std::string path =
      folder.Write("pism.dat", ReadBytes(FixtureSkd("pism.dat")).substr(0, 2030));
  EXPECT_EQ(ReadFontGlyphs(path)[102], "u4r3d4bl3" + std::string(11, ' '));
  // Cut at 2020 bytes, the file ends exactly after record 101. A record without a single byte is
  // an error, whereas one that has at least begun is padded.
  const std::string shortPath =
      folder.Write("pism.dat", ReadBytes(FixtureSkd("pism.dat")).substr(0, 2020));
  EXPECT_EQ(ErrorOf([&] { ReadFontGlyphs(shortPath); }),
            shortPath + ": record 102 of 102: the file ends early");
}

// Row 0 has no counterpart in the file and stays zero, so that a row number is an area number.
// Each row is four corners as coordinate pairs, which gives 30 * 8 = 240 items.
TEST(ReferenceFiles, LmAreaCornersFillRowsOneToThirty) {
  const LmAreaCorners corners = ReadLmAreaCorners(FixtureSkd("mttri.dat"));
  EXPECT_EQ(corners[0], (std::array<float, 8>{}));
  EXPECT_FLOAT_EQ(corners[1][0], 0.2f);
  EXPECT_FLOAT_EQ(corners[1][1], -0.56f);
  // A triangle still fills all four corners: its fourth repeats the third, so the first coordinate
  // at index 6 equals the one at index 4.
  EXPECT_EQ(corners[1][6], corners[1][4]);  // area 1 is a triangle
  // For area 30 the expected value is -0.6 + 1.2 + 0.1 = 0.7. This is the last item of the file,
  // so a reader that slips by one item anywhere before it fails here.
  EXPECT_FLOAT_EQ(corners[30][7], -0.6f + 0.04f * 30 + 0.1f);
}

TEST(ReferenceFiles, BoundaryRecordsStoreFixedCoordinateFirst) {
  // Entries count from 1, like the records they come from.
  const auto segments = ReadBoundarySegments(FixtureSkd("hranice.dat"));
  EXPECT_FLOAT_EQ(segments[1].a, -0.45f);  // file order: first, last, fixed
  EXPECT_FLOAT_EQ(segments[1].b, 0.3f);
  EXPECT_FLOAT_EQ(segments[1].c, 0.5f);
  // Entry 760 is as the file holds it; start-up replaces it.
  EXPECT_EQ(segments[760].a, 0.0f);
  // 0, 1 and 0.5 are exact in binary, so plain equality is enough here. The decimals of entry 1
  // are compared with the few units of rounding that EXPECT_FLOAT_EQ allows.
  EXPECT_EQ(segments[760].b, 1.0f);
  EXPECT_EQ(segments[760].c, 0.5f);
}

// The file holds whole numbers, four to a segment, and the reader scales them. The first and the
// last of the 564 segments are checked, so a lost or doubled item between them shows.
TEST(ReferenceFiles, FigureSegmentsAreDividedBy10000) {
  const auto segments = ReadFigureSegments(FixtureSkd("suhv.dat"));
  EXPECT_FLOAT_EQ(segments[1].ra1, 0.0097f);
  // The stored number is 53 - 15000 = -14947, which becomes -1.4947.
  EXPECT_FLOAT_EQ(segments[1].dec1, (53 - 15000) / 10000.0f);
  EXPECT_FLOAT_EQ(segments[1].ra2, 0.0217f);
  // 564 * 53 = 29892 stays below 30000, so the stored number is 29892 - 15000 + 60 = 14952 and the
  // result 1.4952. Both sides are one division of a whole number by 10000.0f, hence the exact
  // comparison.
  EXPECT_EQ(segments[564].dec2, ((564 * 53) % 30000 - 15000 + 60) / 10000.0f);
}

// The current site is an index from 0, so the value 1 means sites[1], the second site in the file.
// The values picked cover a quoted name with a comma in it, a number without a leading zero and
// negative numbers.
TEST(ReferenceFiles, SiteListHoldsTheCurrentSiteAndFiveSites) {
  const SiteList list = ReadSiteList(FixtureSkd("miesta.dat"));
  EXPECT_EQ(list.currentSite, 1);
  EXPECT_EQ(list.sites[1].name, "Hill, north side");
  EXPECT_EQ(list.sites[1].zoneAbbreviation, "CET");
  EXPECT_EQ(list.sites[2].elevation, 0.5f);
  EXPECT_EQ(list.sites[2].longitude, -15.3f);
  EXPECT_EQ(list.sites[3].timeZone, -4);
  EXPECT_EQ(list.sites[4].name, "East plain");
  EXPECT_EQ(list.sites[4].zoneAbbreviation, "AEST");
}

// Compares every field for exact equality, floats included: the same decimal text has to give the
// same float however the items are laid out. The index i in each message tells which site differs.
void ExpectSameSites(const SiteList& a, const SiteList& b) {
  EXPECT_EQ(a.currentSite, b.currentSite);
  for (std::size_t i = 0; i < a.sites.size(); ++i) {
    EXPECT_EQ(a.sites[i].name, b.sites[i].name) << i;
    EXPECT_EQ(a.sites[i].elevation, b.sites[i].elevation) << i;
    EXPECT_EQ(a.sites[i].longitude, b.sites[i].longitude) << i;
    EXPECT_EQ(a.sites[i].latitude, b.sites[i].latitude) << i;
    EXPECT_EQ(a.sites[i].timeZone, b.sites[i].timeZone) << i;
    EXPECT_EQ(a.sites[i].zoneAbbreviation, b.sites[i].zoneAbbreviation) << i;
  }
}

TEST(ReferenceFiles, SiteListReadsTheSameWithOneSiteOrOneItemALine) {
  const ScratchFolder folder;
  // Every item stands on its own line, so a line end has to separate items just as a comma does.
  const char* oneItemALine =
      "1\r\n\"Fixture Meadow\"\r\n46\r\n0\r\n51.284\r\n0\r\n\"UT\"\r\n"
      "\"Hill, north side\"\r\n531\r\n17.1625\r\n48.2222\r\n1\r\n\"CET\"\r\n"
      "\"Coast\"\r\n.5\r\n-15.3\r\n28.0745\r\n0\r\n\"WET\"\r\n"
      "\"Southern field\"\r\n1200\r\n-70.4412\r\n-30.101\r\n-4\r\n\"CLT\"\r\n"
      "\"East plain\"\r\n320\r\n140.05\r\n-35.15\r\n10\r\n\"AEST\"\r\n";
  // This layout mixes what the format allows: blanks before the first number, blanks around a
  // comma, numbers parted by blanks alone, unquoted abbreviations ended by a line end, bare LF,
  // and no line end after the last item.
  const char* blanksAndLf =
      "  1\n\"Fixture Meadow\" , 46 0 51.284 0 , UT\n\"Hill, north side\",531 17.1625 48.2222 1,"
      "CET\n\"Coast\",.5 -15.3 28.0745 0,\"WET\"\n\"Southern field\",1200 -70.4412 -30.101 -4,"
      "\"CLT\"\n\"East plain\",320 140.05 -35.15 10,\"AEST\"";
  const SiteList expected = ReadSiteList(FixtureSkd("miesta.dat"));
  ExpectSameSites(ReadSiteList(folder.Write("a.dat", oneItemALine)), expected);
  ExpectSameSites(ReadSiteList(folder.Write("b.dat", blanksAndLf)), expected);
}

TEST(ReferenceFiles, AnUnquotedNameWithACommaShiftsTheItems) {
  const ScratchFolder folder;
  // substr(3) drops the fixture's first line, the digit with its CR LF, and the new text supplies
  // that line again along with an extra site. Item 1 is then 0, item 2 is "Hill" and item 3 is
  // "north", where a number is due.
  const std::string path =
      folder.Write("miesta.dat", "0\r\nHill, north,531,17.1625,48.2222,1,\"CET\"\r\n" +
                                     ReadBytes(FixtureSkd("miesta.dat")).substr(3));
  // The name ends at the comma, and " north" stands where the elevation belongs.
  EXPECT_EQ(ErrorOf([&] { ReadSiteList(path); }),
            path + ": item 3 of 31: \"north\" is not a number");
}

TEST(ReferenceFiles, TheCurrentSiteMustNameOneOfTheFiveSites) {
  const ScratchFolder folder;
  // Only the leading digit is taken off, so the line end after it stays. Each text in the cases
  // can then be put in front of the rest as the new first item.
  const std::string rest = ReadBytes(FixtureSkd("miesta.dat")).substr(1);
  const struct {
    const char* current;
    const char* error;
  } cases[] = {
      {"5", "the current site is 5, not one of 0..4"},
      {"-1", "the current site is -1, not one of 0..4"},
      {"2.6", "the current site is 2.6, not one of 0..4"},
      {"x5", "\"x5\" is not a number"},
  };
  // The whole list is 1 + 5 * 6 = 31 items, and the fault is always reported at item 1. A fraction
  // such as 2.6 is refused, not rounded to a site nobody chose.
  for (const auto& c : cases) {
    const std::string path = folder.Write("miesta.dat", c.current + rest);
    EXPECT_EQ(ErrorOf([&] { ReadSiteList(path); }), path + ": item 1 of 31: " + c.error);
  }
  // What counts is the value, not the spelling: 4.0 is a whole number within 0..4 and is accepted.
  EXPECT_EQ(ReadSiteList(folder.Write("miesta.dat", "4.0" + rest)).currentSite, 4);
}

// The file gives each zone its first record and its star count plus 1, and the reader takes the 1
// off. Zone 92 starts at record 2 and has 2 stars, so it covers records 2 and 3.
TEST(ReferenceFiles, StarZoneIndexStoresCountsWithoutThePlusOne) {
  const auto zones = ReadStarZoneIndex(FixtureSkd("ki.dat"));
  EXPECT_EQ(zones[1].firstRecord, 1);  // "1, 1": an empty zone
  EXPECT_EQ(zones[1].recordCount, 0);
  EXPECT_EQ(zones[73].firstRecord, 1);
  EXPECT_EQ(zones[73].recordCount, 1);
  EXPECT_EQ(zones[92].firstRecord, 2);
  EXPECT_EQ(zones[92].recordCount, 2);
  // An empty zone may point just past the last record: the fixture's catalogue has three records,
  // and this zone starts at 4 with no stars.
  EXPECT_EQ(zones[162].firstRecord, 4);
  EXPECT_EQ(zones[162].recordCount, 0);
}

TEST(ReferenceFiles, StarZoneIndexRefusesImpossibleZones) {
  const ScratchFolder folder;
  const std::string lines = ReadBytes(FixtureSkd("ki.dat"));
  // The first line is zone 1, which each case replaces. The other 161 zones stay valid, so an
  // error can only come from the line under test.
  const std::string rest = lines.substr(lines.find('\n') + 1);
  struct Case {
    const char* firstLine;
    const char* problem;  // "" when valid
  };
  // First record 0 passes while the zone is empty, as in "0, 1", but not with stars: "0, 3" means
  // 3 - 1 = 2 of them. A stored count of 0 would mean -1 stars, so it is refused as well.
  const Case cases[] = {
      {"0, 1\r\n", ""},
      {"0, 3\r\n", ": item 1 of 324: zone 1 has stars but its first record is 0"},
      {"5, 0\r\n", ": item 2 of 324: the record count plus 1 is 0, not one of 1..41297762"},
      {"-2, 1\r\n", ": item 1 of 324: the first record is -2, not one of 0..41297762"},
  };
  for (const Case& c : cases) {
    const std::string path = folder.Write("ki.dat", c.firstLine + rest);
    const std::string error = ErrorOf([&] { ReadStarZoneIndex(path); });
    // ErrorOf gives an empty text when nothing is thrown, so a valid case expects "" without the
    // path in front.
    EXPECT_EQ(error, *c.problem ? path + c.problem : "") << c.firstLine;
  }
  // Cuts the file just before its last line, zone 162. The 161 zones left are 322 items, so the
  // first one missing is item 323.
  const std::string shortPath = folder.Write("ki.dat", lines.substr(0, lines.rfind("4, 1")));
  EXPECT_EQ(ErrorOf([&] { ReadStarZoneIndex(shortPath); }),
            shortPath + ": item 323 of 324: the file ends early");
}

TEST(ReferenceFiles, TheStarCatalogueIsReadWholeInRecordOrder) {
  const auto zones = ReadStarZoneIndex(FixtureSkd("ki.dat"));
  // Records are numbered from 1 but the vector from 0, so stars[1] is record 2. The angles come
  // out in radians, and the magnitude is compared as stored.
  const std::vector<StarRecord> stars = ReadStarCatalogue(FixtureSkd("katalog.dat"), zones);
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_EQ(stars[0].magnitude, 1.5f);
  EXPECT_FLOAT_EQ(stars[1].ra, 25 * kPi / 180);
  EXPECT_FLOAT_EQ(stars[1].dec, 10 * kPi / 180);
  EXPECT_EQ(stars[1].magnitude, 2.0f);
  // Only the path outlives this statement, not the folder object. Nothing was ever written there,
  // so the reader has to report a missing file.
  const std::string missing = ScratchFolder().Path("katalog.dat");
  EXPECT_EQ(ErrorOf([&] { ReadStarCatalogue(missing, zones); }), missing + ": the file is missing");
}

// A catalogue of many reads' worth of records, its last record cut short: every record in its
// order, values and errors numbered across the reads, the short record padded with zeros.
TEST(ReferenceFiles, ALargeStarCatalogueIsReadInOrderAndItsShortLastRecordPadded) {
  // Large enough to pass several reads, with values that depend on k so that a record out of place
  // can be told from its neighbours.
  constexpr int kRecords = 3000;
  std::string bytes;
  for (int k = 1; k <= kRecords; ++k) {
    // The three floats fill the first 12 of the 52 bytes: right ascension, declination, magnitude.
    // The magnitude grows from 0.001 to 2.999 over zone 1, which keeps the order from bright to
    // faint that the reader demands.
    const float values[3] = {static_cast<float>(k) / kRecords, 0.5f, static_cast<float>(k) / 1000};
    std::string record(52, ' ');
    record.replace(0, 12, reinterpret_cast<const char*>(values), 12);
    bytes += record;
  }
  // 52 - 45 = 7 bytes remain of the last record. The fourth byte of the declination 0.5 is its
  // only nonzero one in little-endian order, so losing it and padding with zero gives exactly 0.
  bytes.resize(bytes.size() - 45);  // record 3000 keeps its right ascension and 3 bytes more
  std::array<StarZone, kStarZoneCount + 1> zones{};
  // Zone 1 covers records 1 to 2999 and leaves out the shortened one. Its padded magnitude 0 would
  // be brighter than the 2.999 before it and would break the zone's order.
  zones[1] = {1, kRecords - 1};
  const ScratchFolder folder;
  const std::string path = folder.Write("katalog.dat", bytes);
  const std::vector<StarRecord> stars = ReadStarCatalogue(path, zones);
  ASSERT_EQ(stars.size(), static_cast<std::size_t>(kRecords));
  // The pairs 1248/1249 and 2496/2497 lie on either side of multiples of 1248 records. A record
  // dropped or read twice at such a seam would shift all the values after it.
  for (int k : {1, 1248, 1249, 2496, 2497, kRecords - 1}) {
    EXPECT_FLOAT_EQ(stars[k - 1].ra, static_cast<float>(k) / kRecords) << k;
    EXPECT_FLOAT_EQ(stars[k - 1].magnitude, static_cast<float>(k) / 1000) << k;
  }
  EXPECT_FLOAT_EQ(stars.back().ra, 1);
  EXPECT_EQ(stars.back().dec, 0);
  EXPECT_EQ(stars.back().magnitude, 0);

  const float tooFaint = 1e30f;
  // Offset 2000 * 52 + 8 is the magnitude of record 2001. The value is a finite float, so it is
  // the range check that has to catch it, under the record's number in the whole file.
  bytes.replace(2000 * 52 + 8, 4, reinterpret_cast<const char*>(&tooFaint), 4);
  EXPECT_EQ(ErrorOf([&] { ReadStarCatalogue(folder.Write("katalog.dat", bytes), zones); }),
            path + ": record 2001: the magnitude is 1E+30, not within -2..25");
}

// The star file checked whole against its zone index: a zone must lie within the file and run
// from bright to faint.
TEST(ReferenceFiles, TheStarCatalogueIsCheckedAgainstItsZones) {
  // Not const, because the last step of the test changes a zone. The unchanged pair of files must
  // pass first, or the errors below would prove nothing.
  auto zones = ReadStarZoneIndex(FixtureSkd("ki.dat"));
  EXPECT_EQ(ErrorOf([&] { ReadStarCatalogue(FixtureSkd("katalog.dat"), zones); }), "");

  const ScratchFolder folder;
  std::string stars = ReadBytes(FixtureSkd("katalog.dat"));
  // Zone 92 holds records 2 and 3; record 3 made brighter than record 2.
  const float bright = 1.0f;
  // Records 1 and 2 take 2 * 52 bytes, and the magnitude starts 8 bytes into record 3. Its new
  // value 1 follows the 2 of record 2, so the zone no longer runs towards fainter stars.
  stars.replace(2 * 52 + 8, 4, reinterpret_cast<const char*>(&bright), 4);
  const std::string path = folder.Write("katalog.dat", stars);
  EXPECT_EQ(ErrorOf([&] { ReadStarCatalogue(path, zones); }),
            path +
                ": record 3: the magnitude 1 is brighter than 2 before it in zone 92, whose "
                "stars must run from bright to faint");

  // Two stars from record 3 on need records 3 and 4, one more than the file has. The unchanged
  // catalogue is read here, so no error of order can come in first.
  zones[162] = {3, 2};
  EXPECT_EQ(ErrorOf([&] { ReadStarCatalogue(FixtureSkd("katalog.dat"), zones); }),
            FixtureSkd("katalog.dat") +
                ": zone 162 of the zone index takes records 3..4, the file holds 3");
}

// Record k is at index k - 1. The angles are turned from degrees into radians, so the declination
// of the first record, 37 - 75 = -38 degrees, is about -0.663.
TEST(ReferenceFiles, ConstellationLabelsAreThe89Records) {
  const std::vector<ConstellationLabel> labels = ReadConstellationLabels(FixtureSkd("const.txt"));
  ASSERT_EQ(labels.size(), 89u);
  EXPECT_EQ(labels[0].firstText, "1");
  EXPECT_EQ(labels[0].secondText, "Fixture 1");
  EXPECT_EQ(labels[0].Label(), "X01");
  EXPECT_EQ(labels[88].Label(), "X89");
  EXPECT_NEAR(labels[0].ra, kPi / 89, 1e-5);
  EXPECT_NEAR(labels[0].dec, (37 - 75) * kPi / 180, 1e-5);
}

// Coordinates are stored as whole ten-thousandths and pi is added to the right ascension alone:
// -30000 gives -3 + pi, about 0.1416. The expected values divide and add in that order, so that
// exact equality can hold.
TEST(ReferenceFiles, MilkyWayOutlineAddsPiToRightAscension) {
  const std::vector<MilkyWaySegment> outline = ReadMilkyWayOutline(FixtureSkd("mw1.dat"));
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_EQ(outline[0].ra1, -30000 / 10000.0f + kPi);
  EXPECT_EQ(outline[0].dec1, -0.2f);
  EXPECT_EQ(outline[0].ra2, -20000 / 10000.0f + kPi);
  EXPECT_EQ(outline[0].dec2, 0.3f);
  // The fourth segment ends at the right ascension where the first begins, so the outline closes.
  EXPECT_EQ(outline[3].ra2, outline[0].ra1);
}

// Only two seeds remain after the skipping, so an index into the result is not a record number. Pi
// is added as for the outline: -1.8 + pi is about 1.3416.
TEST(ReferenceFiles, MilkyWaySeedsSkipRecordsWithZeroDeclination) {
  const std::vector<MilkyWaySeed> seeds = ReadMilkyWaySeeds(FixtureSkd("mw3.dat"));
  ASSERT_EQ(seeds.size(), 2u);
  EXPECT_EQ(seeds[0].ra, -1.8f + kPi);
  EXPECT_EQ(seeds[0].dec, 0.05f);
  EXPECT_EQ(seeds[1].dec, 0.1f);
}

TEST(ReferenceFiles, MilkyWayCountsBeyondTheRecordsAreAnError) {
  const ScratchFolder folder;
  // The explicit length 8 is needed because the text contains zero bytes and would otherwise end
  // at the first. The opening record announces 3 more, 4 in all, but 8 bytes hold just 2 records
  // of 4 bytes.
  const std::string path =
      folder.Write("mw3.dat", std::string("\x03\x00\x00\x00\x01\x00\x01\x00", 8));
  EXPECT_EQ(ErrorOf([&] { ReadMilkyWaySeeds(path); }),
            path + ": record 3 of 4: the file ends early");
  // In an empty file even the count is missing, so the total in the message is 1.
  EXPECT_EQ(ErrorOf([&] { ReadMilkyWayOutline(folder.Write("mw1.dat", "")); }),
            folder.Path("mw1.dat") + ": record 1 of 1: the file ends early");
}

TEST(ReferenceFiles, EveryReaderNamesAMissingFile) {
  const ScratchFolder folder;
  // The lambdas drop the results, which differ in type, so that one list can hold these readers.
  // ReadStarCatalogue also needs a zone index, and its missing file is checked in the test of the
  // whole catalogue.
  const std::vector<std::function<void(const std::string&)>> readers = {
      [](const std::string& p) { ReadGlyphStrip(p); },
      [](const std::string& p) { ReadLmStarCounts(p); },
      [](const std::string& p) { ReadFontGlyphs(p); },
      [](const std::string& p) { ReadLmAreaCorners(p); },
      [](const std::string& p) { ReadBoundarySegments(p); },
      [](const std::string& p) { ReadFigureSegments(p); },
      [](const std::string& p) { ReadSiteList(p); },
      [](const std::string& p) { ReadStarZoneIndex(p); },
      [](const std::string& p) { ReadIconStrip(p); },
      [](const std::string& p) { ReadConstellationLabels(p); },
      [](const std::string& p) { ReadMilkyWayOutline(p); },
      [](const std::string& p) { ReadMilkyWaySeeds(p); },
  };
  const std::string path = folder.Path("gone.dat");
  for (const auto& read : readers) {
    EXPECT_EQ(ErrorOf([&] { read(path); }), path + ": the file is missing");
  }
}

TEST(ReferenceFiles, SequentialFilesThatEndEarlyNameTheItem) {
  const ScratchFolder folder;
  struct Case {
    const char* name;
    std::function<void(const std::string&)> read;
    const char* place;
  };
  // The totals follow from the layouts: 30 areas of 8 numbers, 564 segments of 4, one current site
  // and 5 sites of 6 items, and 89 labels of 5.
  const Case cases[] = {
      {"mttri.dat", [](const std::string& p) { ReadLmAreaCorners(p); }, ": item 240 of 240"},
      {"suhv.dat", [](const std::string& p) { ReadFigureSegments(p); }, ": item 2256 of 2256"},
      {"miesta.dat", [](const std::string& p) { ReadSiteList(p); }, ": item 31 of 31"},
      {"const.txt", [](const std::string& p) { ReadConstellationLabels(p); }, ": item 445 of 445"},
  };
  for (const Case& c : cases) {
    std::string contents = ReadBytes(FixtureSkd(c.name));
    // This works because the last item follows a comma and contains none itself. In a file without
    // commas, rfind would give npos, the contents would stay whole and no error would come.
    contents = contents.substr(0, contents.rfind(','));  // drop the last item
    const std::string path = folder.Write(c.name, contents);
    EXPECT_EQ(ErrorOf([&] { c.read(path); }), path + c.place + ": the file ends early");
  }
}

}  // namespace
}  // namespace skyrond
