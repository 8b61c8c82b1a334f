// SPDX-License-Identifier: MIT
// Reading and writing the player's files safely: only regular files of a bounded size are
// read, nothing waits on a named pipe, a write goes through a link and never replaces what
// could not be read, and what a killed write left behind goes at the next one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "error.h"
#include "platform/atomic_write.h"
#include "platform/files.h"

namespace wander {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) /
           ("wander-files-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  static std::string Text(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
  }
  fs::path dir_;
};

// The fault ReadFile names, or "" when it reads.
std::string ReadFault(const std::string& path, std::uint64_t limit) {
  try {
    ReadFile(path, limit);
    return "";
  } catch (const Error& e) {
    EXPECT_EQ(e.file(), path);
    return e.message();
  }
}

TEST_F(Files, OnlyRegularFilesWithinTheLimitAreRead) {
  std::ofstream(Path("small")) << "12345";
  fs::create_directory(Path("folder"));
  // Sparse: a file larger than its limit costs no disk.
  {
    std::ofstream(Path("large")) << "";
    fs::resize_file(Path("large"), 1025);
  }
  fs::create_symlink(Path("small"), Path("link"));
  struct Case {
    std::string path;
    std::uint64_t limit;
    std::string fault;
  };
  const Case cases[] = {
      {Path("small"), 5, ""},
      {Path("link"), 5, ""},  // a link to a file is read
      {Path("small"), 4, "is too large: such a file may hold at most 4 bytes"},
      {Path("large"), 1024, "is too large: such a file may hold at most 1024 bytes"},
      {Path("folder"), 1024, "is a folder, not a file"},
      {"/dev/zero", 1024, "is a device, not a regular file"},
      {Path("missing"), 1024, "cannot open: No such file or directory"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadFault(c.path, c.limit), c.fault) << c.path;
  EXPECT_EQ(ReadFileIfAny(Path("missing"), 1024), std::nullopt);
  EXPECT_EQ(ReadFileIfAny(Path("small/below"), 1024), std::nullopt);  // a file as a folder
  EXPECT_THROW(ReadFileIfAny(Path("folder"), 1024), Error);
}

TEST_F(Files, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  const std::string fifo = Path("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto read = std::async(std::launch::async, [&] { return ReadFault(fifo, 1024); });
  if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    ADD_FAILURE() << "reading a named pipe waits for a writer";
    // Let the waiting reader go, so that the test ends.
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
  }
  EXPECT_EQ(read.get(), "is a named pipe, not a regular file");
}

TEST_F(Files, AWriteGoesThroughALinkAndKeepsThePermissions) {
  fs::create_directory(Path("real"));
  std::ofstream(Path("real/settings.ini")) << "old";
  fs::permissions(Path("real/settings.ini"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real/settings.ini", Path("settings.ini"));  // relative to the link
  WriteFileAtomically(Path("settings.ini"), "new");
  EXPECT_TRUE(fs::is_symlink(Path("settings.ini")));
  EXPECT_EQ(Text(Path("real/settings.ini")), "new");
  EXPECT_EQ(fs::status(Path("real/settings.ini")).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write);
  // A link to nothing yet makes its target.
  fs::create_symlink(Path("real/later.ini"), Path("later.ini"));
  WriteFileAtomically(Path("later.ini"), "made");
  EXPECT_EQ(Text(Path("real/later.ini")), "made");
  EXPECT_EQ(ListDirectory(Path("real")), (std::vector<std::string>{"later.ini", "settings.ini"}));
}

TEST_F(Files, WhatCannotBeReadIsNeverReplaced) {
  const std::string fifo = Path("pipe.ini");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  {
    std::ofstream(Path("large.ini")) << "";
    fs::resize_file(Path("large.ini"), 2048);
  }
  bool asked = false;
  const FileUpdate update = [&](const std::optional<std::string>&) {
    asked = true;
    return std::optional<std::string>("replaced");
  };
  EXPECT_THROW(UpdateFile(fifo, 1024, update), Error);
  EXPECT_THROW(UpdateFile(Path("large.ini"), 1024, update), Error);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(fs::file_size(Path("large.ini")), 2048u);
  // Nor is a pipe replaced by a plain write.
  EXPECT_THROW(WriteFileAtomically(fifo, "x"), Error);
  EXPECT_TRUE(fs::is_fifo(fifo));
  // A file that is not there is made; one that is gets its text; none leaves it.
  UpdateFile(Path("new.ini"), 1024, [](const std::optional<std::string>& old) {
    return std::optional<std::string>(old ? "had " + *old : "none");
  });
  EXPECT_EQ(Text(Path("new.ini")), "none");
  UpdateFile(Path("new.ini"), 1024, [](const std::optional<std::string>& old) {
    return std::optional<std::string>(old ? "had " + *old : "none");
  });
  EXPECT_EQ(Text(Path("new.ini")), "had none");
  UpdateFile(Path("new.ini"), 1024, [](const std::optional<std::string>&) { return std::nullopt; });
  EXPECT_EQ(Text(Path("new.ini")), "had none");
}

TEST_F(Files, AKilledWritesTemporaryFileGoesAtTheNextWrite) {
  const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Left by a write killed before its rename; another file's, a player's and a brand new one
  // (a write of another game now, not yet locked) stay.
  for (const char* name : {"settings.ini.wander-tmp-a1B2c3", "progress.ini.wander-tmp-a1B2c3",
                           "settings.ini.backup", "settings.ini.wander-tmp-mine"}) {
    std::ofstream(Path(name)) << "x";
    fs::last_write_time(Path(name), an_hour_ago);
  }
  std::ofstream(Path("settings.ini.wander-tmp-n0w0n0")) << "x";
  WriteFileAtomically(Path("settings.ini"), "s");
  EXPECT_EQ(ListDirectory(dir_.string()),
            (std::vector<std::string>{"progress.ini.wander-tmp-a1B2c3", "settings.ini",
                                      "settings.ini.backup", "settings.ini.wander-tmp-mine",
                                      "settings.ini.wander-tmp-n0w0n0"}));
}

TEST(ShortQuote, CutsLongTextAtACharacter) {
  EXPECT_EQ(ShortQuote("short"), "short");
  EXPECT_EQ(ShortQuote(std::string(10'000'000, 'x')), std::string(40, 'x') + "...");
  // "é" is two bytes; the cut never splits one.
  EXPECT_EQ(ShortQuote("abc\xC3\xA9", 4), "abc...");
}

}  // namespace
}  // namespace wander
