#include "save/document/OfficerDisplayName.h"

#include <string>

#include "common/Gbk.h"
#include "save/document/NameTables.h"
#include "save/document/TextConversion.h"

namespace savewright {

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

std::vector<std::string> OfficerDisplayNames(const SaveDocument& document) {
  std::vector<std::string> names;
  names.reserve(document.OfficerCount());
  for (int n = 0; n < document.OfficerCount(); ++n)
    names.push_back(OfficerDisplayName(document, n));
  return names;
}

}  // namespace savewright
