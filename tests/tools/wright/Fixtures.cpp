#include "tests/tools/wright/Fixtures.h"

#include <stdexcept>

#include "save/document/SaveDocument.h"
#include "save/document/SaveFields.h"
#include "scenario/document/ScenarioFields.h"
#include "tools/fixtures/SaveFileBuilder.h"
#include "tools/fixtures/ScenarioFileBuilder.h"

namespace wright::testing {

void Put(const s9::FieldTable& table, s9::ByteSpan bytes, std::string_view kind, int n,
         std::string_view field, std::int64_t value, int element) {
  const s9::RecordKind* k = table.Find(kind);
  const s9::Field* f = k ? k->Find(field) : nullptr;
  if (!f) throw std::invalid_argument("no field " + std::string(kind) + "." + std::string(field));
  s9::WriteField(*f, k->Record(bytes, n), value, element);
}

namespace {

using savewright::SaveVariant;

void MakeClean(savewright::SaveDocument& document) {
  const s9::FieldTable& t = savewright::SaveFieldTable();
  const s9::ByteSpan b = document.Data();
  for (int f = 0; f < 50; ++f) {
    Put(t, b, "force", f, "ruler", 0xFFFF);
    Put(t, b, "force", f, "parent_force", f);  // every force its own main corps
  }
  for (int c = 0; c < 50; ++c) {
    Put(t, b, "city", c, "owner", 255);
    Put(t, b, "city", c, "state", 1);
  }
  for (int d = 0; d < 200; ++d) {
    Put(t, b, "district", d, "owner", 255);
    Put(t, b, "district", d, "state", 1);
  }
  for (int n = 0; n < 120; ++n) Put(t, b, "treasure", n, "owner", 0xFFFF);
}

}  // namespace

s9::Bytes CleanSave(SaveVariant variant) {
  savewright::fixtures::SaveFileBuilder builder(variant);
  MakeClean(builder.Document());
  return builder.Build();
}

s9::Bytes FaultySave() {
  savewright::fixtures::SaveFileBuilder builder(SaveVariant::Base);
  savewright::SaveDocument& document = builder.Document();
  MakeClean(document);
  const s9::FieldTable& t = savewright::SaveFieldTable();
  const s9::ByteSpan b = document.Data();
  // Force 2 is sound: officer 4 rules it from city 5, which it owns.
  Put(t, b, "force", 2, "ruler", 4);
  Put(t, b, "officer", 4, "place", 5);
  Put(t, b, "city", 5, "owner", 2);
  // Force 0's ruler is an ordinary officer in force 2's city.
  Put(t, b, "force", 0, "ruler", 3);
  Put(t, b, "officer", 3, "status", 3);
  Put(t, b, "officer", 3, "place", 5);
  Put(t, b, "city", 7, "owner", 9);           // force 9 has no ruler
  Put(t, b, "district", 3, "owner", 40);      // nor has force 40
  Put(t, b, "officer", 6, "place", 190);      // a district without a name
  Put(t, b, "officer", 7, "personality", 7);  // 0..3
  Put(t, b, "force", 2, "colour", 60);        // 0..49
  Put(t, b, "force", 2, "attitude", 150, 3);  // 0..100
  Put(t, b, "officer", 10, "place", 0xFFFF);  // an empty slot ...
  Put(t, b, "treasure", 4, "owner", 10);      // ... holds a treasure
  Put(t, b, "force", 5, "ruler", 805);        // officers 800-849 are the extended variant's
  Put(t, b, "officer", 8, "parent", 810);
  return builder.Build();
}

s9::Bytes CleanScenario() {
  s9::Bytes bytes = scenwright::fixtures::ScenarioFileBuilder().Bytes();
  const s9::FieldTable& t = scenwright::ScenarioFieldTable();
  for (int n = 0; n < t.Find("title")->count; ++n) Put(t, bytes, "title", n, "troops", 1000);
  return bytes;
}

s9::Bytes FaultyScenario() {
  s9::Bytes bytes = CleanScenario();
  const s9::FieldTable& t = scenwright::ScenarioFieldTable();
  // Force 1 is sound: 刘备 (621) rules it from city 28, which it owns.
  Put(t, bytes, "force", 1, "ruler", 621);
  Put(t, bytes, "officer", 621, "status", 0);
  Put(t, bytes, "officer", 621, "location", 28);
  Put(t, bytes, "city", 28, "owner", 1);
  // Force 0's ruler 曹操 is 在野 in a city of force 1.
  Put(t, bytes, "force", 0, "ruler", 326);
  Put(t, bytes, "officer", 326, "location", 28);
  Put(t, bytes, "city", 3, "owner", 7);          // force 7 has no ruler
  Put(t, bytes, "district", 10, "owner", 12);    // nor has force 12
  Put(t, bytes, "officer", 5, "location", 200);  // past the last district
  Put(t, bytes, "officer", 6, "status", 12);     // 0..9
  Put(t, bytes, "city", 4, "support", 1500);     // 0..1000
  Put(t, bytes, "treasure", 2, "holder", 900);   // no officer 900
  return bytes;
}

}  // namespace wright::testing
