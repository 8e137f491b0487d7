/*
 * Feeds damaged settings files to the store and to the decoder beneath it. The store tests go
 * through expectSetAside, which writes the bytes, opens a store on them and then inspects the
 * folder and the log. The decoder tests call settings_file::decode directly and look at its error.
 * Inputs are made by changing the bytes of a valid file, at random, or with settings_file::seal,
 * which adds a matching end line so that the checks behind the checksum are reached.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "log_text.h"
#include "settings_file_format.h"
#include "settings_fixture.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::errorText;
using testing::readBytes;
using testing::TempFolder;
using testing::validFileBytes;
using testing::writeBytes;

// Loads `bytes` as a store file and checks the whole damage path: the store starts empty, the
// bytes are kept untouched under the first free copy name, and the log gets exactly one error line
// naming the file, the copy and `expectedProblem`.
void expectSetAside(const TempFolder& folder, const std::string& bytes,
                    const std::string& expectedProblem, int expectedCopy = 1) {
  const auto file = folder / "settings.dat";
  const auto copy = folder / ("settings.dat.damaged-" + std::to_string(expectedCopy));
  writeBytes(file, bytes);

  // The capture has to be open before the store is built, because the constructor loads the file
  // and reports the damage.
  ScopedLogCapture log;
  SettingsStore settings(file);
  const std::string text = errorText(log);

  EXPECT_TRUE(settings.keys().empty());
  EXPECT_FALSE(std::filesystem::exists(file));
  // A failed ASSERT leaves only this helper; the calling test carries on with its next case.
  ASSERT_TRUE(std::filesystem::exists(copy)) << text;
  EXPECT_EQ(readBytes(copy), bytes);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(text.rfind("settings: ", 0), 0u) << text;
  EXPECT_NE(text.find(file.string() + " is damaged"), std::string::npos) << text;
  EXPECT_NE(text.find(copy.string()), std::string::npos) << text;
  EXPECT_NE(text.find(expectedProblem), std::string::npos) << text;
}

TEST(SettingsDamage, ADamagedFileIsKeptAsideReportedAndReplacedByDefaults) {
  TempFolder scratch;
  const std::string valid = validFileBytes(scratch / "valid.dat");
  std::string flipped = valid;
  // Turns the stored 12 into 92, which is still a well-formed number, so nothing but the checksum
  // can notice the change.
  flipped[valid.find("12")] = '9';

  struct Case {
    const char* name;
    std::string bytes;
    const char* problem;
  };
  // The binary case states its length of 10 because it ends in two NUL bytes, which a plain
  // literal would lose.
  const Case cases[] = {
      {"empty file", "", "empty"},
      {"someone else's text", "hello\n", "end line"},
      {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "end line"},
      {"a digit changed", flipped, "checksum mismatch"},
      {"bytes after the end line", valid + "b extra 1\n", "end line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    expectSetAside(folder, c.bytes, c.problem);

    // The game goes on: the next flush writes a fresh, valid file beside the kept copy.
    SettingsStore fresh(folder / "settings.dat");
    fresh.setInt("WhichJarCome", 1);
    ASSERT_TRUE(fresh.flush());
    // A new store is opened so that the value comes from the file and not from the memory of
    // `fresh`.
    EXPECT_EQ(SettingsStore(folder / "settings.dat").getInt("WhichJarCome"), 1);
  }
}

TEST(SettingsDamage, EachDamagedFileGetsItsOwnCopy) {
  TempFolder folder;
  expectSetAside(folder, "first damage\n", "end line", 1);
  // Copy 1 is taken by the first call, so the second must land in copy 2; the last check shows
  // that the first copy was not overwritten.
  expectSetAside(folder, "second damage\n", "end line", 2);
  EXPECT_EQ(readBytes(folder / "settings.dat.damaged-1"), "first damage\n");
}

TEST(SettingsDamage, AFileCutShortAtAnyByteIsDetected) {
  TempFolder scratch;
  const std::string valid = validFileBytes(scratch / "valid.dat");
  // The full length is left out because that file is valid. The longest cut drops just the final
  // byte, and even that must be detected. A new folder for each cut keeps the expected copy at
  // number 1.
  for (std::size_t length = 0; length < valid.size(); ++length) {
    SCOPED_TRACE("cut to " + std::to_string(length) + " of " + std::to_string(valid.size()));
    TempFolder folder;
    expectSetAside(folder, valid.substr(0, length), length == 0 ? "empty" : "");
  }
}

// The decoder alone, so that many thousands of inputs run in well under a second; the tests
// above show that whatever it rejects takes the set-aside path.
TEST(SettingsFileDecoder, RejectsEveryOneByteChangeOfAValidFile) {
  TempFolder scratch;
  const std::string valid = validFileBytes(scratch / "valid.dat");
  ASSERT_EQ(settings_file::decode(valid).error(), "");
  for (std::size_t at = 0; at < valid.size(); ++at) {
    // The sum is cut to one byte, and as no delta is a multiple of 256 the byte really changes.
    // Adding 0x80 flips the top bit, and 0xff amounts to minus one: 0x61 + 0xff = 0x160, which is
    // stored as 0x60.
    for (int delta : {1, 0x20, 0x80, 0xff}) {
      std::string changed = valid;
      changed[at] = static_cast<char>(changed[at] + delta);
      EXPECT_FALSE(settings_file::decode(changed).ok()) << "byte " << at << " +" << delta;
    }
  }
}

// Files whose checksum is right but whose content is not ours: hand-edited, or written by some
// other program. The checksum cannot catch these; the line parser must.
TEST(SettingsFileDecoder, RejectsWellSealedFilesWithBadContent) {
  const std::string header = "quillmoor-settings 1\n";
  const struct {
    std::string body;
    std::size_t count;
    const char* problem;
  } cases[] = {
      {"quillmoor-settings 2\n", 0, "unknown format version"},
      {"quillmoor-settings\n", 0, "bad first line"},
      {"other 1\n", 0, "bad first line"},
      {header + "\n", 1, "line 2: not an entry"},
      {header + "s a b c\n", 1, "line 2: not an entry"},
      {header + "int k 1\n", 1, "line 2: not an entry"},
      {header + "x k 1\n", 1, "line 2: bad value"},
      {header + "b k 2\n", 1, "line 2: bad value"},
      {header + "i k 12x\n", 1, "line 2: bad value"},
      {header + "i k \n", 1, "line 2: bad value"},
      {header + "i k 99999999999\n", 1, "line 2: bad value"},
      {header + "f k 1.5.2\n", 1, "line 2: bad value"},
      {header + "s k \\x4\n", 1, "line 2: bad value"},
      {header + "s k \\X41\n", 1, "line 2: bad value"},
      {header + "s k \\x4G\n", 1, "line 2: bad value"},
      {header + "s k \xC3\xA9\n", 1, "line 2: bad value"},
      {header + "s k\tx v\n", 1, "line 2: bad key"},
      {header + "i k 1\ni k 2\n", 2, "line 3: key out of order or repeated"},
      {header + "i k 1\ni a 2\n", 2, "line 3: key out of order or repeated"},
      {header + "i k 1\n", 2, "entry count mismatch"},
      {header + "i k 1\n", 0, "entry count mismatch"},
  };
  for (const auto& c : cases) {
    const std::string file = settings_file::seal(c.body, c.count);
    // A file accepted by mistake fails here too, since a successful result has no error text in
    // which to find the problem.
    EXPECT_NE(settings_file::decode(file).error().find(c.problem), std::string::npos)
        << file << "gave: " << settings_file::decode(file).error();
  }
  // Guards the table above: if the header or the sealing were wrong, the bad files could be
  // refused for that reason alone. The escape \x41 is 4 * 16 + 1 = 65, the letter A.
  const auto good = settings_file::decode(settings_file::seal(header + "s k \\x41\n", 1));
  ASSERT_EQ(good.error(), "") << "the cases above differ from this valid file in one place";
  EXPECT_EQ(std::get<std::string>(good->at("k")), "A");
}

TEST(SettingsFileDecoder, SurvivesRandomAndMutatedBytes) {
  TempFolder scratch;
  const std::string valid = validFileBytes(scratch / "valid.dat");
  // The fixed seed makes a failing run repeatable with the same standard library.
  std::mt19937 random(20240611);
  auto randomByte = [&] { return static_cast<char>(random() & 0xff); };
  auto pick = [&](std::size_t size) {
    // An index from 0 to size - 1. Size 0 is handled apart because size - 1 would wrap round to
    // the largest std::size_t.
    return size == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
  };
  int acceptedChanges = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    // A quarter of the rounds, 5000, use 0 to 199 random bytes. The other 15000 make one to four
    // edits to the valid file, which keeps most inputs close to something the decoder would
    // accept.
    if (round % 4 == 0) {
      bytes.resize(pick(200));
      for (char& c : bytes) c = randomByte();
    } else {
      bytes = valid;
      for (int edits = 1 + static_cast<int>(pick(4)); edits > 0; --edits) {
        switch (pick(4)) {
          case 0:
            // The + 1 lets the new byte also go after the last one.
            bytes.insert(pick(bytes.size() + 1), 1, randomByte());
            break;
          case 1:
            if (!bytes.empty()) bytes.erase(pick(bytes.size()), 1);
            break;
          case 2:
            // An earlier edit may have cut the text to nothing, and then there is no byte to
            // overwrite.
            if (!bytes.empty()) bytes[pick(bytes.size())] = randomByte();
            break;
          default:
            // Picks a length from 0 to the present size, so this edit only shortens the text or
            // leaves it as it is.
            bytes.resize(pick(bytes.size() + 1));
            break;
        }
      }
    }
    // Edits may cancel out; any other change that is accepted got past the checksum.
    if (bytes != valid && settings_file::decode(bytes).ok()) ++acceptedChanges;
  }
  EXPECT_EQ(acceptedChanges, 0);
}

}  // namespace
}  // namespace engine
