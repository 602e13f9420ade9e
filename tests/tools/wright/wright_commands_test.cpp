// Golden tests of every wright command on the samples and on built fixtures.
#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "scenario/document/ScenarioFields.h"
#include "tests/tools/wright/Fixtures.h"
#include "tests/tools/wright/WrightRun.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace wright::testing {
namespace {

using savewright::SaveVariant;

class WrightCommands : public WrightTest {
 protected:
  void SetUp() override {
    // The base class makes the temporary folder and enters it, so it has to run before the samples
    // are copied there. A sample that cannot be read is a fatal failure in SetUp, and GoogleTest
    // then skips the test body.
    WrightTest::SetUp();
    for (const char* sample : {"D_Sav01.S9", "D_Sav02.S9", "D_Sce001.s9"}) CopySample(sample);
  }
};

TEST_F(WrightCommands, HelpAndVersion) {
  // The empty list runs wright without arguments. The exit status is part of each transcript, so
  // the golden file fixes it along with the text.
  Golden("help", {{"--version"},
                  {"--help"},
                  {},
                  {"frobnicate"},
                  {"info", "--help"},
                  {"dump", "--help"},
                  {"diff", "--help"},
                  {"set", "--help"},
                  {"apply", "--help"},
                  {"check", "--help"},
                  {"check", "--format", "csv", "x"}});
}

TEST_F(WrightCommands, InfoNamesEveryFileAndWhatIsWrong) {
  Write("junk.bin", s9::Bytes(100, 1));
  // Damaged after it is built, so that the builder has no part in the false length.
  s9::Bytes damaged = CleanSave(SaveVariant::Extended);
  // Section 0 claims more bytes than the stream holds.
  s9::WriteU32(damaged, 132 + 4, 300'000);
  Write("damaged.S9", damaged);
  Write("faulty.S9", FaultySave());
  // The relative path lands in the test's own folder, which SetUp made current. Write does its
  // work inside existing folders here, so mods/deep is created first.
  std::filesystem::create_directories("mods/deep");
  Write("mods/deep/a.S9", CleanSave(SaveVariant::Base));
  Write("mods/b.s9", CleanScenario());
  // mods holds one file directly and one in deep, which lets the runs with and without --recursive
  // differ. The output is compared as one text, so with three jobs the order must not depend on
  // which of them ends first.
  Golden("info", {{"info", "D_Sav01.S9", "D_Sav02.S9", "D_Sce001.s9", "junk.bin", "damaged.S9",
                   "faulty.S9"},
                  {"info", "mods"},
                  {"info", "--recursive", "mods", "--jobs", "3"},
                  {"info", "missing.S9"}});
}

TEST_F(WrightCommands, DumpShowsEveryNamedField) {
  Write("junk.bin", s9::Bytes(100, 1));
  // Officer 805 lies in 800-849, the records of the extended variant; the refusals below ask the
  // other save for officer 800. Each Golden call has its own file, so a difference in one format
  // does not keep the others from being compared.
  Golden("dump_text", {{"dump", "D_Sav01.S9", "officer", "326", "700"},
                       {"dump", "D_Sav02.S9", "officer", "805"},
                       {"dump", "D_Sav02.S9", "newofficer", "0"},
                       {"dump", "D_Sce001.s9", "officer", "326"},
                       {"dump", "D_Sce001.s9", "force", "0"}});
  Golden("dump_json", {{"dump", "D_Sav02.S9", "city", "13", "--format", "json"},
                       {"dump", "D_Sce001.s9", "treasure", "0", "1", "--format", "json"}});
  Golden("dump_csv", {{"dump", "D_Sce001.s9", "city", "--format", "csv"},
                      {"dump", "D_Sav01.S9", "officer", "326", "700", "--format", "csv"}});
  Golden("dump_refusals", {{"dump", "D_Sav01.S9", "training"},
                           {"dump", "D_Sav01.S9", "officer", "800"},
                           {"dump", "D_Sav01.S9", "--format", "csv"},
                           {"dump", "D_Sce001.s9", "--format", "yaml"},
                           {"dump", "junk.bin"}});
}

TEST_F(WrightCommands, DiffNamesFieldsThenOtherBytes) {
  // The changes are made through the document and saved under a new name, so D_Sav02.S9 stays as
  // it was for the comparison. Some go through named setters and some straight to bytes, to give
  // diff both kinds to report.
  savewright::SaveDocument document;
  ASSERT_TRUE(document.Load("D_Sav02.S9"));
  document.Officer(326).SetWar(100);
  document.Officer(326).SetLoyalty(3, 77);
  document.City(13).SetPopulation(123456);
  // Byte 8 of an officer record and a byte of area 0 belong to no named field.
  document.Record(savewright::SaveArea::Officers, 1)[8] = 0x5A;
  document.Record(savewright::SaveArea::Officers, 1)[9] = 0x5B;
  // Flipping the bits makes the byte differ whatever the sample holds.
  document.Area(savewright::SaveArea::Area0)[100] ^= 0xFF;
  // The result is true on failure, the opposite of what Load returns.
  ASSERT_FALSE(document.Save("after.S9"));
  s9::Bytes scenario = Read("D_Sce001.s9");
  // The scenario is edited as plain bytes: Put finds the place of a field through the table, and
  // the two flips after it go past the table.
  Put(scenwright::ScenarioFieldTable(), scenario, "officer", 326, "war", 100);
  Put(scenwright::ScenarioFieldTable(), scenario, "city", 13, "owner", 255);
  scenario[110] ^= 1;  // between the header and the buildings: no named field
  scenario[111] ^= 1;
  // (Names apart in more than case: Windows' names ignore case.)
  Write("after_scenario.s9", scenario);
  Golden("diff", {{"diff", "D_Sav02.S9", "after.S9"},
                  {"diff", "D_Sce001.s9", "after_scenario.s9"},
                  {"diff", "D_Sav02.S9", "after.S9", "--format", "json"},
                  {"diff", "D_Sav02.S9", "D_Sav02.S9"},
                  {"diff", "D_Sav02.S9", "D_Sav01.S9"},
                  {"diff", "D_Sav02.S9", "missing.S9"}});
}

TEST_F(WrightCommands, SetWritesCheckedEditsOrNothing) {
  const s9::Bytes before = Read("D_Sav02.S9");
  // A run is refused as a whole. In the second one war=90 must not reach the file, because the
  // personality beside it is bad. The refusals come before the successful runs so that the file
  // can be compared with the untouched sample.
  Golden("set_refusals",
         {{"set", "D_Sav02.S9", "officer", "326", "war=300"},
          {"set", "D_Sav02.S9", "officer", "326", "war=90", "personality=鲁莽"},
          {"set", "D_Sav02.S9", "officer", "326", "status=9", "wound=16", "loyalty[50]=1"},
          {"set", "D_Sav02.S9", "officer", "326", "tactics=0,31", "experience=1,2"},
          {"set", "D_Sav02.S9", "officer", "850", "war=1"},
          {"set", "D_Sav01.S9", "training", "0", "war=1"},
          {"set", "D_Sav02.S9", "officer", "326", "strength=1", "war"},
          {"set", "D_Sav02.S9", "newofficer", "0", "surname=龘龘龘"},
          {"set", "D_Sav02.S9", "newtreasure", "0", "name=\\x4"},
          // A head length the stream cannot take: the codec could write no file.
          {"set", "D_Sav02.S9", "head", "12", "length=5"}});
  EXPECT_EQ(Read("D_Sav02.S9"), before) << "a refused set wrote the file";

  // The second run repeats a value that the first has already set, so it shows what set prints
  // when nothing changes. These runs build on one another, and their order is part of the golden
  // file.
  Golden("set", {{"set", "D_Sav02.S9", "officer", "326", "war=100", "personality=慎重",
                  "loyalty[3]=80", "tactics=0,3,30", "title=0x40"},
                 {"set", "D_Sav02.S9", "officer", "326", "war=100"},
                 {"set", "D_Sce001.s9", "city", "13", "population=500000", "province=豫州"},
                 {"set", "D_Sav02.S9", "newofficer", "0", "given_name=A\\\\B\\xA4"}});
  // Read back from the disk into a new document, so the checks below see what was written and not
  // what was printed.
  savewright::SaveDocument document;
  ASSERT_TRUE(document.Load("D_Sav02.S9"));
  EXPECT_EQ(document.Officer(326).War(), 100);
  // 慎重 is the name of value 3.
  EXPECT_EQ(document.Officer(326).Personality(), 3);
  EXPECT_EQ(document.Officer(326).Loyalty(3), 80);
  EXPECT_EQ(document.Officer(326).Title(), 0x40);
  // The argument reaches wright as A\\B\xA4. The doubled backslash becomes one and \xA4 a single
  // byte, which leaves four bytes in the field.
  EXPECT_EQ(document.NewOfficer(0).GivenNameBig5(), "A\\B\xA4");

  // The file as a run found it is kept beside it, as the editors keep it.
  const s9::Bytes found = Read("D_Sav02.S9");
  ASSERT_EQ(Wright({"set", "D_Sav02.S9", "officer", "1", "war=1"}).status, 0);
  EXPECT_EQ(Read("D_Sav02.S9.bak"), found);
}

TEST_F(WrightCommands, ApplyRefusesAnyBadEditAndWritesNothing) {
  const s9::Bytes before = Read("D_Sav01.S9");
  // Goes through Write as bytes, so the line ends in the CSV texts stay exactly as given.
  auto edits = [&](const std::string& name, const std::string& json) {
    Write(name, s9::Bytes(json.begin(), json.end()));
  };
  // The files go wrong one level deeper each time: text cut off, a list at the top, the wrong type
  // of file, bad kinds, bad records and at last bad fields.
  edits("broken.json", "{\"records\": ");
  edits("shape.json", "[1, 2]");
  edits("type.json", R"({"type": "scenario", "records": {}})");
  edits("kinds.json", R"({"records": {"dragon": [], "officer": {"n": 1}}})");
  edits("records.json",
        R"({"records": {"officer": [{"n": 900, "fields": {}}, {"fields": {}}, 7]}})");
  // war 100 is a good value among bad ones, and the comparison after the runs shows that it was
  // not written alone.
  edits("fields.json", R"({"records": {"officer": [{"n": 326, "fields": {
          "war": 100, "wound": 20, "personality": "无", "loyalty": [1, 2], "strength": 1,
          "tactics": [40], "status": true}}],
        "newtreasure": [{"n": 0, "fields": {"name": 5}}]}})");
  Golden("apply_refusals", {{"apply", "D_Sav01.S9", "broken.json"},
                            {"apply", "D_Sav01.S9", "shape.json"},
                            {"apply", "D_Sav01.S9", "type.json"},
                            {"apply", "D_Sav01.S9", "kinds.json"},
                            {"apply", "D_Sav01.S9", "records.json"},
                            {"apply", "D_Sav01.S9", "fields.json"},
                            {"apply", "D_Sav01.S9", "missing.json"}});
  EXPECT_EQ(Read("D_Sav01.S9"), before) << "a refused apply wrote the file";

  edits("heading.csv", "n,kind\r\n1,officer\r\n");
  // The heading has six columns. The first row has four cells, the second no number for n, and the
  // third a quoted cell that reads as a, "quoted" name and so does not split at its comma. The
  // last row puts an officer's columns to a city.
  edits("cells.csv",
        "kind,n,name,war,personality,loyalty[2]\r\n"
        "officer,326,曹操,99\r\n"
        "officer,x,曹操,99,0,1\r\n"
        "officer,327,\"a, \"\"quoted\"\" name\",300,慎重,256\r\n"
        "city,1,x,1,2,3\r\n");
  edits("open.csv", "kind,n,name\r\nofficer,1,\"never closed\r\n");
  Golden("apply_csv_refusals", {{"apply", "D_Sav01.S9", "heading.csv"},
                                {"apply", "D_Sav01.S9", "cells.csv"},
                                {"apply", "D_Sav01.S9", "open.csv"}});
  EXPECT_EQ(Read("D_Sav01.S9"), before) << "a refused apply wrote the file";

  // "name" is for people; a value may be given by its name.
  edits("good.json", R"({"type": "base save", "records": {"officer": [
          {"n": 326, "name": "ignored", "fields": {"war": 99, "status": "一般"}}]}})");
  // Applied twice on purpose: the second run finds the values already in place.
  Golden("apply", {{"apply", "D_Sav01.S9", "good.json"}, {"apply", "D_Sav01.S9", "good.json"}});
}

TEST_F(WrightCommands, CheckFindsFaultsInFieldsAndAcrossRecords) {
  // The two faulty files are checked together in one run, and the save again as JSON. The clean
  // files and the samples share a run of their own, so a false alarm on a sound file would change
  // the golden text.
  Write("faulty.S9", FaultySave());
  // (Names apart in more than case: Windows' names ignore case.)
  Write("faulty_scenario.s9", FaultyScenario());
  Write("clean.S9", CleanSave(SaveVariant::Extended));
  Write("clean_scenario.s9", CleanScenario());
  // Three bytes, far too short for either kind of file.
  Write("junk.bin", s9::Bytes(3, 0));
  Golden("check", {{"check", "faulty.S9", "faulty_scenario.s9"},
                   {"check", "--format", "json", "faulty.S9"},
                   {"check", "clean.S9", "clean_scenario.s9", "D_Sav01.S9", "D_Sav02.S9"},
                   {"check", "junk.bin"}});
}

}  // namespace
}  // namespace wright::testing
