// The locality list written by the locality editor: its exact text, its round trip through the
// reader, the atomic replacement that never loses the old list, follows a link to its target,
// keeps the file's permissions and leaves no temporary file behind, even when killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "core/data_error.h"
#include "core/replace_file.h"
#include "data/site_list_file.h"
#include "data/site_list_writer.h"
#include "scratch_files.h"
#include "unprivileged.h"

namespace skyrond {
namespace {

using testing::AsUnprivilegedUser;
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
  const ScratchFolder folder;
  const std::string path = folder.Write("miesta.dat", "old list");
  ASSERT_EQ(chmod(folder.Folder().c_str(), 0555), 0);
  AsUnprivilegedUser({folder.Folder()}, [&] {
    const std::string error = WriteError(path);
    EXPECT_EQ(error.find(path + ": the file cannot be written (Permission denied)"), 0u) << error;
    EXPECT_EQ(ReadBytes(path), "old list");
    ExpectOnlyFile(folder, "miesta.dat");
  });
  chmod(folder.Folder().c_str(), 0755);
}

TEST(SiteListWriter, ALinkedListReplacesItsTargetAndKeepsTheLink) {
  const ScratchFolder folder;
  std::filesystem::create_directories(folder.Path("data"));
  std::filesystem::create_directories(folder.Path("skd"));
  const std::string target = folder.Write("data/miesta.dat", "old list");
  const std::string link = folder.Path("skd/miesta.dat");
  std::filesystem::create_symlink("../data/miesta.dat", link);
  WriteSiteList(link, KnownList());
  EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
  EXPECT_EQ(std::filesystem::read_symlink(link), "../data/miesta.dat");
  EXPECT_EQ(ReadBytes(target), SiteListText(KnownList()));
  for (const char* sub : {"data", "skd"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(sub))) {
      EXPECT_EQ(entry.path().filename(), "miesta.dat") << sub;
    }
  }
}

TEST(SiteListWriter, TheNewFileKeepsTheOldPermissionBits) {
  for (const mode_t mode : {0600, 0640, 0664}) {
    const ScratchFolder folder;
    const std::string path = folder.Write("miesta.dat", "old list");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    WriteSiteList(path, KnownList());
    struct stat written {};
    ASSERT_EQ(stat(path.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, mode);
    EXPECT_EQ(ReadBytes(path), SiteListText(KnownList()));
  }
}

// The clean-up at start-up removes the list's temporary files that no process holds locked (a
// killed save's) and keeps a live save's, and the temporary files of other files. The process id
// in a name decides nothing: a stale file may carry the id of a running process (ids are reused)
// and a live one an id unknown here (a writer in another process namespace or on another machine).
TEST(SiteListWriter, StaleTemporaryFilesOfTheListAreRemovedAndLiveOnesKept) {
  const ScratchFolder folder;
  const std::string path = folder.Write("miesta.dat", "old list");
  const std::string stale = folder.Write("miesta.dat.tmp4194305-12345", "half");
  const std::string staleOfRunningId =
      folder.Write("miesta.dat.tmp" + std::to_string(getpid()) + "-9", "half");
  const std::string live = folder.Write("miesta.dat.tmp4194306-678", "being written");
  const int liveLock = open(live.c_str(), O_RDONLY);
  ASSERT_EQ(flock(liveLock, LOCK_EX), 0);
  const std::vector<std::string> kept = {"miesta.dat.tmp4194306-678", "miesta.dat.tmpx-1",
                                         "miesta.dat.tmp12-", "notes.txt.tmp1-2", "notes.txt"};
  for (const std::string& name : kept) {
    if (!std::filesystem::exists(folder.Path(name))) folder.Write(name, "kept");
  }
  RemoveStaleTempFiles(path);
  close(liveLock);
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_FALSE(std::filesystem::exists(staleOfRunningId));
  for (const std::string& name : kept) {
    EXPECT_TRUE(std::filesystem::exists(folder.Path(name))) << name;
  }
  EXPECT_EQ(ReadBytes(path), "old list");
}

std::size_t TempFilesIn(const ScratchFolder& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Folder())) {
    count += entry.path().filename() != "miesta.dat";
  }
  return count;
}

// 200 processes that save over and over, each killed at a random moment: the list is always
// whole (the old or the new one), and no temporary file outlives the clean-up at the next start.
TEST(SiteListWriter, SavesKilledAtRandomMomentsLeaveNoTemporaryFile) {
  const ScratchFolder folder;
  const std::string path = folder.Path("miesta.dat");
  SiteList other = KnownList();
  other.currentSite = 4;
  WriteSiteList(path, KnownList());
  std::mt19937 random(17);
  std::uniform_int_distribution<int> delay(0, 3000);  // microseconds
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) WriteSiteList(path, i % 2 == 0 ? other : KnownList());
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string text = ReadBytes(path);
    ASSERT_TRUE(text == SiteListText(KnownList()) || text == SiteListText(other)) << kill;
  }
  const std::size_t left = TempFilesIn(folder);
  RemoveStaleTempFiles(path);
  std::cout << "temporary files after 200 kills: " << left
            << ", after the clean-up: " << TempFilesIn(folder) << "\n";
  EXPECT_EQ(TempFilesIn(folder), 0u);
}

}  // namespace
}  // namespace skyrond
