// Writing files whole through core/replace_file: a link at the name is replaced, never written
// through; each writer has its own temporary file; a set is committed in order and a failure
// keeps what it did not reach; stale temporary files are told from live ones by their lock.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/replace_file.h"
#include "data/scratch_files.h"
#include "stopped_writer.h"
#include "test_paths.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;
using testing::TempFileNames;

class ReplaceFileTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return scratch_.Path(name); }

  const testing::ScratchFolder scratch_;
  const std::string& folder_ = scratch_.Folder();
};

struct PlantedLink {
  const char* what;
  const char* link;    // the link's text, planted at pictures/out.png
  const char* target;  // a file the link reaches, with its contents ("" for none)
};

// The link itself is replaced by the new file; what it points to is never written, whatever it
// is. (The site list's writer, AtLink::kReplaceTarget, is tested with the site list.)
TEST_F(ReplaceFileTest, ALinkAtTheNameIsReplacedAndItsTargetNeverWritten) {
  const PlantedLink cases[] = {
      {"a file of another folder", "../other/victim.txt", "other/victim.txt"},
      {"an absolute path", "", "other/victim.txt"},
      {"a chain of links", "../other/link", "other/victim.txt"},
      {"a missing file", "../other/missing.txt", ""},
      {"a folder", "../other", ""},
  };
  for (const PlantedLink& c : cases) {
    fs::remove_all(Path("pictures"));
    fs::remove_all(Path("other"));
    fs::create_directories(Path("pictures"));
    fs::create_directories(Path("other"));
    testing::WriteBytes(Path("other/victim.txt"), "someone's text");
    fs::create_symlink("victim.txt", Path("other/link"));
    const std::string link = *c.link ? c.link : Path(c.target);
    fs::create_symlink(link, Path("pictures/out.png"));

    ReplaceFile(Path("pictures/out.png"), "picture", 7);

    EXPECT_FALSE(fs::is_symlink(Path("pictures/out.png"))) << c.what;
    EXPECT_EQ(testing::ReadBytes(Path("pictures/out.png")), "picture") << c.what;
    EXPECT_EQ(testing::ReadBytes(Path("other/victim.txt")), "someone's text") << c.what;
    EXPECT_TRUE(fs::is_symlink(Path("other/link"))) << c.what;
    EXPECT_FALSE(fs::exists(Path("other/missing.txt"))) << c.what;
    EXPECT_TRUE(TempFileNames(Path("pictures")).empty()) << c.what;
    EXPECT_TRUE(TempFileNames(Path("other")).empty()) << c.what;
  }
}

// Two writers of one name, their writes interleaved: each writes its own temporary file, and
// the file is always one writer's whole bytes.
TEST_F(ReplaceFileTest, InterleavedWritersOfOneNameNeverMixTheirBytes) {
  const std::string path = Path("sheet.bmp");
  testing::WriteBytes(path, "old");
  FileReplacement first(path);
  FileReplacement second(path);
  first.Write("AAAA", 4);
  second.Write("BBBBBBBB", 8);
  first.Write("AAAA", 4);
  EXPECT_EQ(testing::ReadBytes(path), "old");
  second.Commit();
  EXPECT_EQ(testing::ReadBytes(path), "BBBBBBBB");
  first.Commit();
  EXPECT_EQ(testing::ReadBytes(path), "AAAAAAAA");
  EXPECT_EQ(TempFileNames(folder_), std::vector<std::string>{});
}

