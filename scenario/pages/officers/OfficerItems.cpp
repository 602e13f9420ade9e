#include "scenario/pages/officers/OfficerItems.h"

#include "common/Gbk.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/ScenarioLayout.h"

namespace scenwright {

const std::array<const char*, kTitleCount> kTitleItems = {
    "丞相",     "司空",     "太尉",     "司徒",     "大都督",   "卫将军",   "骠骑将军", "车骑将军",
    "光禄勋",   "大司农",   "卫尉",     "延尉",     "征东将军", "征西将军", "征南将军", "征北将军",
    "尚书令",   "太仆",     "太常",     "光禄大夫", "镇东将军", "镇西将军", "镇南将军", "镇北将军",
    "中书令",   "御史中丞", "执金吾",   "少府",     "安东将军", "安西将军", "安南将军", "安北将军",
    "秘书令",   "侍中",     "留府长史", "太学博士", "左将军",   "右将军",   "前将军",   "后将军",
    "谒者仆射", "都尉",     "黄门侍郎", "太史令",   "军师将军", "安国将军", "破虏将军", "讨逆将军",
    "郎中",     "从事郎中", "长史",     "司马",     "威东将军", "威西将军", "威南将军", "威北将军",
    "太乐令",   "太仓令",   "武库令",   "卫士令",   "牙门将军", "护军",     "偏将军",   "裨将军",
    "主簿",     "建议大夫", "侍郎",     "中郎",     "忠义校尉", "昭信校尉", "儒林校尉", "建议校尉",
    "奋威校尉", "宣信校尉", "破贼校尉", "武卫校尉", "白身"};

const std::array<const char*, 4> kPersonalityItems = {"莽撞", "刚胆", "冷静", "慎重"};

const std::array<const char*, kProficiencyCategoryCount> kProficiencyCategoryItems = {
    "步兵", "骑兵", "弓骑", "弓弩", "水军", "攻城", "智略", "谋略", "策略"};

const std::array<const char*, 50> kOfficerPlaceCityNames = {
    "襄平", "北平", "蓟",   "南皮", "平原", "邺",   "晋阳", "上党", "北海", "濮阳",
    "陈留", "下坯", "小沛", "许昌", "汝南", "洛阳", "长安", "安定", "天水", "西平",
    "武威", "寿春", "庐江", "建业", "吴",   "会籍", "柴桑", "宛城", "新野", "襄阳",
    "江陵", "江夏", "长沙", "武陵", "桂阳", "零陵", "西城", "永安", "汉中", "梓潼",
    "成都", "江州", "建宁", "云南", "交趾", "倭",   "乌丸", "羌",   "山越", "南蛮"};

std::vector<std::string> StatusItems() {
  std::vector<std::string> items;
  for (int s = 0; s < kStatusCount; ++s) items.push_back(StatusName(s));
  return items;
}

std::vector<std::string> OfficerPlaceItems() {
  std::vector<std::string> places;
  for (const char* name : kOfficerPlaceCityNames) places.push_back(s9::PadToWidth(name, 4));
  for (int d = 0; d < kDistrictCount; ++d) places.push_back(DistrictName(d));
  return places;
}

std::vector<std::string> TacticListItems() {
  std::vector<std::string> items;
  for (int k = 0; k < kTacticNameCount; ++k) items.push_back(TacticName(k));
  items.emplace_back();
  return items;
}

}  // namespace scenwright
