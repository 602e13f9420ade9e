/*
 * Answers which kinds of record a file has and what a record is called, for scenarios and saves
 * alike. The field table is chosen by file type and its counts are then corrected for the base
 * save, so callers should take counts from KindsOf or FindKind and not from the table. Names come
 * from fixed tables, from texts in the save or, for a force, through its ruler's officer number.
 */
#include "tools/wright/Records.h"

#include "common/OfficerNames.h"
#include "save/document/NameTables.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveFields.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/ScenarioFields.h"
#include "tools/wright/LosslessText.h"

namespace wright {
namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

const s9::FieldTable& TableOf(const GameFile& file) {
  return file.IsSave() ? savewright::SaveFieldTable() : scenwright::ScenarioFieldTable();
}

int OfficerCount(const GameFile& file) {
  return file.Save() ? file.Save()->OfficerCount() : 800;
}

std::vector<KindInUse> KindsOf(const GameFile& file) {
  std::vector<KindInUse> kinds;
  for (const s9::RecordKind& kind : TableOf(file).kinds) {
    int count = kind.count;
    if (file.Kind() == FileKind::BaseSave) {
      // The base variant has no training state and stores 800 officers and units.
      if (kind.name == "training") continue;
      // One table serves both save variants, so its own count can be too high here.
      if (kind.name == "officer" || kind.name == "unit") count = OfficerCount(file);
    }
    kinds.push_back({&kind, count});
  }
  return kinds;
}

std::optional<KindInUse> FindKind(const GameFile& file, std::string_view name) {
  // Searches the corrected list, so `training` is not found in a base save.
  for (const KindInUse& k : KindsOf(file))
    if (k.kind->name == name) return k;
  return std::nullopt;
}

std::string OfficerName(const GameFile& file, int officer) {
  // Guards the lookups below, and gives a force whose ruler number is no officer's an empty name.
  if (officer < 0 || officer >= OfficerCount(file)) return {};
  if (const savewright::SaveDocument* save = file.Save()) {
    using savewright::kFirstNewOfficer;
    // A new officer's name is the save's own text, shown without losing a byte.
    if (officer >= kFirstNewOfficer && officer < savewright::kFirstSoldier) {
      const auto record = save->NewOfficer(officer - kFirstNewOfficer);
      return Big5ToText(record.SurnameBig5()) + Big5ToText(record.GivenNameBig5());
    }
    return savewright::OfficerDisplayName(*save, officer);
  }
  return s9::OfficerNames()[officer];
}

std::string RecordName(const GameFile& file, std::string_view kind, int n) {
  if (kind == "officer") return OfficerName(file, n);
  if (const savewright::SaveDocument* save = file.Save()) {
    using namespace savewright;
    if (kind == "city") return std::string(CityNameTable().Name(n));
    if (kind == "district") return std::string(DistrictNameTable().Name(n));
    if (kind == "treasure") {
      // Numbers below 100 have fixed names; from 100 on the save holds the name, counted from zero
      // again: treasure 103 is NewTreasure(3).
      if (n < 100) return std::string(TreasureNameTable().Name(n));
      return Big5ToText(save->NewTreasure(n - 100).NameBig5());
    }
    if (kind == "newofficer") return OfficerName(file, n + kFirstNewOfficer);
    // A force goes on to the ruler lookup below, which saves and scenarios share.
    if (kind != "force") return {};
  }
  if (kind == "force") {
    // A force is known by its ruler.
    const s9::RecordKind* forces = TableOf(file).Find("force");
    const s9::Field* ruler = forces ? forces->Find("ruler") : nullptr;
    if (!ruler || n < 0 || n >= forces->count) return {};
    return OfficerName(file,
                       static_cast<int>(s9::ReadField(*ruler, forces->Record(file.Bytes(), n))));
  }
  // Only a scenario gets this far with a city or district; a save has returned by now.
  if (kind == "city" && n < 50) return Trimmed(scenwright::CityName(n));
  if (kind == "district" && n < 137) return Trimmed(scenwright::DistrictName(n));
  return {};
}

}  // namespace wright
