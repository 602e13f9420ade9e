// Writes the first corpus of every fuzz target, made with the test builders:
//   fuzz_seeds FOLDER    ->  FOLDER/<target>/seed-N
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Gbk.h"
#include "fuzz/support/FuzzFiles.h"
#include "save/document/TextConversion.h"
#include "save/pages/treasures/NewTreasureFile.h"
#include "tools/fixtures/FaceFiles.h"
#include "tools/fixtures/FacePalette.h"
#include "tools/fixtures/SaveFileBuilder.h"
#include "tools/fixtures/ScenarioFileBuilder.h"
#include "tools/fixtures/ScenarioSample.h"

namespace {

using savewright::SaveArea;
using savewright::SaveVariant;
namespace fs = std::filesystem;

s9::Bytes Of(const std::string& text) {
  return s9::Bytes(text.begin(), text.end());
}
s9::Bytes Join(std::vector<s9::Bytes> pieces) {
  s9::Bytes all;
  for (const s9::Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}
// A number as fuzz::FuzzInput::Below reads it: big-endian in `bytes` bytes.
s9::Bytes Number(std::uint32_t value, int bytes) {
  s9::Bytes out;
  // Number(40, 2) gives 00 28; bits above the requested bytes are dropped.
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return out;
}
// Bytes with no meaning of their own, the same on every run.
s9::Bytes Noise(std::size_t size, std::uint32_t seed) {
  s9::Bytes out(size);
  // Each step updates seed, wrapping at 32 bits, and gives bits 16 to 23, as the low bits of such
  // a generator repeat soonest.
  for (auto& b : out) b = static_cast<std::uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
  return out;
}

std::vector<s9::Bytes> SaveSeeds() {
  using savewright::fixtures::SaveFileBuilder;
  SaveFileBuilder busy(SaveVariant::Extended, 151);
  busy.Set(SaveArea::Forces, 0, 0, 4, 0x01020304)
      .Set(SaveArea::Officers, 849, 0, 4, 0xFFFFFFFF)
      .Set(SaveArea::Cities, 49, 46, 4, 0x12345678)
      .SetBytes(SaveArea::NewOfficers, 0, 0, savewright::GbkToBig5(s9::Utf8ToGbk("新武将")));
  return {savewright::fixtures::BlankSaveFile(SaveVariant::Base),
          savewright::fixtures::BlankSaveFile(SaveVariant::Extended),
          savewright::fixtures::BlankSaveFile(SaveVariant::Extended, 151), busy.Build(),
          Of("D_Sav")};
}

std::vector<s9::Bytes> ScenarioSeeds() {
  const s9::Bytes sample = scenwright::fixtures::SampleScenario().Bytes();
  // The seeds differ in their first byte. The third is 3, the number 40 and exactly 40 bytes; the
  // fourth has noise where that number stood, starting with 0x77, so read the same way it would be
  // at least 30464 with only six bytes behind it.
  return {{1},
          {2},
          Join({{3}, Number(40, 2), Noise(40, 7)}),
          Join({{3}, Noise(8, 29)}),
          Join({{4}, Noise(300, 3)})};
}

std::vector<s9::Bytes> SettingsSeeds() {
  // Covers two lines, one line with and without its line end, no bytes, and long lines: 300 + 2 +
  // 255 = 557 bytes.
  return {Of("C:\\Game\r\nD:\\Saves"),
          Of("C:\\Game\r\n"),
          Of("C:\\Game"),
          {},
          Of(std::string(300, 'x') + "\r\n" + std::string(255, 'y')),
          Noise(600, 11)};
}

std::vector<s9::Bytes> PortraitSeeds() {
  const s9::Bytes palette = savewright::fixtures::MakeImageInf();
  // The size goes in two bytes, so the palette must stay under 65536 bytes for the number to match
  // it.
  const s9::Bytes head = Join({Number(static_cast<std::uint32_t>(palette.size()), 2), palette});
  const s9::Bytes faces = savewright::fixtures::BuildFaceFile(50, 1000);
  // Ends at 20 + 15408 + 100 = 15528 bytes, 100 past the third step of 5136. The built file must
  // be at least that long, or the range runs past its end.
  const s9::Bytes shortFaces(faces.begin(), faces.begin() + 20 + 5136 * 3 + 100);
  // The last seed puts 40 noise bytes in the palette's place, under a size that is still right,
  // and ends straight after the byte 1.
  return {Join({head, {1}, Number(16, 2), Noise(16, 5), faces}),
          Join({head, {1}, Number(0, 2), shortFaces}), Join({head, {4}, Number(0, 2), shortFaces}),
          Join({Number(40, 2), Noise(40, 9), {1}})};
}

std::vector<s9::Bytes> TextSeeds() {
  const std::string gbk = s9::Utf8ToGbk("曹操 关羽 诸葛亮 ABC");
  // The explicit length 3 keeps the zero byte and the "b"; without it the string would end at "a".
  // The seed before it ends in A1, a lead byte with no second byte.
  return {Of(gbk), Of(savewright::GbkToBig5(gbk)), Of("\x81\x40\xFE\xFE\xA1"),
          Of(std::string("a\0b", 3)), Noise(64, 13)};
}

std::vector<s9::Bytes> TreasureFileSeeds() {
  savewright::fixtures::SaveFileBuilder builder(SaveVariant::Extended);
  for (int n = 0; n < 20; ++n) {
    // Counts down from 0x0201FFFF to 0x0201FFEC at n = 19, so the upper half stays 0x0201 while
    // each entry gets its own value.
    builder.Set(SaveArea::Treasures, 100 + n, 0, 4, 0x0201FFFF - n);
    builder.SetBytes(SaveArea::NewTreasures, n, 0,
                     savewright::GbkToBig5(s9::Utf8ToGbk("新宝物")) + std::string(1, '\0'));
  }
  savewright::SaveDocument document;
  document.LoadFromBytes(builder.Build(), "seed");
  const s9::Bytes file = savewright::ExportNewTreasures(document);
  // The second seed is the export cut at 4 + 378 + 50 = 432 bytes, so the export must hold at
  // least that many.
  return {file, s9::Bytes(file.begin(), file.begin() + 4 + 126 * 3 + 50), Of("\x11\x09\x72\x39")};
}

std::vector<s9::Bytes> ScriptSeeds() {
  // Different seeds keep the shorter inputs from being mere beginnings of the longer ones.
  return {Noise(200, 17), Noise(1000, 19), Noise(3000, 23)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  // Every corpus is built before the first folder is made, so a builder that throws leaves nothing
  // half written.
  const std::pair<const char*, std::vector<s9::Bytes>> corpora[] = {
      {"save_codec_fuzz", SaveSeeds()},
      {"scenario_open_fuzz", ScenarioSeeds()},
      {"settings_fuzz", SettingsSeeds()},
      {"portraits_fuzz", PortraitSeeds()},
      {"text_fuzz", TextSeeds()},
      {"scenwright_ui_fuzz", ScriptSeeds()},
      {"savewright_ui_fuzz", ScriptSeeds()},
      {"treasure_import_fuzz", TreasureFileSeeds()},
  };
  for (const auto& [target, seeds] : corpora) {
    const fs::path folder = fs::path(argv[1]) / target;
    // Must precede the writes, as WriteFuzzFile creates files but no folders. A second run into
    // the same FOLDER overwrites seeds of the same number and leaves other files there.
    fs::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i)
      fuzz::WriteFuzzFile((folder / ("seed-" + std::to_string(i))).string(), seeds[i]);
  }
  return 0;
}
