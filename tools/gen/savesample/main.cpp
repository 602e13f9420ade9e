// Savewright's sample files: a base and an extended save of a plausible game
// in progress (nine forces with their rulers, officers spread over the cities
// they hold, cities and districts with owners and numbers, treasures with
// owners, a few units on the march), and the game folder's face files.
#include <cstdio>
#include <string>
#include <string_view>

#include "save/document/SaveDocument.h"
#include "save/document/TextConversion.h"
#include "tools/fixtures/FaceFiles.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

// One force's start. The row's position in kRulers is the force number used throughout, so moving
// a row also changes city owners, loyalties and the marching units.
struct Ruler {
  int officer;
  int capital;  // city number
  int colour;
  int country;  // CountryNameTable, 255 none
};

// 曹操 in 许昌, 刘备 in 新野, 孙权 in 吴, 吕布 in 小沛, then the foreign peoples.
constexpr Ruler kRulers[] = {
    {326, 13, 0, 0}, {621, 28, 1, 1}, {349, 24, 2, 2}, {642, 12, 3, 255}, {650, 45, 4, 4},
    {655, 46, 5, 5}, {660, 47, 6, 6}, {665, 48, 7, 7}, {670, 49, 8, 8},
};
constexpr int kForces = sizeof kRulers / sizeof kRulers[0];
// Stands for "no force" as owner of a city, district or unit, and as the requesting force.
constexpr int kNoForce = 255;

// New officers 700-704, stored in BIG5 as the game stores them.
constexpr std::string_view kNewOfficers[][2] = {
    {"司马", "昭"}, {"王", "平"}, {"陈", "到"}, {"丁", "奉"}, {"文", "鸯"}};

// Cities held by each force besides its capital, so every force has land.
int CityOwner(int city) {
  // Capitals are matched first, so they keep their ruler whatever the remainders below would give:
  // city 13 goes to force 0 although 13 % 7 is 6, which would leave it free.
  for (int f = 0; f < kForces; ++f)
    if (kRulers[f].capital == city) return f;
  if (city >= 45) return kNoForce;
  // City 20 has 20 % 7 == 6 and stays free; city 21 goes to force 21 % 4 = 1. Forces 4 to 8 never
  // come out of this line, so they hold their capitals alone.
  return city % 7 == 6 ? kNoForce : city % 4;  // the four great powers share the rest
}

void FillForces(SaveDocument& doc) {
  // All 50 slots get the ruler 0xFFFF first; slots past the table keep it.
  for (int f = 0; f < 50; ++f) doc.Force(f).SetRuler(0xFFFF);
  for (int f = 0; f < kForces; ++f) {
    SaveForce force = doc.Force(f);
    force.SetRuler(kRulers[f].officer);
    // Earlier forces are richer: force 0 gets 3000 + 1500 * 9 = 16500, force 8 gets 4500.
    force.SetMoney(3000 + 1500 * (kForces - f));
    force.SetFood(20000 + 4000 * (kForces - f));
    force.SetReputation(400 + 150 * (kForces - f));
    force.SetRulerRank(f < 3 ? 2 : 7);
    force.SetCountry(kRulers[f].country);
    force.SetColour(kRulers[f].colour);
    force.SetParentForce(f);
    force.SetRequestingForce(kNoForce);
    force.SetPlayerControlled(f == 1);
    force.SetTactics(f < 4 ? 0x0000'0FFF : 0x0000'0007);
    // The sum f + other makes attitudes mutual: forces 0 and 1 both get (17 * 1 + 25) % 100 = 42
    // for each other. The remainder stays below the 100 a force has for itself.
    for (int other = 0; other < kForces; ++other)
      force.SetAttitude(other, other == f ? 100 : (17 * (f + other) + 25) % 100);
  }
  doc.World().SetAllianceTerm(12);
}

