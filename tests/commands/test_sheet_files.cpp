// The sheet's files against a hostile or failing file system, each run as `skyrond sheet` in a
// child process: a link planted at a picture's name, in a folder of one's own and in a shared
// sticky folder; a file size limit; a disk too full for a copy; two runs writing the same names
// at the same time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/scratch_files.h"
#include "run_skyrond.h"
#include "sheet_raster.h"
#include "stopped_writer.h"
#include "test_paths.h"
#include "unprivileged.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunResult;
using testing::TempFileNames;

const std::string kPerseidNight =
    "--date 2007-08-12 --time 23:00 --site 0 --catalogue 2007 --shower PER";
// The same file name, PER08127, for another night.
const std::string kPerseidNight2017 =
    "--date 2017-08-12 --time 23:00 --site 0 --catalogue 2007 --shower PER";

std::string Data() {
  return " --data " + testing::DataFolder();
}

class SheetFiles : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return scratch_.Path(name); }

  const testing::ScratchFolder scratch_;
  const std::string& folder_ = scratch_.Folder();
};

// In a folder of one's own the links are replaced by the files; what they point to stays.
TEST_F(SheetFiles, LinksAtThePicturesNamesAreReplacedNotFollowed) {
  fs::create_directories(Path("pictures"));
  fs::create_directories(Path("other"));
  for (const char* extension : {".bmp", ".png", ".pdf"}) {
    testing::WriteBytes(Path("other/victim") + extension, "someone's file");
    fs::create_symlink(std::string("../other/victim") + extension,
                       Path("pictures/PER08127") + extension);
  }
  const RunResult r = testing::RunSkyrondIn(folder_, "sheet --png --pdf " + kPerseidNight + Data());
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* extension : {".bmp", ".png", ".pdf"}) {
    EXPECT_FALSE(fs::is_symlink(Path("pictures/PER08127") + extension)) << extension;
    EXPECT_GT(fs::file_size(Path("pictures/PER08127") + extension), 1000u) << extension;
    EXPECT_TRUE(ReadFile(Path("other/victim") + extension) == "someone's file") << extension;
  }
  EXPECT_TRUE(TempFileNames(Path("pictures")).empty());
}

// In a world-writable sticky folder another user's link cannot be replaced: the sheet fails with
// that reason and the link's target, in a folder the user may write, is not touched. The run
// needs another user than the link's owner: the test plants the link as root and runs the sheet
// as an unprivileged user, with copies of the program and its data that anyone can read,
// wherever the build tree lies.
TEST_F(SheetFiles, AnotherUsersLinkInAStickyFolderFailsTheSheetAndIsNotFollowed) {
  ASSERT_EQ(geteuid(), 0u) << "planting another user's link needs root; run the tests as root";
  fs::copy_file(SKYROND_BINARY, Path("skyrond"));
  fs::copy(testing::DataFolder(), Path("skd"));
  fs::create_directories(Path("shared"));
  fs::create_directories(Path("other"));
  ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  ASSERT_EQ(chmod(Path("shared").c_str(), 01777), 0);
  ASSERT_EQ(chmod(Path("other").c_str(), 0777), 0);
  testing::WriteBytes(Path("other/victim.txt"), "someone's file");
  ASSERT_EQ(chmod(Path("other/victim.txt").c_str(), 0666), 0);
  fs::create_symlink("../other/victim.txt", Path("shared/PER08127.bmp"));

  testing::AsUnprivilegedUser({}, [&] {
    const RunResult r = testing::RunShellIn(
        folder_, "$TIMEOUT ./skyrond sheet --pictures shared --data skd " + kPerseidNight);
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "skyrond sheet: shared/PER08127.bmp: the file cannot be written (Operation not "
              "permitted)\n");
  });
  EXPECT_EQ(fs::read_symlink(Path("shared/PER08127.bmp")), "../other/victim.txt");
  EXPECT_TRUE(ReadFile(Path("other/victim.txt")) == "someone's file");
  EXPECT_TRUE(TempFileNames(Path("shared")).empty());
  EXPECT_TRUE(TempFileNames(Path("other")).empty());
}

// A write beyond `ulimit -f` is an error that names the file, not a kill by SIGXFSZ; the old
// sheet stays and no temporary file is left.
TEST_F(SheetFiles, AFileSizeLimitIsAnErrorNamingTheFile) {
  fs::create_directories(Path("pictures"));
  testing::WriteBytes(Path("pictures/PER08127.bmp"), "the old sheet");
  const RunResult r =
      testing::RunSkyrondIn(folder_, "sheet --png " + kPerseidNight + Data(), "ulimit -f 1000;");
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "skyrond sheet: pictures/PER08127.bmp: the file cannot be written (File too large)\n");
  EXPECT_TRUE(ReadFile(Path("pictures/PER08127.bmp")) == "the old sheet");
  EXPECT_TRUE(TempFileNames(Path("pictures")).empty());
}

// The file system pages (4 KiB) that `bytes` bytes take.
std::uintmax_t Pages(std::uintmax_t bytes) {
  return (bytes + 4095) / 4096;
}

struct TooFull {
  const char* copy;  // the copy that does not fit
  const char* out;   // what the run lists as written
};

