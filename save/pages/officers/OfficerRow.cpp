/*
 * Builds the texts of an officer's list line from his record and from the names, place and force
 * it refers to. OfficerRowCells makes a single line on its own, while OfficerLineCache keeps
 * finished lines and rewrites only those whose sources changed. Both use WriteCells, so their
 * texts agree. Update has to run before the Write calls of a fill, because it sets the officer
 * count and the change counts that Write compares.
 */
#include "save/pages/officers/OfficerRow.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "save/document/NameTables.h"
#include "save/document/OfficerDisplayName.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/OfficerPlace.h"
#include "save/pages/officers/OfficersTexts.h"
#include "save/shell/ActiveForceList.h"

namespace savewright {
namespace {

// kCellNumberFormat ("%2d") written directly into `text`: a line has eight
// numbers, and a fill 850 lines.
std::string_view Number(int value, char (&text)[16]) {
  // The code below can only produce this one format, so a change to the constant stops the build.
  static_assert(kCellNumberFormat[0] == '%' && kCellNumberFormat[1] == '2' &&
                kCellNumberFormat[2] == 'd' && kCellNumberFormat[3] == '\0');
  // Digits start at text + 1 to leave room for a pad. For 7 the end is 2 past the start and the
  // result is " 7"; for 85 it is 3 past and the view begins at the digits. The view lasts until
  // the buffer is written again.
  char* const end = std::to_chars(text + 1, text + sizeof text, value).ptr;
  if (end - text == 2) {
    text[0] = ' ';
    return {text, 2};
  }
  return {text + 1, static_cast<std::size_t>(end - text - 1)};
}

std::string_view NameOr(std::string_view name, const char* fallback) {
  return name.empty() ? std::string_view(fallback) : name;
}

// The parent and clan head columns: a number that names no officer shows "无".
template <typename NameOf>
std::string_view ReferenceText(const SaveDocument& document, int number, NameOf&& nameOf) {
  // Checked before nameOf is called, because the one in Write indexes its vector without a check.
  if (number < 0 || number >= document.OfficerCount()) return kNoneText;
  return nameOf(number);
}

// A place without an owner and an owner without a name in the active list both show "未知".
std::string_view ForceText(const ActiveForceList& forces, const OfficerPlace& place) {
  const std::string* forceName = place.owner >= 0 ? forces.NameOfForce(place.owner) : nullptr;
  return forceName ? std::string_view(*forceName) : std::string_view(kUnknownText);
}

// Hands each cell's text to `put(column, text)`, in column order.
template <typename NameOf, typename Put>
void WriteCells(const SaveDocument& document, const ActiveForceList& forces, int officer,
                const OfficerPlace& place, NameOf&& nameOf, Put&& put) {
  const auto reference = [&](int column, int number) {
    put(column, ReferenceText(document, number, nameOf));
  };
  // All number cells share this buffer, so put must copy the text before it returns.
  char text[16];
  const auto number = [&](int column, int value) { put(column, Number(value, text)); };
  const ConstSaveOfficer record = document.Officer(officer);
  const int sum = record.Leadership() + record.War() + record.Intelligence() + record.Politics();
  put(0, nameOf(officer));
  put(1, PlaceName(place));
  put(2, ForceText(forces, place));
  number(3, record.Leadership());
  number(4, record.War());
  number(5, record.Intelligence());
  number(6, record.Politics());
  number(7, sum);
  // Statuses 10-15 have no name in the game's table.
  put(8, NameOr(StatusNameTable().Name(record.Status()), kUnknownText));
  number(9, record.BirthYear() + kYearBase);
  number(10, record.ServiceYear() + kYearBase);
  reference(11, record.Parent());
  reference(12, record.Family());
  number(13, record.Compatibility());
  put(14, NameOr(TitleNameTable().Name(record.Title()), kNoneText));
}

}  // namespace

OfficerCells OfficerRowCells(const SaveDocument& document, const ActiveForceList& forces,
                             int officer) {
  // The single name string is overwritten by each lookup, which works because WriteCells puts one
  // name before it asks for the next.
  OfficerCells cells;
  // The names are made here, one at a time, and live in these cells.
  std::string name;
  WriteCells(
      document, forces, officer, PlaceOf(document, document.Officer(officer).Place()),
      [&](int number) -> std::string_view {
        name = OfficerDisplayName(document, number);
        return name;
      },
      [&](int column, std::string_view text) { cells[column] = std::string(text); });
  return cells;
}

// Prepares a fill: compares names and force texts with the last known ones and raises a count for
// each that differs. names needs an entry for every officer.
void OfficerLineCache::Update(const SaveDocument& document, const ActiveForceList& forces,
                              const std::vector<std::string>& names) {
  // A page filled once has no use for kept lines: the first fill writes
  // them straight into the list.
  officerCount_ = document.OfficerCount();
  // Takes the value from before this call: false in the first fill, true from the second on. Lines
  // are thus first kept in the second fill and can be reused in the third.
  keeping_ = filled_;
  filled_ = true;
  if (!keeping_) return;
  // Nothing is dropped when a save of the other variant comes: its lines
  // and names may come back, and a change count never starts again.
  if (officerCount_ > static_cast<int>(lines_.size())) {
    lines_.resize(officerCount_);
    names_.resize(officerCount_);
    nameVersions_.resize(officerCount_);
  }
  // A renamed officer gets a higher count, which makes his own line stale and also those that show
  // him as parent or clan head.
  for (int n = 0; n < officerCount_; ++n) {
    if (names_[n] == names[n]) continue;
    names_[n] = names[n];
    ++nameVersions_[n];
  }
  for (int force = 0; force < SaveForce::kForceCount; ++force) {
    // Only the owner is set, as ForceText reads nothing else of the place.
    OfficerPlace owned;
    owned.owner = force;
    const std::string_view text = ForceText(forces, owned);
    if (forceTexts_[force] == text) continue;
    forceTexts_[force] = text;
    ++forceVersions_[force];
  }
}

// Puts the officer's line into cells, from the kept line if nothing it shows has changed.
// Assigning into existing strings lets their storage be reused.
void OfficerLineCache::Write(const SaveDocument& document, const ActiveForceList& forces,
                             int officer, const std::vector<std::string>& names,
                             std::vector<std::string>& cells) {
  const auto nameOf = [&](int number) -> std::string_view { return names[number]; };
  cells.resize(kOfficerColumnCount);
  if (!keeping_) {
    WriteCells(document, forces, officer, PlaceOf(document, document.Officer(officer).Place()),
               nameOf, [&](int column, std::string_view text) { cells[column].assign(text); });
    return;
  }
  Line& line = lines_.at(officer);
  const s9::ConstByteSpan bytes = document.Record(SaveArea::Officers, officer);
  const ConstSaveOfficer record(bytes);
  const OfficerPlace place = PlaceOf(document, record.Place());
  // What the line shows from other records, by when it last changed.
  const auto nameVersion = [&](int number) {
    // A number that names no officer has no name that could change, so it always counts as 0.
    return number >= 0 && number < officerCount_ ? nameVersions_[number] : 0;
  };
  const unsigned forceVersion = place.owner >= 0 ? forceVersions_[place.owner] : 0;
  // The officer count matters because a parent number valid in a larger save shows "无" in a
  // smaller one. The kept parent and family are compared after the record bytes, so by then they
  // equal the record's own.
  const bool same = line.made && line.officerCount == officerCount_ &&
                    place.kind == line.place.kind && place.comboEntry == line.place.comboEntry &&
                    place.owner == line.place.owner && forceVersion == line.forceVersion &&
                    bytes.size() == line.record.size() &&
                    std::memcmp(bytes.data(), line.record.data(), bytes.size()) == 0 &&
                    nameVersion(officer) == line.nameVersions[0] &&
                    nameVersion(line.parent) == line.nameVersions[1] &&
                    nameVersion(line.family) == line.nameVersions[2];
  if (!same) {
    WriteCells(document, forces, officer, place, nameOf,
               [&](int column, std::string_view text) { line.cells[column].assign(text); });
    line.made = true;
    line.officerCount = officerCount_;
    line.record.assign(bytes.begin(), bytes.end());
    line.place = place;
    // Parent and family are stored before the counts, which are looked up through them.
    line.parent = record.Parent();
    line.family = record.Family();
    line.nameVersions = {nameVersion(officer), nameVersion(line.parent), nameVersion(line.family)};
    line.forceVersion = forceVersion;
  }
  for (int column = 0; column < kOfficerColumnCount; ++column) cells[column] = line.cells[column];
}

}  // namespace savewright