void FillCities(SaveDocument& doc) {
  for (int c = 0; c < 50; ++c) {
    SaveCity city = doc.City(c);
    const int owner = CityOwner(c);
    city.SetOwner(owner);
    city.SetMerchant(c % 3);
    // The multiplier shares no factor with the modulus, so neighbouring cities differ widely while
    // each run gives the same file. City 1 gets 80,000 + 9,000 * 13 = 197,000, and the highest
    // possible value is 332,000.
    city.SetPopulation(80'000 + 9'000 * ((c * 13) % 29));
    city.SetConscripts(5'000 + 700 * ((c * 7) % 19));
    city.SetTroops(owner == kNoForce ? 2'000 : 12'000 + 1'000 * ((c * 5) % 17));
    city.SetWounded(300 * (c % 5));
    city.SetPublicSupport(40 + (c * 11) % 60);
    city.SetMaxDurability(600 + 50 * (c % 9));
    // Uses the same term as the maximum, so each city stands exactly 100 below it.
    city.SetDurability(500 + 50 * (c % 9));
    city.SetMaxIncome(900);
    // The remainder is at most 599, so income ends at 899 and stays under its maximum of 900.
    // Harvest below works the same way, with 1199 under 1200.
    city.SetIncome(300 + (c * 37) % 600);
    city.SetMaxHarvest(1200);
    city.SetHarvest(400 + (c * 53) % 800);
    city.SetStateCode(1);
    city.SetStateDetailA(1);
    city.SetMorale(60 + (c * 3) % 40);
  }
}

void FillDistricts(SaveDocument& doc) {
  for (int d = 0; d < 200; ++d) {
    SaveDistrict district = doc.District(d);
    // Records from 137 on belong to no city and no force.
    if (d >= 137) {
      district.SetGoverningCity(255);
      district.SetOwner(kNoForce);
      district.SetFacility(255);
      continue;
    }
    // Spreads 137 districts in order over cities 0 to 44, three or four to a city: districts 0 to
    // 3 go to city 0, 4 to 6 to city 1, 136 to city 44. The multiplication must come before the
    // division, or all would land in city 0.
    const int city = d * 45 / 137;
    district.SetGoverningCity(city);
    district.SetOwner(CityOwner(city));
    district.SetFacility(d % 17);
    district.SetDurability(200 + 10 * (d % 20));
    district.SetMapX(20 + (d * 29) % 180);
    district.SetMapY(15 + (d * 41) % 150);
    district.SetTroops(d % 3 == 0 ? 3'000 : 0);
    district.SetStateCode(1);
    district.SetStateDetailA(1);
    district.SetMorale(70);
  }
}

void FillOfficers(SaveDocument& doc) {
  for (int o = 0; o < 850; ++o) {
    SaveOfficer officer = doc.Officer(o);
    // Officers 700 to 704 are the ones whose names FillNewOfficers stores.
    const bool exists = o < 700 || (o >= 700 && o < 705) || (o >= 800 && o < 810);
    if (!exists || o >= doc.OfficerCount()) {
      officer.SetPlace(0xFFFF);
      continue;
    }
    int place = (o * 7) % 45;
    int status = o % 11 == 0 ? 5 : 3;  // some roam free (在野), most serve
    // A ruler sits in his capital with status 0, overriding both values above. Officer 621 would
    // fall in city 621 * 7 % 45 = 27 but goes to 28. The comma puts both assignments under the one
    // condition.
    for (int f = 0; f < kForces; ++f)
      if (kRulers[f].officer == o) place = kRulers[f].capital, status = 0;
    if (o == 95 || o == 416) place = kRulers[1].capital;  // 关羽 and 张飞 with 刘备
    if (o == 685) place = kRulers[3].capital;             // 貂蝉 with 吕布
    officer.SetPlace(place);
    officer.SetStatus(status);
    officer.SetPortrait(o % 836);
    officer.SetFamily(0xFFFF);
    officer.SetParent(0xFFFF);
    officer.SetPersonality(o % 4);
    officer.SetLifespan(o % 8);
    officer.SetReason(o % 16);
    officer.SetAmbition((o * 5) % 16);
    officer.SetWar(30 + (o * 37) % 70);
    officer.SetIntelligence(30 + (o * 53) % 70);
    officer.SetPolitics(30 + (o * 71) % 70);
    officer.SetLeadership(30 + (o * 89) % 70);
    officer.SetCompatibility(o % 150);
    // Both years are passed less 130: births of 150 to 189 become 20 to 59, service years of 185
    // to 199 become 55 to 69.
    officer.SetBirthYear(150 + o % 40 - 130);
    officer.SetServiceYear(185 + o % 15 - 130);
    officer.SetTitle(o % 5 == 0 ? (o / 5) % 76 : 255);
    // One bit per officer; the remainder keeps the shift at 30 or less, within the 32 bits.
    officer.SetTactics(1u << (o % 31));
    for (int k = 0; k < 9; ++k) officer.SetExperience(k, (o * (k + 3)) % 1000);
    // Loyalty is 70 to 99 toward the force holding the officer's city and 20 toward the others. In
    // a free city kNoForce matches no f, so all nine get 20.
    const int owner = place < 50 ? CityOwner(place) : kNoForce;
    for (int f = 0; f < kForces; ++f) officer.SetLoyalty(f, f == owner ? 70 + o % 30 : 20);
  }
  // 关羽 and 张飞 are brothers of 刘备's clan.
  doc.Officer(95).SetFamily(621);
  // Has to follow the loop, which sets the family of existing officers to 0xFFFF.
  doc.Officer(416).SetFamily(621);
}

void FillNewOfficers(fixtures::SaveFileBuilder& builder) {
  for (int n = 0; n < 5; ++n) {
    // Two BIG5 characters take four bytes, so the longest first part with its closing zero fills
    // bytes 0 to 4 and ends just before the second part at offset 5.
    builder.SetBytes(SaveArea::NewOfficers, n, 0, Utf8ToBig5(kNewOfficers[n][0]) + '\0');
    builder.SetBytes(SaveArea::NewOfficers, n, 5, Utf8ToBig5(kNewOfficers[n][1]) + '\0');
  }
}

void FillTreasures(SaveDocument& doc) {
  for (int t = 0; t < 120; ++t) {
    SaveTreasure treasure = doc.Treasure(t);
    // Owners stay below 700, a range in which FillOfficers fills every record.
    treasure.SetOwner(t % 3 == 0 ? 0xFFFF : (t * 97) % 700);
    treasure.SetKind(t < 100 ? t % 13 : 11);
    treasure.SetAbility(t % 16);
    treasure.SetUnearthed(t % 3 == 0 ? 1 : 2);
    treasure.SetPicture(t % 100);
    treasure.SetAddedLoyalty(t % 5 == 0 ? 5 : 0);
    treasure.SetAddedTactic(t % 4 == 0 ? t % 31 : 255);
    treasure.SetPlace((t * 17) % 187);
  }
  doc.Treasure(0).SetOwner(642);  // 赤兔马 with 吕布
}

void FillUnits(SaveDocument& doc) {
  for (int u = 0; u < 850; ++u) {
    SaveUnit unit = doc.Unit(u);
    unit.SetOwner(kNoForce);
    unit.SetOrder(255);
  }
  // Three units of the great powers on the march toward a city.
  const int leaders[] = {95, 416, 349};
  // Matches leaders by position: unit 0 is led by officer 95 for force 1.
  const int forces[] = {1, 1, 2};
  for (int u = 0; u < 3; ++u) {
    SaveUnit unit = doc.Unit(u);
    unit.SetOwner(forces[u]);
    unit.SetPlace(kRulers[forces[u]].capital);
    unit.SetTroops(8'000 + 2'000 * u);
    unit.SetMorale(90);
    unit.SetOrder(39);  // 进军
    unit.SetTargetType(5);
    unit.SetTarget(29);  // 襄阳
    unit.SetObjectType(0);
    unit.SetFormation(u);
    unit.SetShips(255);
    unit.SetArrival(3 + u);
    unit.SetExtraOrders(0x3);
    // Replaces the city that FillOfficers gave the leader, so FillUnits has to run after it.
    doc.Officer(leaders[u]).SetPlace(250 + u);
    doc.Officer(leaders[u]).SetIsGeneral(true);
  }
}

bool WriteSample(SaveVariant variant, const std::string& path) {
  fixtures::SaveFileBuilder builder(variant);
  SaveDocument& doc = builder.Document();
  FillForces(doc);
  FillCities(doc);
  FillDistricts(doc);
  FillOfficers(doc);
  FillNewOfficers(builder);
  FillTreasures(doc);
  FillUnits(doc);
  return builder.WriteTo(path);
}

}  // namespace
}  // namespace savewright

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-sample-saves SAMPLES_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  // The chain stops at the first failure, so later files are not attempted and one message serves
  // for all.
  bool ok = savewright::WriteSample(savewright::SaveVariant::Base, folder + "/D_Sav01.S9") &&
            savewright::WriteSample(savewright::SaveVariant::Extended, folder + "/D_Sav02.S9") &&
            savewright::fixtures::WriteFaceFiles(folder + "/game");
  if (!ok) std::fprintf(stderr, "make-sample-saves: cannot write into %s\n", folder.c_str());
  return ok ? 0 : 1;
}
