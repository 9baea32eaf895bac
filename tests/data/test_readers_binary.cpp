// Record files, memory images and image tables.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "core/data_error.h"
#include "data/image_table.h"
#include "data/memory_image.h"
#include "data/record_file.h"
#include "scratch_files.h"

namespace skyrond {
namespace {

using testing::Bytes;
using testing::ErrorOf;
using testing::ScratchFolder;

// 0xFD, segment, offset, length n (little-endian), then the data.
std::string MemoryImage(const std::string& data, int length) {
  // The length is taken apart from the data so that a test can write a header that disagrees with
  // what follows it. It goes low byte first: 5 becomes 05 00.
  return std::string("\xFD\x34\x12\x78\x56", 5) + static_cast<char>(length & 0xFF) +
         static_cast<char>(length >> 8) + data;
}

TEST(RecordFile, FieldsAreLittleEndianInt16AndIeeeSingles) {
  const ScratchFolder folder;
  // -2 as int16, 1.5f, then text.
  const std::string path = folder.Write("r.dat", std::string("\xFE\xFF\x00\x00\xC0\x3F"
                                                             "ab",
                                                             8));
  const RecordFile file(path, 8);
  const Record record = file.Read(1);
  EXPECT_EQ(record.Int16At(0), -2);
  EXPECT_EQ(record.SingleAt(2), 1.5f);
  EXPECT_EQ(record.TextAt(6, 2), "ab");
}

TEST(RecordFile, AShortLastRecordIsPaddedWithZeros) {
  const ScratchFolder folder;
  // Nine bytes in records of 4 make two full records and a third that holds a single byte.
  const RecordFile file(folder.Write("r.dat", "ABCDEFGH\x01"), 4);
  EXPECT_EQ(file.RecordCount(), 3u);
  // Records count from 1, so record 2 starts at byte 4.
  EXPECT_EQ(file.Read(2).TextAt(0, 4), "EFGH");
  const std::span<const std::uint8_t> last = file.Read(3).Bytes();
  EXPECT_EQ(std::vector<std::uint8_t>(last.begin(), last.end()),
            (std::vector<std::uint8_t>{1, 0, 0, 0}));
  // The high byte of this number comes from the padding: 01 00 reads as 1.
  EXPECT_EQ(file.Read(3).Int16At(0), 1);
}

TEST(RecordFile, ARecordPastTheEndNamesTheFileAndTheRecord) {
  const ScratchFolder folder;
  const std::string path = folder.Write("hranice.dat", std::string(24, '\0'));
  // 24 bytes hold exactly two records of 12, which makes record 3 the first one missing.
  const RecordFile file(path, 12);
  EXPECT_EQ(ErrorOf([&] { file.Read(3); }), path + ": record 3: the file ends early");
  // The message names the first record that is absent, not the last one asked for.
  EXPECT_EQ(ErrorOf([&] { file.RequireRecords(806); }),
            path + ": record 3 of 806: the file ends early");
  EXPECT_EQ(ErrorOf([&] { file.RequireRecords(2); }), "");
  EXPECT_EQ(ErrorOf([&] { RecordFile(folder.Path("none.dat"), 4); }),
            folder.Path("none.dat") + ": the file is missing");
}

TEST(MemoryImage, TheDataFollowsTheSevenByteHeader) {
  const ScratchFolder folder;
  const std::string path = folder.Write("m.dat", MemoryImage("abcdeXYZ", 5));
  EXPECT_EQ(Bytes(ReadMemoryImage(path, 5)), "abcde");  // bytes after n are ignored
  // A length of 0 is valid and gives an empty result, not an error.
  EXPECT_EQ(Bytes(ReadMemoryImage(folder.Write("e.dat", MemoryImage("", 0)), 5)), "");
}

TEST(MemoryImage, WritingAndReadingGiveTheSameBytes) {
  const ScratchFolder folder;
  const std::vector<std::uint8_t> data = {0, 0xFD, 7, 0xFF, 1};
  WriteMemoryImage(folder.Path("w.dat"), data);
  // The writer leaves segment and offset at zero and stores the length 5 as 05 00. The size 7 is
  // needed because the header literal contains zero bytes.
  EXPECT_EQ(testing::ReadBytes(folder.Path("w.dat")),
            std::string("\xFD\0\0\0\0\x05\0", 7) + Bytes(data));
  // The limit of 5 equals the data size, so a table that is filled exactly is accepted.
  EXPECT_EQ(ReadMemoryImage(folder.Path("w.dat"), 5), data);
}

TEST(MemoryImage, BadFilesNameTheFileAndTheProblem) {
  const ScratchFolder folder;
  // The problem is the message without the leading path; an empty one means that the read must
  // succeed.
  struct Case {
    std::string contents;
    std::string problem;
  };
  // All cases are read into a table of 4 bytes. Six announced bytes exceed the table, while three
  // announced bytes fit it but only two are in the file, so the two length checks are told apart.
  const Case cases[] = {
      {"", ": the file is empty, not a memory image"},
      {"\x3A" + MemoryImage("ab", 2).substr(1),
       ": the first byte is 0x3A, not 0xFD: not a memory image"},
      {std::string("\xFD\0\0", 3),
       ": the file ends early: the header needs 7 bytes, the file holds 3"},
      {MemoryImage("abc", 3), ""},
      {MemoryImage("abcdef", 6), ": the header announces 6 data bytes, the table holds only 4"},
      {MemoryImage("ab", 3),
       ": the file ends early: the header announces 3 data bytes, the file holds 2"},
  };
  for (const Case& c : cases) {
    // Each pass overwrites the same file, so no bytes of the previous case remain.
    const std::string path = folder.Write("ntri.dat", c.contents);
    const std::string error = ErrorOf([&] { ReadMemoryImage(path, 4); });
    EXPECT_EQ(error, c.problem.empty() ? "" : path + c.problem);
  }
  EXPECT_EQ(ErrorOf([&] { ReadMemoryImage(folder.Path("none.dat"), 4); }),
            folder.Path("none.dat") + ": the file is missing");
}

TEST(ImageTable, PlanesThreeToZeroPerRowLeftmostPixelInTheTopBit) {
  // 10 x 2: ceil(10 / 8) = 2 bytes per plane. Row 0: pixel 0 colour 8 (plane 3), pixel 9
  // colour 1 (plane 0). Row 1: pixel 1 colour 6 (planes 2 and 1), pixel 8 colour 15.
  const std::vector<std::uint8_t> table = {
      10,   0,    2,    0,                                  // width, height
      0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,       // row 0: planes 3, 2, 1, 0
      0x00, 0x80, 0x40, 0x80, 0x40, 0x80, 0x00, 0x80, 99};  // row 1; a trailing byte is ignored
  // Each row takes 4 planes of 2 bytes. Pixel x sits in byte x / 8 of its plane under the mask
  // 0x80 >> (x % 8): pixel 9 is byte 1, mask 0x40, which is the last byte of row 0.
  const ImageBlock image = DecodeImageTable(table);
  ASSERT_EQ(image.width, 10);
  ASSERT_EQ(image.height, 2);
  std::vector<std::uint8_t> expected(20, 0);
  expected[0] = 8;
  expected[9] = 1;
  expected[10 + 1] = 6;
  expected[10 + 8] = 15;
  EXPECT_EQ(image.pixels, expected);
  // Encoding gives back the table without its ignored trailing byte.
  EXPECT_EQ(EncodeImageTable(image), std::vector<std::uint8_t>(table.begin(), table.end() - 1));
}

TEST(ImageTable, EveryColourSurvivesEncodingAndDecoding) {
  ImageBlock image{17, 3, {}};
  // 7 and 16 share no factor, so any 16 pixels in a row take all 16 colours. A width of 17 leaves
  // one pixel in the third byte of each plane.
  for (int i = 0; i < 17 * 3; ++i) image.pixels.push_back(static_cast<std::uint8_t>(i * 7 % 16));
  const std::vector<std::uint8_t> table = EncodeImageTable(image);
  EXPECT_EQ(table.size(), ImageTableSize(17, 3));
  // 4 header bytes, then 3 rows of 4 planes with 3 bytes each: 40 bytes.
  EXPECT_EQ(table.size(), 4u + 3 * 4 * 3);
  const ImageBlock back = DecodeImageTable(table);
  EXPECT_EQ(back.pixels, image.pixels);
  EXPECT_EQ(DecodeImageTable(EncodeImageTable(ImageBlock{})).pixels.size(), 0u);
}

TEST(ImageTable, ATableShorterThanItsHeaderSaysIsAnError) {
  EXPECT_EQ(ErrorOf([] {
              DecodeImageTable({10, 0}, "mtgra.dat");
            }),
            "mtgra.dat: the image table ends early: its header needs 4 bytes, there are 2");
  // A width of 9 needs 2 bytes per plane, so the full table has 4 + 2 * 4 * 2 = 20 bytes; removing
  // one leaves it just too short.
  std::vector<std::uint8_t> table =
      EncodeImageTable(ImageBlock{9, 2, std::vector<std::uint8_t>(18)});
  table.pop_back();
  EXPECT_EQ(ErrorOf([&] { DecodeImageTable(table, "ikn.obr"); }),
            "ikn.obr: the image table of 9 x 2 pixels needs 20 bytes, there are 19");
  // The largest header with no pixel data.
  EXPECT_NE(ErrorOf([] { DecodeImageTable({0xFF, 0xFF, 0xFF, 0xFF}); }), "");
}

}  // namespace
}  // namespace skyrond