// On a disk that holds the BMP but not a copy, the files before the copy are written, the copy
// keeps its old file whole (it is never rewritten in place), and the message names it with the
// whole reason. The disk is a small tmpfs in a mount namespace of the run's own.
TEST_F(SheetFiles, ACopyThatDoesNotFitLeavesItsOldFileWhole) {
  const RunResult made = testing::RunSkyrondIn(
      folder_, "sheet --png --pdf --pictures sizes " + kPerseidNight + Data());
  ASSERT_EQ(made.code, 0) << made.err;
  const std::uintmax_t bmp = Pages(fs::file_size(Path("sizes/PER08127.bmp")));
  const std::uintmax_t png = Pages(fs::file_size(Path("sizes/PER08127.png")));
  const std::uintmax_t pdf = Pages(fs::file_size(Path("sizes/PER08127.pdf")));
  const TooFull cases[] = {
      {"png", "full/PER08127.bmp\n"},
      {"pdf", "full/PER08127.bmp\nfull/PER08127.png\n"},
  };
  for (const TooFull& c : cases) {
    // The old copies (a page each), the new files before the copy, and half the copy.
    const std::uintmax_t room = 2 + bmp + (c.copy == std::string("png") ? png / 2 : png + pdf / 2);
    fs::remove_all(Path("after"));
    const RunResult r = testing::RunShellIn(
        folder_, "mkdir -p full after && unshare -Urm sh -c 'mount -t tmpfs -o size=" +
                     std::to_string(room * 4) +
                     "k tmpfs full && printf \"old png\" > full/PER08127.png && "
                     "printf \"old pdf\" > full/PER08127.pdf && $TIMEOUT \"$SKYROND\" sheet --png "
                     "--pdf --pictures full " +
                     kPerseidNight + Data() + "; code=$?; cp -a full/. after/; exit $code'");
    EXPECT_EQ(r.code, 1) << c.copy << r.err;
    EXPECT_EQ(r.out, c.out) << c.copy;
    EXPECT_EQ(r.err, std::string("skyrond sheet: full/PER08127.") + c.copy +
                         ": the file cannot be written (No space left on device)\n");
    EXPECT_EQ(ReadFile(Path("after/PER08127.bmp")), ReadFile(Path("sizes/PER08127.bmp"))) << c.copy;
    EXPECT_EQ(ReadFile(Path("after/PER08127.") + c.copy), std::string("old ") + c.copy);
    EXPECT_TRUE(TempFileNames(Path("after")).empty()) << c.copy;
  }
}

// A run of `skyrond sheet ARGS` started in the background from `folder`; Wait() gives its exit
// code.
class BackgroundSheet {
 public:
  BackgroundSheet(const std::string& folder, const std::string& args) {
    pid_ = fork();
    if (pid_ == 0) {
      const std::string command = "cd '" + folder + "' && exec env -u DISPLAY '" +
                                  std::string(SKYROND_BINARY) + "' sheet " + args +
                                  " > /dev/null 2>&1";
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
};

// Two runs write the sheet, its PNG and its PDF under the same names (PER08127 of 2007 and of
// 2017) at the same moment: both are held at the folder's lock with their temporary files
// complete, then let go together. The folder ends with the three files of one run, the same
// picture in each.
TEST_F(SheetFiles, TwoRunsForTheSameNamesLeaveTheFilesOfOneRun) {
  const std::string options = " --png --pdf --pictures pictures" + Data();
  ASSERT_EQ(
      testing::RunSkyrondIn(folder_, "sheet --pictures night2007 " + kPerseidNight + Data()).code,
      0);
  ASSERT_EQ(
      testing::RunSkyrondIn(folder_, "sheet --pictures night2017 " + kPerseidNight2017 + Data())
          .code,
      0);
  const std::string night2007 = ReadFile(Path("night2007/PER08127.bmp"));
  const std::string night2017 = ReadFile(Path("night2017/PER08127.bmp"));
  ASSERT_NE(night2007, night2017);

  fs::create_directories(Path("pictures"));
  testing::HeldFolder held(Path("pictures"));
  BackgroundSheet first(folder_, kPerseidNight + options);
  BackgroundSheet second(folder_, kPerseidNight2017 + options);
  ASSERT_TRUE(testing::WaitForTempFiles(Path("pictures"), 6)) << "the runs did not meet";
  held.Release();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(second.Wait(), 0);

  const std::string bmp = ReadFile(Path("pictures/PER08127.bmp"));
  EXPECT_TRUE(bmp == night2007 || bmp == night2017);
  const testing::Raster picture = testing::BmpRaster(bmp);
  const testing::Raster png = testing::PngRaster(Path("pictures/PER08127.png"));
  EXPECT_EQ(testing::PixelsDiffering(png, picture, 0, 0), 0);
  const testing::Raster page = testing::PdfRaster(Path("pictures/PER08127.pdf"));
  EXPECT_EQ(testing::PixelsDiffering(page, picture, 169, 77), 0);
  EXPECT_TRUE(TempFileNames(Path("pictures")).empty());
}

}  // namespace
}  // namespace skyrond
