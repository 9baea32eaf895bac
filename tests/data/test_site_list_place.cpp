// Which locality list is in use (--sites, --data, the user's own list, the found data folder),
// where the own list lives, and how it is written when a data folder cannot be.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/data_error.h"
#include "core/replace_file.h"
#include "data/site_list_file.h"
#include "data/site_list_place.h"
#include "data/site_list_writer.h"
#include "scratch_files.h"
#include "unprivileged.h"

namespace skyrond {
namespace {

using testing::AsUnprivilegedUser;
using testing::ErrorOf;
using testing::FixtureSkd;
using testing::ReadBytes;
using testing::ScratchFolder;

namespace fs = std::filesystem;

// Returns the permission bits with the set-id and sticky bits, without the file type. stat follows
// links, so for a link these are the bits of its target. When stat fails, the test is marked as
// failed and the result is 0.
mode_t Mode(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// XDG_CONFIG_HOME set to a value for the life of the object.
class ConfigHome {
 public:
  explicit ConfigHome(const std::string& folder) {
    // The old value is copied into a string first, because setenv may make the pointer from getenv
    // invalid.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ConfigHome() {
    // A variable that was set to empty text is restored as such, and one that was not set is
    // removed again.
    if (old_) {
      setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
  }
  // A copy would restore the variable a second time, at the end of its own life.
  ConfigHome(const ConfigHome&) = delete;
  ConfigHome& operator=(const ConfigHome&) = delete;

 private:
  // Holds no value when the variable was not set at the start, which is different from an empty
  // text.
  std::optional<std::string> old_;
};

// An empty variable counts as unset, and doubled or trailing slashes are tidied. When neither
// variable gives an absolute folder the path is empty, which the other functions take as no own
// list known.
TEST(SiteListPlace, TheOwnListLivesInTheConfigurationFolder) {
  const struct {
    const char* xdgConfigHome;
    const char* home;
    const char* path;
  } cases[] = {
      {"/cfg", "/home/u", "/cfg/skyrond/miesta.dat"},
      {"/cfg//here/", "/home/u", "/cfg/here/skyrond/miesta.dat"},
      {nullptr, "/home/u", "/home/u/.config/skyrond/miesta.dat"},
      {"", "/home/u", "/home/u/.config/skyrond/miesta.dat"},
      // A relative XDG_CONFIG_HOME is not valid and is passed over.
      {"cfg", "/home/u", "/home/u/.config/skyrond/miesta.dat"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {nullptr, "relative", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OwnSiteListPath(c.xdgConfigHome, c.home), c.path)
        << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(SiteListPlace, TheListInUseIsTheFirstThatApplies) {
  const ScratchFolder folder;
  const std::string data = folder.Path("skd/");
  const std::string own = folder.Path("config/skyrond/miesta.dat");
  fs::create_directories(folder.Path("config/skyrond"));
  fs::create_directories(folder.Path("odd"));
  // The contents don't matter here: the choice is made by what stands at the path, without reading
  // the list.
  folder.Write("config/skyrond/miesta.dat", "1");
  // The target doesn't exist, so a check that follows links would find nothing and fall back to
  // the data folder's list. The entry itself must count as present.
  fs::create_symlink("nowhere.dat", folder.Path("odd/broken.dat"));
  fs::create_directories(folder.Path("odd/folder.dat"));
  const struct {
    std::string sites;
    bool dataFolderFound;
    std::string ownPath;
    std::string path;
    bool inDataFolder;
  } cases[] = {
      {"mine.dat", true, own, "mine.dat", false},
      {"", false, own, data + "miesta.dat", true},  // --data DIR: that folder's list
      {"", true, own, own, false},
      {"", true, folder.Path("none/miesta.dat"), data + "miesta.dat", true},
      {"", true, "", data + "miesta.dat", true},  // no home known
      // What stands at the own list's name is used, so that its reader says what is wrong.
      {"", true, folder.Path("odd/broken.dat"), folder.Path("odd/broken.dat"), false},
      {"", true, folder.Path("odd/folder.dat"), folder.Path("odd/folder.dat"), false},
  };
  for (const auto& c : cases) {
    const SiteListPlace place = ChooseSiteList(c.sites, data, c.dataFolderFound, c.ownPath);
    EXPECT_EQ(place.path, c.path) << c.sites << " " << c.dataFolderFound << " " << c.ownPath;
    EXPECT_EQ(place.inDataFolder, c.inDataFolder) << c.path;
    // The own path is passed on even when another list is chosen, since SavesToOwnList needs it
    // later to decide where a change goes.
    EXPECT_EQ(place.ownPath, c.ownPath);
  }
}

TEST(SiteListPlace, AnOwnListIsReadAndABadOneIsAnErrorNamingIt) {
  const ScratchFolder folder;
  // Points the configuration folder at the scratch folder, so LoadSiteList looks for the own list
  // there and not in that of the user running the tests.
  const ConfigHome config(folder.Folder());
  const std::string own = folder.Path("skyrond/miesta.dat");
  fs::create_directories(folder.Path("skyrond"));
  auto s = std::make_unique<ProgramState>();
  s->dataFolder = FixtureSkd("");

  WriteSiteList(own, ReadSiteList(FixtureSkd("miesta.dat")));
  // Set to something other than the 1 in the file, so that the check after loading shows the value
  // was really read.
  s->siteList.currentSite = 0;
  LoadSiteList(*s, "", true);
  EXPECT_EQ(s->siteListPlace.path, own);
  EXPECT_EQ(s->siteList.currentSite, 1);

  folder.Write("skyrond/miesta.dat", "7\r\n");
  // rfind with start 0 can match only at the beginning, so this tests that the message starts with
  // the path. The wording after it is left open.
  EXPECT_EQ(ErrorOf([&] { LoadSiteList(*s, "", true); }).rfind(own + ": ", 0), 0u);
  fs::remove(own);
  fs::create_directories(own);
  EXPECT_EQ(ErrorOf([&] { LoadSiteList(*s, "", true); }),
            own + ": the file is a folder, not a regular file");
  // A named data folder does not look at the own list.
  LoadSiteList(*s, "", false);
  // A folder still stands at the own list's name, so loading without an error also shows that it
  // was not read.
  EXPECT_EQ(s->siteListPlace.path, FixtureSkd("miesta.dat"));
}

TEST(SiteListPlace, OnlyADataFoldersListThatCannotBeWrittenSavesToTheOwnList) {
  const ScratchFolder folder;
  fs::create_directories(folder.Path("open"));
  fs::create_directories(folder.Path("closed"));
  fs::create_directories(folder.Path("linked"));
  folder.Write("closed/miesta.dat", "old");
  // A link in a writable folder to a list in a folder that is not.
  fs::create_symlink(folder.Path("closed/miesta.dat"), folder.Path("linked/miesta.dat"));
  // Without write permission on the folder no file can be created or replaced in it. Root is not
  // held back by these bits, so the checks run as an unprivileged user.
  ASSERT_EQ(chmod(folder.Path("closed").c_str(), 0555), 0);
  const std::string own = folder.Path("config/skyrond/miesta.dat");
  AsUnprivilegedUser({folder.Path("open"), folder.Path("linked")}, [&] {
    const struct {
      SiteListPlace place;
      // The own list takes over only when three things hold together: the list belongs to the data
      // folder, it can't be written, and an own path is known. A link is judged by the folder of
      // its target, so the writable folder "linked" doesn't help.
      bool savesToOwnList;
    } cases[] = {
        {{folder.Path("closed/miesta.dat"), own, true}, true},
        {{folder.Path("linked/miesta.dat"), own, true}, true},
        {{folder.Path("open/miesta.dat"), own, true}, false},
        {{folder.Path("closed/miesta.dat"), "", true}, false},    // no own list known
        {{folder.Path("closed/miesta.dat"), own, false}, false},  // --sites FILE
    };
    for (const auto& c : cases) {
      EXPECT_EQ(SavesToOwnList(c.place), c.savesToOwnList)
          << c.place.path << " own '" << c.place.ownPath << "' " << c.place.inDataFolder;
    }
  });
  // Deleting an entry needs write permission on its folder, so this is given back before the test
  // ends.
  chmod(folder.Path("closed").c_str(), 0755);
}

TEST(SiteListPlace, TheOwnListGetsAPrivateFolderAndAReadableFile) {
  const ScratchFolder folder;
  const std::string path = folder.Path("home/.config/skyrond/miesta.dat");
  const SiteList list = ReadSiteList(FixtureSkd("miesta.dat"));
  // Under this mask a new file would normally lose all bits for group and others. The 0644
  // expected below therefore shows that the mode is set explicitly. The mask belongs to the whole
  // process and is put back right after the call.
  const mode_t umaskBefore = umask(077);
  WriteOwnSiteList(path, list);
  umask(umaskBefore);
  // All three folders were missing before the call, so each had to be created, and each is open to
  // its owner alone.
  for (const char* made : {"home", "home/.config", "home/.config/skyrond"}) {
    EXPECT_EQ(Mode(folder.Path(made)), 0700u) << made;
  }
  EXPECT_EQ(Mode(path), 0644u);
  EXPECT_EQ(ReadBytes(path), SiteListText(list));
  // An own list that exists keeps its permission bits.
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  // Writing again must not reset the mode to 0644: a user who made the list private keeps it so.
  WriteOwnSiteList(path, list);
  EXPECT_EQ(Mode(path), 0600u);
}

TEST(SiteListPlace, AnOwnFolderThatCannotBeMadeIsAnErrorNamingTheList) {
  const ScratchFolder folder;
  fs::create_directories(folder.Path("home"));
  // The folder can be entered but not written, so creating .config inside it is the first step to
  // fail.
  ASSERT_EQ(chmod(folder.Path("home").c_str(), 0555), 0);
  AsUnprivilegedUser({folder.Path("home")}, [&] {
    const std::string path = folder.Path("home/.config/skyrond/miesta.dat");
    // The error names the list and not the folder that could not be made, with the system's reason
    // in brackets. An empty list will do, since the write never gets as far as its contents.
    EXPECT_EQ(ErrorOf([&] { WriteOwnSiteList(path, SiteList{}); }),
              path + ": the file cannot be written (Permission denied)");
    EXPECT_FALSE(fs::exists(folder.Path("home/.config")));
  });
  chmod(folder.Path("home").c_str(), 0755);
}

}  // namespace
}  // namespace skyrond
