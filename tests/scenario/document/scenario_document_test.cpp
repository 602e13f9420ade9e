/*
 * Checks how ScenarioDocument ties a path to its byte buffer, using files in a temporary folder,
 * and then checks the sample scenario kept in the source tree. A document must have its path set
 * before LoadScenarioFile or WriteScenarioFile is called, since neither takes one. The sample
 * tests find their file through WRIGHT_SOURCE_DIR and stop at once when that variable is not set.
 */
#include "scenario/document/ScenarioDocument.h"
#include "scenario/document/ScenarioFields.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/fixtures/ScenarioFileBuilder.h"
#include "tools/fixtures/ScenarioSample.h"

namespace scenwright {
namespace {

namespace fs = std::filesystem;

class ScenarioDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name joins the run's seed and the test's name, so the tests of one run do not share a
    // folder. The same name can come back in a later run, hence the remove_all before the folders
    // are made.
    dir_ = fs::temp_directory_path() /
           ("scen-doc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sub");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ScenarioDocumentTest, OpenedPathShowsTheBareNameAndReadsInItsFolder) {
  const std::string file = (dir_ / "sub" / "D_Sce005.s9").string();
  // WriteTo gives a result that is true on failure, hence ASSERT_FALSE; WriteScenarioFile below
  // works the same way.
  ASSERT_FALSE(fixtures::ScenarioFileBuilder().Set(44, 2, 4321).WriteTo(file));
  ScenarioDocument doc;
  doc.SetOpenedPath(file);
  EXPECT_EQ(doc.Path(), "D_Sce005.s9");
  EXPECT_EQ(doc.FilePath(), file);
  ASSERT_EQ(doc.LoadScenarioFile().status, ScenarioDocument::LoadStatus::Loaded);
  EXPECT_TRUE(doc.Usable());
  EXPECT_EQ(doc.U16(44), 4321);

  doc.SetU16(44, 7);
  const std::string other = (dir_ / "copy.s9").string();
  // From here Path() gives the whole path, where SetOpenedPath had left the bare name, and the
  // write goes to the copy.
  doc.SetSavedPath(other);
  EXPECT_EQ(doc.Path(), other);
  ASSERT_FALSE(doc.WriteScenarioFile());
  ScenarioDocument reread;
  reread.SetSavedPath(other);
  reread.LoadScenarioFile();
  EXPECT_EQ(reread.Buffer(), doc.Buffer());
}

TEST_F(ScenarioDocumentTest, MissingFileEmptiesTheBufferAndReadFailuresKeepIt) {
  ScenarioDocument doc;
  doc.MutableBuffer() = s9::Bytes(kScenarioFileSize, 1);
  doc.SetOpenedPath((dir_ / "gone.s9").string());
  EXPECT_EQ(doc.LoadScenarioFile().status, ScenarioDocument::LoadStatus::Missing);
  EXPECT_TRUE(doc.Empty());

  // A folder can be opened but not read: the buffer stays as it was.
  doc.MutableBuffer() = s9::Bytes(kScenarioFileSize, 1);
  doc.SetOpenedPath((dir_ / "sub").string());
  ScenarioDocument::LoadResult result = doc.LoadScenarioFile();
  EXPECT_EQ(result.status, ScenarioDocument::LoadStatus::ReadFailed);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_TRUE(doc.Usable());
}

TEST(ScenarioSample, CommittedSampleMatchesItsBuilderAndIsPlausible) {
  const char* source = std::getenv("WRIGHT_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  ScenarioDocument doc;
  doc.SetSavedPath((fs::path(source) / "samples" / "D_Sce001.s9").string());
  ASSERT_EQ(doc.LoadScenarioFile().status, ScenarioDocument::LoadStatus::Loaded);
  EXPECT_EQ(doc.Buffer(), fixtures::SampleScenario().Bytes())
      << "run `make regen-sample` after changing the sample's builder";
  int ruled = 0, owned = 0;
  for (int f = 0; f < kForceCount; ++f)
    if (doc.U16(kForceBlock.Entry(f) + fields::force::kRuler.offset) < kNoOfficer) {
      ++ruled;
      const int ruler = doc.U16(kForceBlock.Entry(f) + fields::force::kRuler.offset);
      const int home = doc.U8(kOfficerBlock.Entry(ruler) + fields::officer::kLocation.offset);
      EXPECT_EQ(doc.U8(kCityBlock.Entry(home) + fields::city::kOwner.offset), f)
          << "ruler of force " << f;
      EXPECT_EQ(doc.U8(kOfficerBlock.Entry(ruler) + fields::officer::kStatus.offset), 0);
    }
  for (int c = 0; c < kCityCount; ++c)
    owned += doc.U16(kCityBlock.Entry(c) + fields::city::kOwner.offset) < 50;
  EXPECT_GE(ruled, 10);
  EXPECT_GE(owned, 20);
}

TEST(ScenarioSample, EveryRuleTableShowsNumbers) {
  const char* source = std::getenv("WRIGHT_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  ScenarioDocument doc;
  doc.SetSavedPath((fs::path(source) / "samples" / "D_Sce001.s9").string());
  ASSERT_EQ(doc.LoadScenarioFile().status, ScenarioDocument::LoadStatus::Loaded);
  // A field the page shows for each entry of its table; most entries hold a number.
  const struct {
    const char* field;
    int entries;
  } kTables[] = {{"tactic.experience", 31},      {"tactic.power", 12},
                 {"formation.versus_units", 26}, {"formation.cost", 26},
                 {"building.durability", 17},    {"building.cost", 17},
                 {"rulerrank.troop_limit", 9},   {"title.troops", 77},
                 {"title.salary", 77},           {"formation.view_distance", 26}};
  for (const auto& table : kTables) {
    int filled = 0;
    for (int e = 0; e < table.entries; ++e) {
      const auto place = fixtures::FindScenarioField(table.field, e);
      ASSERT_TRUE(place.has_value()) << table.field;
      filled += (place->width == 1 ? doc.U8(place->offset) : doc.U16(place->offset)) != 0;
    }
    // The division drops the remainder: of 31 entries more than 15 must be non-zero, so 16 are
    // enough.
    EXPECT_GT(filled, table.entries / 2) << table.field;
  }
}

}  // namespace
}  // namespace scenwright
