// Reading the files the program is given: only regular files of a bounded size are read, so no
// input can make it wait (a FIFO without a writer) or exhaust its memory (a device such as
// /dev/zero). A FIFO is opened without blocking and refused like a folder or a device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace skyrond {

// The most bytes one file may hold: far above the largest file the program reads (the star
// catalogue of about 2 MB).
constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

// The bytes of a file, read with one read of the size the file has when it is opened (and more
// while it grows). Throws DataError "<path>: the file is missing", "<path>: the file is a folder,
// not a regular file" (a FIFO, a device, a socket alike), "<path>: the file holds N bytes, more
// than the 67108864 a file may hold" or "<path>: the file cannot be read (<reason>)".
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// A file read block by block, for a large file parsed as it comes (the star catalogue), which then
// needs no buffer of its size (whose fresh pages would cost more than the reads): opened and
// checked as ReadWholeFile does, with the same errors.
class FileBlocks {
 public:
  FileBlocks(const std::string& path, std::size_t blockBytes);
  ~FileBlocks();
  FileBlocks(const FileBlocks&) = delete;
  FileBlocks& operator=(const FileBlocks&) = delete;

  // The file's size when it was opened.
  std::size_t Size() const { return size_; }
  // The next blockBytes of the file, fewer only at its end, none after it; valid until the next
  // call. Throws DataError "<path>: the file cannot be read (<reason>)", or the size error of
  // ReadWholeFile for a file that grows beyond kMaxFileBytes while it is read.
  std::span<const std::uint8_t> Next();

 private:
  std::string path_;
  int fd_ = -1;
  std::size_t size_ = 0;
  std::size_t read_ = 0;
  std::vector<std::uint8_t> block_;
};

// The error text of a failed open: "the file is missing" or "the file cannot be read (<reason>)".
std::string OpenFailure(int errorNumber);

}  // namespace skyrond
