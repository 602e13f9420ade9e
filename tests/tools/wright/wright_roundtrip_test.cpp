// dump -> apply gives back the file byte for byte; writes go through the safe
// write and refuse a file changed after it was read.
#include <filesystem>
#include <fstream>
#include <thread>

#include "save/document/SaveDocument.h"
#include "tests/tools/wright/Fixtures.h"
#include "tests/tools/wright/WrightRun.h"
#include "tools/wright/GameFile.h"

namespace wright::testing {
namespace {

class WrightRoundTrip : public WrightTest {};

TEST_F(WrightRoundTrip, AnUnchangedDumpAppliesToTheSameBytes) {
  struct Case {
    const char* file;
    const char* kind;
    const char* set;  // an edit the dump then takes back
  };
  const Case cases[] = {
      {"D_Sce001.s9", "officer", "war=1"},
      {"D_Sav01.S9", "city", "population=1"},
      {"D_Sav02.S9", "newofficer", "given_name=X\\xA4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CopySample(c.file);
    const s9::Bytes original = Read(c.file);
    const Outcome dump = Wright({"dump", c.file, "--format", "json"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    Write("dump.json", s9::Bytes(dump.out.begin(), dump.out.end()));

    const Outcome unchanged = Wright({"apply", c.file, "dump.json"});
    EXPECT_EQ(unchanged.status, 0) << unchanged.err;
    EXPECT_EQ(Read(c.file), original);

    // Once changed, the dump writes the file back whole, through the codec.
    ASSERT_EQ(Wright({"set", c.file, c.kind, "0", c.set}).status, 0);
    ASSERT_NE(Read(c.file), original);
    const Outcome back = Wright({"apply", c.file, "dump.json"});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_NE(back.out.find(": written"), std::string::npos) << back.out;
    EXPECT_EQ(Read(c.file), original);
  }
}

TEST_F(WrightRoundTrip, ACsvDumpAppliesBackToTheSameBytes) {
  struct Case {
    const char* file;
    const char* kind;
    const char* before;  // set before the dump ("" for none)
    const char* set;     // an edit the dump then takes back
  };
  // A text comes back over one of its own length: bytes after a text's zero
  // belong to no field and stay as they are.
  const Case cases[] = {
      {"D_Sce001.s9", "city", "", "population=1"},
      {"D_Sav02.S9", "officer", "", "tactics=1,2"},
      {"D_Sav02.S9", "newtreasure", "name=a,\"b\"\\xA4", "name=qqqqqq"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.kind);
    CopySample(c.file);
    if (*c.before) {
      ASSERT_EQ(Wright({"set", c.file, c.kind, "0", c.before}).status, 0);
    }
    const s9::Bytes dumped = Read(c.file);
    const Outcome dump = Wright({"dump", c.file, c.kind, "--format", "csv"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    Write("edits.csv", s9::Bytes(dump.out.begin(), dump.out.end()));
    ASSERT_EQ(Wright({"set", c.file, c.kind, "0", c.set}).status, 0);
    ASSERT_NE(Read(c.file), dumped);
    const Outcome back = Wright({"apply", c.file, "edits.csv"});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(Read(c.file), dumped);
  }
}

TEST_F(WrightRoundTrip, AFileChangedAfterItWasReadIsNotOverwritten) {
  Write("a.S9", CleanSave(savewright::SaveVariant::Base));
  std::string reason;
  auto file = GameFile::Open("a.S9", reason);
  ASSERT_TRUE(file) << reason;
  // The game saves over it meanwhile: new bytes, a later time.
  s9::Bytes newer = CleanSave(savewright::SaveVariant::Base);
  newer[200] ^= 1;
  Write("a.S9", newer);
  std::filesystem::last_write_time(
      "a.S9", std::filesystem::last_write_time("a.S9") + std::chrono::seconds(5));
  auto error = file->WriteBack();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->reason, "the file changed after it was read; nothing was written");
  EXPECT_EQ(Read("a.S9"), newer);

  // Unchanged since reading, it is written.
  auto again = GameFile::Open("a.S9", reason);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->WriteBack());
  EXPECT_EQ(Read("a.S9"), newer);
}

}  // namespace
}  // namespace wright::testing
