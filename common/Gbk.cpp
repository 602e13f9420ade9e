// Placeholder until the code-page table lands.
#include "common/Gbk.h"
namespace s9 {
std::size_t GbkWidth(std::string_view utf8) { return utf8.size(); }
}  // namespace s9
