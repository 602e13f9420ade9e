#include "save/document/OfficerDisplayName.h"

#include <cstdio>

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
    return s9::GbkToUtf8(Big5ToGbk(record.SurnameBig5()) + Big5ToGbk(record.GivenNameBig5()));
  }
  char text[32];
  std::snprintf(text, sizeof text, "[士兵%02d]", number);
  return text;
}

}  // namespace savewright
