// The locality list the program and the commands read: --sites, the list of a --data folder, the
// user's own list under XDG_CONFIG_HOME or ~/.config, the found data folder's; a bad own list
// stops them with an error naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/site_list_file.h"
#include "data/site_list_writer.h"
#include "run_skyrond.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using testing::RunResult;
using testing::RunSkyrond;

namespace fs = std::filesystem;

// The committed list with site 0 renamed.
void WriteListNamed(const std::string& path, const std::string& name) {
  fs::create_directories(fs::path(path).parent_path());
  // Starting from a list that reads without error leaves the name of site 0 as the only
  // difference, and that name tells the tests which list was read.
  SiteList list = ReadSiteList(testing::DataFolder() + "miesta.dat");
  list.sites[0].name = name;
  WriteSiteList(path, list);
}

// Gives every test a fresh folder with one list for each place a list can come from, told apart by
// the name of site 0, besides a damaged list and a configuration folder that has none.
class SiteListInUse : public ::testing::Test {
 protected:
  SiteListInUse() : folder_(testing::MakeTempFolder()) {
    WriteListNamed(folder_ + "config/skyrond/miesta.dat", "Own Meadow");
    WriteListNamed(folder_ + "home/.config/skyrond/miesta.dat", "Home Meadow");
    WriteListNamed(folder_ + "other.dat", "Other Meadow");
    fs::create_directories(folder_ + "bad/skyrond");
    // The record breaks off after the name and one number, so the file exists but cannot be read
    // as a list.
    std::ofstream(folder_ + "bad/skyrond/miesta.dat") << "1\r\n\"Half a site\",12\r\n";
    fs::create_directories(folder_ + "empty");
  }
  ~SiteListInUse() override { fs::remove_all(folder_); }

  const std::string folder_;
};

// --sites wins over --data, and --data over the user's own list. An XDG_CONFIG_HOME that is unset
// or empty gives way to ~/.config, but one that names a folder without a list does not: the last
// case passes over Home Meadow and ends at the data folder's Calar Alto.
TEST_F(SiteListInUse, TheFirstThatAppliesIsRead) {
  const std::string report = "report --date 2007-08-12 --site 0 ";
  const std::string config = "XDG_CONFIG_HOME=" + folder_ + "config";
  const std::string home = "HOME=" + folder_ + "home";
  const struct {
    // Written as arguments of env, where -u removes a variable.
    std::string environment;
    std::string args;
    std::string site;
  } cases[] = {
      {config, "", "Own Meadow"},
      {config, "--data " + testing::DataFolder(), "Calar Alto"},
      {config, "--sites " + folder_ + "other.dat", "Other Meadow"},
      {config, "--data " + testing::DataFolder() + " --sites=" + folder_ + "other.dat",
       "Other Meadow"},
      {"-u XDG_CONFIG_HOME " + home, "", "Home Meadow"},
      {"XDG_CONFIG_HOME= " + home, "", "Home Meadow"},
      {"XDG_CONFIG_HOME=" + folder_ + "empty " + home, "", "Calar Alto"},
  };
  for (const auto& c : cases) {
    const RunResult result = RunSkyrond(report + c.args, c.environment);
    EXPECT_EQ(result.code, 0) << c.environment << " " << c.args << "\n" << result.err;
    // The colon closes the name, so a longer name that merely begins the same does not pass.
    EXPECT_NE(result.out.find("Site      0 " + c.site + ":"), std::string::npos)
        << c.environment << " " << c.args << "\n"
        << result.out.substr(0, 80);
  }
}

TEST_F(SiteListInUse, VersionNamesTheOwnListWhenItIsInUse) {
  const RunResult result = RunSkyrond("--version", "XDG_CONFIG_HOME=" + folder_ + "config");
  EXPECT_EQ(result.code, 0);
  EXPECT_NE(result.out.find("\nsite list: " + folder_ + "config/skyrond/miesta.dat\n"),
            std::string::npos)
      << result.out;
}

// A bad list must not be passed over for the next one in line, or a report would be made for
// another place without a word. The cases cover a damaged own list and a --sites file that does
// not exist, with different commands and with the program itself.
TEST_F(SiteListInUse, ABadListStopsEveryStartNamingIt) {
  const std::string bad = folder_ + "bad/skyrond/miesta.dat";
  const std::string missing = folder_ + "missing.dat";
  const struct {
    std::string environment;
    std::string args;
    std::string file;
  } cases[] = {
      {"XDG_CONFIG_HOME=" + folder_ + "bad", "report --date 2007-08-12", bad},
      {"XDG_CONFIG_HOME=" + folder_ + "bad", "--headless", bad},
      {"", "zhr --sites " + missing + " --shower PER --duration 60 --lm 6 --meteors 3", missing},
      {"", "sheet --date 2007-08-12 --sites " + missing, missing},
      {"", "--headless --sites " + missing, missing},
  };
  for (const auto& c : cases) {
    const RunResult result = RunSkyrond(c.args, c.environment);
    // The code is 1, as for other data errors, even where the path came from an argument.
    EXPECT_EQ(result.code, 1) << c.args;
    EXPECT_NE(result.err.find(c.file + ": "), std::string::npos) << c.args << "\n" << result.err;
  }
}

}  // namespace
}  // namespace skyrond
