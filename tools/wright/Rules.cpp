#include "tools/wright/Rules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "save/document/SaveFields.h"
#include "save/document/SaveOfficer.h"
#include "save/document/SaveVariant.h"
#include "scenario/document/ScenarioFields.h"
#include "scenario/document/ScenarioLayout.h"
#include "tools/wright/FieldValues.h"
#include "tools/wright/Records.h"

namespace wright {
namespace {

using s9::Field;
using s9::FieldForm;

// Officer numbers 800-849 exist only in an extended save.
constexpr int kBaseOfficers = savewright::kBaseOfficerCount;
constexpr int kExtendedOfficers = savewright::kExtendedOfficerCount;
constexpr int kCities = scenwright::kCityCount;
constexpr int kNamedDistricts = scenwright::kDistrictCount;  // a save names as many
constexpr int kForces = scenwright::kForceCount;
// Place numbers as both files count them: a district from 50 on; in a save a
// unit from 250 on and no place from 1050 on.
constexpr int kFirstDistrictPlace = savewright::kFirstDistrictPlace;
constexpr int kFirstUnitPlace = savewright::kFirstUnitPlace;
constexpr int kFirstNoPlace = savewright::kFirstNoPlace;
static_assert(kFirstDistrictPlace == scenwright::kFirstDistrictLocation);
constexpr int kNoOfficer = 0xFFFF;
constexpr int kRulerStatus = 0;  // 君主

// What a field's range check needs, worked out once per field: fields whose
// every storable value is allowed are left out, and a field with named
// values gets a table of the values it allows.
struct RangeCheck {
  const Field* field;
  std::int64_t first = 0;     // the smallest storable value
  std::vector<bool> allowed;  // by value - first; empty: ask Allowed()

  bool Allows(std::int64_t v) const {
    if (allowed.empty()) return Allowed(*field, v);
    return v >= first && v - first < static_cast<std::int64_t>(allowed.size()) &&
           allowed[static_cast<std::size_t>(v - first)];
  }
};

// The values a field's bytes can hold.
std::pair<std::int64_t, std::int64_t> Storable(const Field& f) {
  const int bits = f.form == FieldForm::Bits ? f.bits : static_cast<int>(8 * f.width);
  if (bits >= 63) return {INT64_MIN, INT64_MAX};
  if (f.isSigned) return {-(std::int64_t{1} << (bits - 1)), (std::int64_t{1} << (bits - 1)) - 1};
  return {0, (std::int64_t{1} << bits) - 1};
}

std::vector<RangeCheck> Plan(const s9::RecordKind& kind) {
  std::vector<RangeCheck> plan;
  for (const Field* f : kind.fields) {
    if (f->form == FieldForm::Text || f->form == FieldForm::Flags) continue;
    const auto [low, high] = Storable(*f);
    if (!f->values && f->min <= low && f->max >= high) continue;
    RangeCheck check{f, low, {}};
    if (high - low < (1 << 16)) {
      check.allowed.resize(static_cast<std::size_t>(high - low + 1));
      for (std::int64_t v = low; v <= high; ++v)
        check.allowed[static_cast<std::size_t>(v - low)] = Allowed(*f, v);
    }
    plan.push_back(std::move(check));
  }
  return plan;
}

const std::vector<RangeCheck>& PlanFor(const s9::RecordKind& kind) {
  // Built once for both programs' tables; files on many threads only read it.
  static const std::map<const s9::RecordKind*, std::vector<RangeCheck>> plans = [] {
    std::map<const s9::RecordKind*, std::vector<RangeCheck>> all;
    for (const s9::FieldTable* table :
         {&savewright::SaveFieldTable(), &scenwright::ScenarioFieldTable()})
      for (const s9::RecordKind& k : table->kinds) all[&k] = Plan(k);
    return all;
  }();
  static const std::vector<RangeCheck> none;
  auto at = plans.find(&kind);
  return at == plans.end() ? none : at->second;
}

class Checker {
 public:
  explicit Checker(const GameFile& file) : file_(file), officers_(OfficerCount(file)) {}

