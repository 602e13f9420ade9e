#include "save/document/OfficerDisplayName.h"

#include <algorithm>
#include <string>

#include "common/Gbk.h"
#include "save/document/NameTables.h"
#include "save/document/SaveFields.h"
#include "save/document/TextConversion.h"

namespace savewright {
namespace {

constexpr std::size_t kNameBytes =
    std::max(fields::new_officer::kSurname.offset + fields::new_officer::kSurname.width,
             fields::new_officer::kGivenName.offset + fields::new_officer::kGivenName.width);

}  // namespace

std::string OfficerDisplayName(const SaveDocument& document, int number) {
  if (number < 0) return {};
  if (number < kFirstNewOfficer) return std::string(OfficerNameTable().Name(number));
  if (number < kFirstSoldier) {
    const ConstSaveNewOfficer record = document.NewOfficer(number - kFirstNewOfficer);
    // Joined before the GBK decoding, as the game joins the converted bytes.
    std::string gbk = Big5ToGbk(record.SurnameBig5());
    gbk += Big5ToGbk(record.GivenNameBig5());
    return s9::GbkToUtf8(gbk);
  }
  // "[士兵%02d]": the numbers here are 800 and up, wider than the padding.
  return "[士兵" + std::to_string(number) + "]";
}

const std::vector<std::string>& OfficerNameList::Update(const SaveDocument& document) {
  const int count = document.OfficerCount();
  // The others' names come from their numbers alone.
  const int kept = std::min(static_cast<int>(names_.size()), count);
  names_.resize(count);
  sources_.resize(kFirstSoldier - kFirstNewOfficer);
  for (int n = 0; n < count; ++n) {
    if (n < kFirstNewOfficer || n >= kFirstSoldier) {
      if (n >= kept) names_[n] = OfficerDisplayName(document, n);
      continue;
    }
    // The bytes both name fields lie in.
    const s9::ConstByteSpan source =
        document.Record(SaveArea::NewOfficers, n - kFirstNewOfficer).first(kNameBytes);
    s9::Bytes& known = sources_[n - kFirstNewOfficer];
    if (n < kept && std::equal(source.begin(), source.end(), known.begin(), known.end())) continue;
    names_[n] = OfficerDisplayName(document, n);
    known.assign(source.begin(), source.end());
  }
  return names_;
}

}  // namespace savewright
