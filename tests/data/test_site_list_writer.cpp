// The locality list written by the locality editor: its exact text, its round trip through the
// reader, and the atomic replacement that never loses the old list.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/data_error.h"
#include "data/site_list_file.h"
#include "data/site_list_writer.h"
#include "scratch_files.h"

namespace skyrond {
namespace {

using testing::FixtureSkd;
using testing::ReadBytes;
using testing::ScratchFolder;

SiteList KnownList() {
  SiteList list;
  list.currentSite = 2;
  list.sites[0] = {"Meadow", 46, 0, 51.284f, 0, "UT"};
  list.sites[1] = {"Hill, north side", 531, 17.1625f, 48.2222f, 1, "CET"};
  list.sites[2] = {"Coast", .5f, -15.3f, 28.0745f, -.25f, "WET"};
  list.sites[3] = {"", 1234.567f, -70.4412f, -30.101f, -4, ""};
  list.sites[4] = {"  East  ", 0.0001f, 140.05f, -35.15f, 10, "AEST"};
  return list;
}

TEST(SiteListWriter, WritesQuotedTextsPlainNumbersAndCrLf) {
  EXPECT_EQ(SiteListText(KnownList()),
            "2\r\n"
            "\"Meadow\",46,0,51.284,0,\"UT\"\r\n"
            "\"Hill, north side\",531,17.1625,48.2222,1,\"CET\"\r\n"
            "\"Coast\",.5,-15.3,28.0745,-.25,\"WET\"\r\n"
            "\"\",1234.567,-70.4412,-30.101,-4,\"\"\r\n"
            "\"  East  \",.0001,140.05,-35.15,10,\"AEST\"\r\n");
}

TEST(SiteListWriter, TheWrittenFileReadsBackTheSameList) {
  const ScratchFolder folder;
  const SiteList list = KnownList();
  WriteSiteList(folder.Path("miesta.dat"), list);
  const SiteList back = ReadSiteList(folder.Path("miesta.dat"));
  EXPECT_EQ(back.currentSite, list.currentSite);
  for (std::size_t i = 0; i < list.sites.size(); ++i) {
    EXPECT_EQ(back.sites[i].name, list.sites[i].name);
    EXPECT_EQ(back.sites[i].elevation, list.sites[i].elevation);
    EXPECT_EQ(back.sites[i].longitude, list.sites[i].longitude);
    EXPECT_EQ(back.sites[i].latitude, list.sites[i].latitude);
    EXPECT_EQ(back.sites[i].timeZone, list.sites[i].timeZone);
    EXPECT_EQ(back.sites[i].zoneAbbreviation, list.sites[i].zoneAbbreviation);
  }
}

TEST(SiteListWriter, RewritingTheFixtureGivesItsExactBytes) {
  const ScratchFolder folder;
  WriteSiteList(folder.Path("miesta.dat"), ReadSiteList(FixtureSkd("miesta.dat")));
  EXPECT_EQ(ReadBytes(folder.Path("miesta.dat")), ReadBytes(FixtureSkd("miesta.dat")));
}

TEST(SiteListWriter, TextsThatWouldBreakTheFileAreMadeSafe) {
  const ScratchFolder folder;
  SiteList list = KnownList();
  list.sites[0].name = "The \"Big\" Hill";
  list.sites[1].name = "two\r\nlines";
  list.sites[2].zoneAbbreviation = "\"";
  list.sites[3].name = std::string(300, 'n');
  WriteSiteList(folder.Path("miesta.dat"), list);
  const SiteList back = ReadSiteList(folder.Path("miesta.dat"));
  EXPECT_EQ(back.sites[0].name, "The 'Big' Hill");
  EXPECT_EQ(back.sites[1].name, "two  lines");
  EXPECT_EQ(back.sites[2].zoneAbbreviation, "'");
  EXPECT_EQ(back.sites[3].name, std::string(255, 'n'));
  EXPECT_EQ(back.sites[4].name, list.sites[4].name);
  EXPECT_EQ(back.sites[4].latitude, list.sites[4].latitude);
}

// Only the file `name` is in the folder: no temporary file is left behind.
void ExpectOnlyFile(const ScratchFolder& folder, const std::string& name) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Folder())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{name});
}

std::string WriteError(const std::string& path) {
  try {
    WriteSiteList(path, KnownList());
  } catch (const DataError& error) {
    return error.what();
  }
  return "";
}

TEST(SiteListWriter, ReplacingTheFileLeavesNoTemporaryFile) {
  const ScratchFolder folder;
  const std::string path = folder.Write("miesta.dat", "old");
  WriteSiteList(path, KnownList());
  EXPECT_EQ(ReadBytes(path), SiteListText(KnownList()));
  ExpectOnlyFile(folder, "miesta.dat");
}

TEST(SiteListWriter, AFailedTemporaryWriteLeavesTheOldFile) {
  const ScratchFolder folder;
  const std::string path = folder.Write("miesta.dat", "old list");
  // A file size limit below the list's length makes the write of the temporary file fail.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const std::string error = WriteError(path);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, savedHandler);
  EXPECT_EQ(error.find(path + ": the file cannot be written ("), 0u) << error;
  EXPECT_EQ(ReadBytes(path), "old list");
  ExpectOnlyFile(folder, "miesta.dat");
}

TEST(SiteListWriter, AFailedRenameLeavesTheOldEntry) {
  const ScratchFolder folder;
  const std::string path = folder.Path("miesta.dat");
  std::filesystem::create_directories(path + "/keep");  // a folder cannot be replaced by a file
  const std::string error = WriteError(path);
  EXPECT_EQ(error.find(path + ": the file cannot be written ("), 0u) << error;
  EXPECT_TRUE(std::filesystem::is_directory(path + "/keep"));
  ExpectOnlyFile(folder, "miesta.dat");
}

TEST(SiteListWriter, AMissingFolderIsAnErrorNamingTheFile) {
  const ScratchFolder folder;
  const std::string path = folder.Path("gone/miesta.dat");
  EXPECT_EQ(WriteError(path).find(path + ": the file cannot be written ("), 0u);
}

TEST(SiteListWriter, AnUnwritableFolderLeavesTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
  const ScratchFolder folder;
  const std::string path = folder.Write("miesta.dat", "old list");
  ASSERT_EQ(chmod(folder.Folder().c_str(), 0555), 0);
  const std::string error = WriteError(path);
  chmod(folder.Folder().c_str(), 0755);
  EXPECT_EQ(error.find(path + ": the file cannot be written ("), 0u) << error;
  EXPECT_EQ(ReadBytes(path), "old list");
  ExpectOnlyFile(folder, "miesta.dat");
}

}  // namespace
}  // namespace skyrond