  std::vector<Finding> Run() {
    Ranges();
    Rulers();
    Places();
    Owners("city", kCities);
    Owners("district", kNamedDistricts);
    Holders();
    if (file_.Kind() == FileKind::BaseSave) BaseOfficerNumbers();
    return std::move(findings_);
  }

 private:
  std::string Record(std::string_view kind, int n) const {
    std::string text = std::string(kind) + " " + std::to_string(n);
    if (std::string name = RecordName(file_, kind, n); !name.empty()) text += " " + name;
    return text;
  }
  void Add(std::string_view kind, int n, std::string field, std::int64_t value, std::string rule) {
    findings_.push_back(
        {Record(kind, n), std::move(field), std::to_string(value), std::move(rule)});
  }

  // A field's value, when the file's table has that kind and field.
  std::optional<std::int64_t> Get(std::string_view kind, int n, std::string_view field) const {
    const s9::RecordKind* k = TableOf(file_).Find(kind);
    const Field* f = k ? k->Find(field) : nullptr;
    if (!f || n < 0 || n >= k->count) return std::nullopt;
    return s9::ReadField(*f, k->Record(file_.Bytes(), n));
  }

  void Ranges() {
    for (const KindInUse& use : KindsOf(file_)) {
      const std::vector<RangeCheck>& plan = PlanFor(*use.kind);
      if (plan.empty()) continue;
      for (int n = 0; n < CheckedCount(use); ++n) {
        const s9::ConstByteSpan record = use.kind->Record(file_.Bytes(), n);
        for (const RangeCheck& check : plan) {
          const Field& f = *check.field;
          for (int e = 0; e < f.count; ++e) {
            const std::int64_t v = s9::ReadField(f, record, e);
            if (check.Allows(v)) continue;
            const std::string name = f.IsArray() ? ElementName(f.name, e) : std::string(f.name);
            Add(use.kind->name, n, name, v, "outside its values; allowed: " + AllowedText(f));
          }
        }
      }
    }
  }

  // Records whose values mean something: a save's districts past the 137
  // named ones are never used, and an extended save keeps units 800-849 in
  // their stored, substituted form.
  int CheckedCount(const KindInUse& use) const {
    if (!file_.IsSave()) return use.count;
    if (use.kind->name == "district") return std::min(use.count, kNamedDistricts);
    if (use.kind->name == "unit") return std::min(use.count, kBaseOfficers);
    return use.count;
  }

  bool InFieldRange(std::string_view kind, std::string_view field, std::int64_t v) const {
    const s9::RecordKind* k = TableOf(file_).Find(kind);
    const Field* f = k ? k->Find(field) : nullptr;
    return f && Allowed(*f, v);
  }

  bool ForceExists(std::int64_t force) const {
    if (force < 0 || force >= kForces) return false;
    auto ruler = Get("force", static_cast<int>(force), "ruler");
    return ruler && *ruler < officers_;
  }

  // The force an officer serves, from the owner of the place he is in.
  std::optional<std::int64_t> OfficerForce(int officer) const {
    if (file_.IsSave()) {
      auto place = Get("officer", officer, "place");
      if (!place) return std::nullopt;
      if (*place < kCities) return Get("city", static_cast<int>(*place), "owner");
      if (*place < kFirstDistrictPlace + kNamedDistricts)
        return Get("district", static_cast<int>(*place - kFirstDistrictPlace), "owner");
      if (*place >= kFirstUnitPlace && *place < kFirstNoPlace)
        return Get("unit", static_cast<int>(*place - kFirstUnitPlace), "owner");
      return std::nullopt;
    }
    auto location = Get("officer", officer, "location");
    if (!location) return std::nullopt;
    if (*location < kCities) return Get("city", static_cast<int>(*location), "owner");
    if (*location < kFirstDistrictPlace + kNamedDistricts)
      return Get("district", static_cast<int>(*location - kFirstDistrictPlace), "owner");
    return std::nullopt;
  }

