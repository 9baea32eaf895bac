// The reading rules of the sequential text files and the number conversion of their items.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/data_error.h"
#include "data/leading_number.h"
#include "data/text_items.h"
#include "scratch_files.h"

namespace skyrond {
namespace {

using testing::ErrorOf;
using testing::ScratchFolder;

struct NumberCase {
  const char* text;
  float value;
};

// The longest start of the text that forms a number counts, and what follows is ignored. An
// exponent without digits is left off, so "2e" gives 2, and D works like E. Text without a number
// gives 0, as does one too small for a float, and neither is out of range.
TEST(LeadingNumber, ConvertsTheLeadingDecimalNumber) {
  const NumberCase cases[] = {
      {"", 0},
      {"  12.5", 12.5f},
      {"-.25", -0.25f},
      {"+3", 3},
      {"1E3", 1000},
      {"1.5D-2", 0.015f},
      {"2.5e+1x", 25},
      {"2e", 2},
      {"2E+", 2},
      {"12abc", 12},
      {"1.2.3", 1.2f},
      {"7.", 7},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"- 5", 0},
      {"inf", 0},
      {"nan", 0},
      {"0x10", 0},
      {"1e-50", 0},
      {"0e999", 0},
      {"-0", 0},
      {"3.4e38", 3.4e38f},
      {"\t7", 7},
      {"00012", 12},
      {"1 2", 1},
      {"19.3000", 19.3f},
      {"-15.3", -15.3f},
  };
  for (const NumberCase& c : cases) {
    const LeadingNumberParse parse = ParseLeadingNumber(c.text);
    EXPECT_EQ(parse.value, c.value) << '"' << c.text << '"';
    EXPECT_FALSE(parse.outOfRange) << '"' << c.text << '"';
    // -0 == 0 is true, so the comparison above can't see the sign. Texts such as "-0" and "-" must
    // give plain zero.
    if (c.value == 0) {
      EXPECT_FALSE(std::signbit(parse.value)) << '"' << c.text << '"' << " gives -0";
    }
  }
}

TEST(LeadingNumber, MagnitudesBeyondSinglePrecisionAreOutOfRangeAndGiveZero) {
  // The largest float is about 3.4028e38, so -3.5e38 is just beyond it. The later texts also go
  // beyond double: one has an exponent too long for an int, and in the last only digits and
  // exponent together, about 1e311, are too large.
  for (const char* text : {"1e39", "-3.5e38", "1e400", "1e99999999999999", "99999999999e300"}) {
    const LeadingNumberParse parse = ParseLeadingNumber(text);
    EXPECT_TRUE(parse.outOfRange) << text;
    EXPECT_EQ(LeadingNumber(text), 0) << text;
  }
}

// The count serves twice: it is how many items are read, and the total that the reader quotes in
// "item 2 of 3". A bad or missing item throws out of the loop, so no partial list is returned.
std::vector<float> ReadNumbers(const std::string& path, int count) {
  TextItemReader reader(path, count);
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(reader.ReadNumberItem());
  return values;
}

TEST(TextItems, NumbersMaySeparateByCommasBlanksOrLineEnds) {
  const ScratchFolder folder;
  const std::vector<float> expected = {1, 2.5f, -3};
  // Blanks around a comma belong to that one separator and make no empty item. A lone CR ends a
  // line too, and items after the last one needed, the "9,9", are left unread without an error.
  for (const char* text : {"1,2.5,-3", "1 2.5 -3", "1\r\n2.5\r\n-3\r\n", "1\n2.5\r-3",
                           "  1 ,\t2.5 ,  -3", "1\r\n2.5,-3\r\n9,9"}) {
    EXPECT_EQ(ReadNumbers(folder.Write("n.txt", text), 3), expected) << text;
  }
}

// In a reference file a number item must be a number: what a typed field would read as 0 (or as
// its leading digits) is an error naming the file and the item.
TEST(TextItems, ANumberItemThatIsNotANumberIsAnErrorNamingTheItem) {
  const ScratchFolder folder;
  const struct {
    const char* text;
    const char* item;
  } cases[] = {
      {"1,abc,3", "item 2 of 3: \"abc\""},     {"1,4x,3", "item 2 of 3: \"4x\""},
      {"1,,3", "item 2 of 3: \"\""},           {"1,2,\"7\"", "item 3 of 3: \"\"7\"\""},
      {"-nan,2,3", "item 1 of 3: \"-nan\""},   {"1,inf,3", "item 2 of 3: \"inf\""},
      {"1,2,1.5.2", "item 3 of 3: \"1.5.2\""}, {"1,2e,3", "item 2 of 3: \"2e\""},
  };
  for (const auto& c : cases) {
    const std::string path = folder.Write("n.txt", c.text);
    EXPECT_EQ(ErrorOf([&] { ReadNumbers(path, 3); }), path + ": " + c.item + " is not a number")
        << c.text;
  }
  // Blanks and tabs around a number, exponents and a trailing point are numbers.
  EXPECT_EQ(ReadNumbers(folder.Write("n.txt", "1.5D-2\t, 7. ,\t-2e1"), 3),
            (std::vector<float>{0.015f, 7, -20}));
}

TEST(TextItems, ALeadingByteOrderMarkIsSkipped) {
  const ScratchFolder folder;
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, \xBF and the digits 12 would become a single escape.
  EXPECT_EQ(ReadNumbers(folder.Write("n.txt",
                                     "\xEF\xBB\xBF"
                                     "12,3,4"),
                        3),
            (std::vector<float>{12, 3, 4}));
  // The mark has to be gone before the quote is looked for, otherwise the name would be read as
  // unquoted text with its quotes in it.
  TextItemReader reader(folder.Write("t.txt", "\xEF\xBB\xBF\"Name\",x"));
  EXPECT_EQ(reader.ReadTextItem(), "Name");
  // Only at the start of the file.
  const std::string path = folder.Write("n.txt",
                                        "1,\xEF\xBB\xBF"
                                        "2,3");
  EXPECT_EQ(ErrorOf([&] { ReadNumbers(path, 3); }), path +
                                                        ": item 2 of 3: \"\xEF\xBB\xBF"
                                                        "2\" is not a number");
}

// One reader goes through the whole text, so the calls depend on their order: an item that ends in
// the wrong place upsets those after it.
TEST(TextItems, TextItemsAreQuotedOrRunToACommaOrLineEnd) {
  const ScratchFolder folder;
  TextItemReader reader(folder.Write("t.txt",
                                     "\"Hill, north\",  two words ,\"a\"b\r\n"
                                     "\"line\r\nend\"\r\nHill, north\r\n\"\"\r\n"));
  EXPECT_EQ(reader.ReadTextItem(), "Hill, north");
  // Only the first nine characters are compared, which leaves open whether the blank before the
  // comma belongs to the item.
  EXPECT_EQ(reader.ReadTextItem().substr(0, 9), "two words");
  EXPECT_EQ(reader.ReadTextItem(), "a");
  // The closing quote ends an item by itself, so the b right behind it is the next item even
  // without a separator.
  EXPECT_EQ(reader.ReadTextItem(), "b");
  EXPECT_EQ(reader.ReadTextItem(), "line\r\nend");
  // Unquoted, a comma ends the text and the rest becomes the next item.
  EXPECT_EQ(reader.ReadTextItem(), "Hill");
  EXPECT_EQ(reader.ReadTextItem(), "north");
  // A pair of quotes is an item with empty text, not the end of the file. Only after it does AtEnd
  // become true, with the last line end passed over.
  EXPECT_EQ(reader.ReadTextItem(), "");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(TextItems, AnOverLongItemKeeps255CharactersAndDropsTheRest) {
  const ScratchFolder folder;
  // This is 300 characters long. Cut to 255 it is still 7 followed by zeros, so the value doesn't
  // change.
  const std::string number = "7." + std::string(298, '0');
  TextItemReader reader(folder.Write(
      "t.txt",
      std::string(300, 'x') + ",y\r\n\"" + std::string(300, 'q') + "\"," + number + ",5\r\n"));
  // The 45 characters too many are read and dropped up to the comma. If they stayed behind, the
  // next call would return them in place of "y".
  EXPECT_EQ(reader.ReadTextItem(), std::string(255, 'x'));
  EXPECT_EQ(reader.ReadTextItem(), "y");
  EXPECT_EQ(reader.ReadTextItem(), std::string(255, 'q'));
  EXPECT_EQ(reader.ReadNumberItem(), 7);
  EXPECT_EQ(reader.ReadNumberItem(), 5);
}

TEST(TextItems, TheEndOfTheFileAfterTheLastItemIsNoError) {
  const ScratchFolder folder;
  // Blanks, a last comma and empty lines after the last item don't count as a further item, so
  // reading exactly the announced two succeeds.
  for (const char* text : {"1,2", "1,2\r\n", "1,2 \t,", "1,2\r\n\r\n\r\n"}) {
    TextItemReader reader(folder.Write("n.txt", text), 2);
    EXPECT_EQ(reader.ReadNumberItem(), 1);
    EXPECT_EQ(reader.ReadNumberItem(), 2);
  }
  TextItemReader reader(folder.Write("n.txt", "1,2\r\n"), 2);
  reader.ReadNumberItem();
  reader.ReadNumberItem();
  EXPECT_TRUE(reader.AtEnd());
}

TEST(TextItems, NeedingAnItemBeyondTheEndNamesTheFileAndTheItem) {
  const ScratchFolder folder;
  for (const char* text : {"1,2", "1,2,", "1,2\r\n   ", ""}) {
    const std::string path = folder.Write("ki.dat", text);
    // The first item that is missing gets named: item 3 after two numbers, item 1 in an empty
    // file. Trailing blanks or a comma don't change that.
    const int available = text[0] ? 2 : 0;
    EXPECT_EQ(ErrorOf([&] { ReadNumbers(path, 3); }),
              path + ": item " + std::to_string(available + 1) + " of 3: the file ends early")
        << '"' << text << '"';
  }
  const std::string path = folder.Write("t.txt", "a");
  // Without a total given to the constructor, the message says "item 2" and leaves out the "of"
  // part.
  TextItemReader reader(path);
  reader.ReadTextItem();
  EXPECT_EQ(ErrorOf([&] { reader.ReadTextItem(); }), path + ": item 2: the file ends early");
}

// 2e40 is a well-formed number but above the float limit of about 3.4e38. It gets a message of its
// own, with the text as the file has it, and does not turn into 0.
TEST(TextItems, ANumberBeyondSinglePrecisionIsAnErrorNamingTheItem) {
  const ScratchFolder folder;
  const std::string path = folder.Write("mttri.dat", "1,2e40,3");
  EXPECT_EQ(ErrorOf([&] { ReadNumbers(path, 3); }),
            path + ": item 2 of 3: the number 2e40 is out of range");
}

TEST(TextItems, AMissingOrUnreadableFileIsNamed) {
  const ScratchFolder folder;
  // The constructor alone has to throw, as no item is asked for.
  EXPECT_EQ(ErrorOf([&] { TextItemReader(folder.Path("none.dat")); }),
            folder.Path("none.dat") + ": the file is missing");
  // Here the folder in the path is missing as well, and the message stays the same.
  EXPECT_EQ(ErrorOf([&] { TextItemReader(folder.Path("none/x.dat")); }),
            folder.Path("none/x.dat") + ": the file is missing");
  // The added point makes a path that names the scratch folder itself, which exists but can't be
  // read as a file.
  EXPECT_EQ(ErrorOf([&] { TextItemReader(folder.Folder() + "."); }),
            folder.Folder() + ".: the file is a folder, not a regular file");
}

}  // namespace
}  // namespace skyrond
