/*
 * Turns a wound level into a word and its number, changing words after 0 and after 4.
 */
#include "save/pages/officers/WoundText.h"

#include "common/Format.h"

namespace savewright {

std::string WoundText(int level) {
  const char* word = level == 0 ? "良" : level <= 4 ? "轻伤" : "重伤";
  return s9::Format("%s [%d]", word, level);
}

}  // namespace savewright