TEST_F(ReplaceFileTest, AReplacementGivenUpLeavesTheOldFileAndNoTrace) {
  const std::string path = Path("sheet.pdf");
  testing::WriteBytes(path, "old");
  {
    FileReplacement file(path);
    file.Write("new", 3);
  }
  EXPECT_EQ(testing::ReadBytes(path), "old");
  EXPECT_EQ(fs::directory_iterator(folder_)->path().filename(), "sheet.pdf");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// A set stops at its first failure: the files before it are written, the ones after it keep
// their old contents, and no temporary file is left.
TEST_F(ReplaceFileTest, ASetCommitsInOrderUpToItsFirstFailure) {
  testing::WriteBytes(Path("a.bmp"), "old a");
  fs::create_directories(Path("b.png/inside"));  // a folder cannot be replaced by a file
  testing::WriteBytes(Path("c.pdf"), "old c");
  std::vector<FileReplacement> files;
  for (const char* name : {"a.bmp", "b.png", "c.pdf"}) {
    files.emplace_back(Path(name));
    files.back().Write("new", 3);
  }
  try {
    CommitTogether(files);
    FAIL() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()),
              Path("b.png") + ": the file cannot be written (Is a directory)");
  }
  EXPECT_TRUE(files[0].Committed());
  EXPECT_FALSE(files[1].Committed());
  EXPECT_FALSE(files[2].Committed());
  files.clear();
  EXPECT_EQ(testing::ReadBytes(Path("a.bmp")), "new");
  EXPECT_TRUE(fs::is_directory(Path("b.png/inside")));
  EXPECT_EQ(testing::ReadBytes(Path("c.pdf")), "old c");
  EXPECT_EQ(TempFileNames(folder_), std::vector<std::string>{});
}

// The temporary files of a writer killed before its rename are removed; those of a live writer,
// here stopped at the folder's lock, are kept, and it then finishes its files.
TEST_F(ReplaceFileTest, TheCleanUpRemovesAKilledWritersFilesAndKeepsALiveOnes) {
  testing::HeldFolder held(folder_);
  testing::StoppedWriter killed(held, {Path("PER08127.bmp"), Path("PER08127.png")}, "killed");
  killed.Kill();
  testing::StoppedWriter live(held, {Path("GEM12147.bmp")}, "live");
  ASSERT_EQ(TempFileNames(folder_).size(), 3u);

  RemoveStaleTempFilesIn(folder_);

  const std::vector<std::string> left = TempFileNames(folder_);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].rfind("GEM12147.bmp.tmp", 0), 0u) << left[0];
  held.Release();
  EXPECT_EQ(live.Wait(), 0);
  EXPECT_EQ(testing::ReadBytes(Path("GEM12147.bmp")), "live");
  EXPECT_FALSE(fs::exists(Path("PER08127.bmp")));
  EXPECT_EQ(TempFileNames(folder_), std::vector<std::string>{});
}

// Only regular files of the temporary names are removed: anything else with such a name, and
// a file of another name, stays; a FIFO does not stop the clean-up.
TEST_F(ReplaceFileTest, TheCleanUpLeavesEverythingElse) {
  testing::WriteBytes(Path("notes.txt"), "notes");
  testing::WriteBytes(Path("a.bmp.tmp12"), "not a temporary name");
  testing::WriteBytes(Path(".tmp1-2"), "no file name before the mark");
  testing::WriteBytes(Path("victim.txt"), "someone's text");
  fs::create_symlink("victim.txt", Path("b.bmp.tmp1-2"));
  fs::create_directories(Path("c.bmp.tmp1-2"));
  ASSERT_EQ(mkfifo(Path("d.bmp.tmp1-2").c_str(), 0600), 0);
  testing::WriteBytes(Path("e.bmp.tmp1-2"), "stale");

  RemoveStaleTempFilesIn(folder_);

  for (const char* kept : {"notes.txt", "a.bmp.tmp12", ".tmp1-2", "victim.txt", "b.bmp.tmp1-2",
                           "c.bmp.tmp1-2", "d.bmp.tmp1-2"}) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(Path(kept)))) << kept;
  }
  EXPECT_EQ(testing::ReadBytes(Path("victim.txt")), "someone's text");
  EXPECT_FALSE(fs::exists(Path("e.bmp.tmp1-2")));
}

}  // namespace
}  // namespace skyrond
