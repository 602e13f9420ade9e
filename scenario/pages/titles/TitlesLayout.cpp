#include <array>

#include "scenario/pages/titles/TitlesPage.h"

namespace scenwright {
namespace {

// Titles 0..75 in list order; 76 (白身) is no title and only appears when
// the about box adds it.
const std::array<const char*, 76> kTitleNames = {
    "丞相",     "司空",     "太尉",     "司徒",     "大都督",   "卫将军",   "骠骑将军", "车骑将军",
    "光禄勋",   "大司农",   "卫尉",     "延尉",     "征东将军", "征西将军", "征南将军", "征北将军",
    "尚书令",   "太仆",     "太常",     "光禄大夫", "镇东将军", "镇西将军", "镇南将军", "镇北将军",
    "中书令",   "御史中丞", "执金吾",   "少府",     "安东将军", "安西将军", "安南将军", "安北将军",
    "秘书令",   "侍中",     "留府长史", "太学博士", "左将军",   "右将军",   "前将军",   "后将军",
    "谒者仆射", "都尉",     "黄门侍郎", "太史令",   "军师将军", "安国将军", "破虏将军", "讨逆将军",
    "郎中",     "从事郎中", "长史",     "司马",     "威东将军", "威西将军", "威南将军", "威北将军",
    "太乐令",   "太仓令",   "武库令",   "卫士令",   "牙门将军", "护军",     "偏将军",   "裨将军",
    "主簿",     "建议大夫", "侍郎",     "中郎",     "忠义校尉", "昭信校尉", "儒林校尉", "建议校尉",
    "奋威校尉", "宣信校尉", "破贼校尉", "武卫校尉"};

}  // namespace

std::vector<std::string> TitleListLines() {
  std::vector<std::string> lines{""};
  for (std::size_t k = 0; k < kTitleNames.size(); ++k) {
    lines.push_back(std::string(" - ") + kTitleNames[k]);
    if (k % 4 == 3) lines.push_back(" - ");
  }
  return lines;
}

}  // namespace scenwright