  void Rulers() {
    for (int f = 0; f < kForces; ++f) {
      auto ruler = Get("force", f, "ruler");
      if (!ruler || *ruler >= officers_) continue;
      const int r = static_cast<int>(*ruler);
      auto status = Get("officer", r, "status");
      if (status && *status != kRulerStatus)
        Add("force", f, "ruler", r,
            "the ruler must be an officer of status 君主; officer " + std::to_string(r) +
                " has status " + std::to_string(*status));
      auto serves = OfficerForce(r);
      // A corps serves its main force: the main force counts as the ruler's.
      auto parent = serves ? Get("force", static_cast<int>(*serves), "parent_force") : std::nullopt;
      if (!serves || (*serves != f && parent != f))
        Add("force", f, "ruler", r,
            "the ruler must serve the force; officer " + std::to_string(r) +
                (serves ? " is in a place of force " + std::to_string(*serves)
                        : " is in no place a force owns"));
    }
  }

  void Places() {
    const auto use = FindKind(file_, "officer");
    if (!use) return;
    for (int n = 0; n < use->count; ++n) {
      if (file_.IsSave()) {
        auto place = Get("officer", n, "place");
        if (!place) return;
        // Cities, named districts and units run on without a gap but for the
        // districts that have no name; from 1050 on (0xFFFF an empty slot) an
        // officer is in no place.
        const std::int64_t p = *place;
        if (p >= kFirstDistrictPlace + kNamedDistricts && p < kFirstUnitPlace)
          Add("officer", n, "place", p,
              "the place must be a city, a named district (50..186), a unit (250..1049) or none");
      } else {
        auto location = Get("officer", n, "location");
        if (!location) return;
        // A location outside the field's own range is found once, by the range check.
        if (*location >= kFirstDistrictPlace + kNamedDistricts &&
            InFieldRange("officer", "location", *location))
          Add("officer", n, "location", *location,
              "the location must be a city (0..49) or a district (50..186)");
      }
    }
  }

  void Owners(std::string_view kind, int count) {
    for (int n = 0; n < count; ++n) {
      auto owner = Get(kind, n, "owner");
      if (!owner || *owner == 0xFF || *owner == 0xFFFF) continue;
      if (!ForceExists(*owner))
        Add(kind, n, "owner", *owner, "the owner must be a force with a ruler, or 255 for none");
    }
  }

  void Holders() {
    const auto use = FindKind(file_, "treasure");
    if (!use) return;
    const std::string_view field = file_.IsSave() ? "owner" : "holder";
    for (int n = 0; n < use->count; ++n) {
      auto holder = Get("treasure", n, field);
      if (!holder || *holder == kNoOfficer) continue;
      if (file_.IsSave()) {
        // A save reads any number from the officer count on as no holder.
        if (*holder >= officers_) continue;
        auto place = Get("officer", static_cast<int>(*holder), "place");
        if (place && *place == kNoOfficer)
          Add("treasure", n, std::string(field), *holder,
              "the holder must be an officer or none; officer " + std::to_string(*holder) +
                  " is an empty slot");
      } else if (*holder >= officers_) {
        Add("treasure", n, std::string(field), *holder,
            "the holder must be an officer (0..799) or 65535 for none");
      }
    }
  }

  void BaseOfficerNumbers() {
    struct Reference {
      std::string_view kind, field;
    };
    static constexpr Reference kReferences[] = {
        {"force", "ruler"},
        {"treasure", "owner"},
        {"officer", "family"},
        {"officer", "parent"},
    };
    for (const Reference& ref : kReferences) {
      const auto use = FindKind(file_, ref.kind);
      if (!use) continue;
      for (int n = 0; n < use->count; ++n) {
        auto v = Get(ref.kind, n, ref.field);
        if (v && *v >= kBaseOfficers && *v < kExtendedOfficers)
          Add(ref.kind, n, std::string(ref.field), *v,
              "a base save holds officers 0..799; officer " + std::to_string(*v) +
                  " exists only in an extended save");
      }
    }
  }

  const GameFile& file_;
  const int officers_;
  std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> CheckFile(const GameFile& file) {
  return Checker(file).Run();
}

}  // namespace wright
