#include "scenario/pages/treasures/TreasureItems.h"

#include "common/Gbk.h"
#include "scenario/document/Catalogues.h"
#include "scenario/document/ScenarioLayout.h"

namespace scenwright {

const std::array<const char*, 100> kTreasureNames = {
    "赤兔",     "的卢",     "爪黄飞电", "绝影",     "大宛马",   "四轮车",   "七星剑",   "倚天剑",
    "青钢剑",   "方天画戟", "青龙偃月", "蛇矛",     "铁脊矛",   "双股剑",   "古锭刀",   "三尖刀",
    "双铁戟",   "大斧",     "铁鞭",     "铁蒺藜",   "流星锤",   "眉尖刀",   "铜锤",     "铁索",
    "飞刀",     "短戟",     "手戟",     "袖箭",     "养由基弓", "李广弓",   "孙子",     "二十四篇",
    "六韬",     "三略",     "司马法",   "吴子",     "孙膑兵法", "魏公子",   "尉缭子",   "墨子",
    "孟德新书", "管子",     "宴子",     "商君书",   "韩非子",   "周阴符书", "四月民令", "左传",
    "史记",     "汉书",     "战国策",   "烈女传",   "吕氏春秋", "吴越春秋", "淮南子",   "论语",
    "诗",       "书",       "易",       "礼",       "老子",     "庄子",     "论语集解", "典论",
    "博弈论",   "时要论",   "治论",     "辩道论",   "乾象历注", "孝经传",   "仇国论",   "西蜀地图",
    "平蛮指掌", "太平清领", "青囊书",   "伤寒杂病", "遁甲天书", "太平要术", "山海经",   "玉玺",
    "九锡",     "铜雀",     "羽扇",     "何氏璧",   "长信宫灯", "博山炉",   "龙方壶",   "金象嵌壶",
    "牛灯",     "神兽砚",   "玉龙纹璧", "涂漆鼎",   "青釉谷罐", "算盘",     "酒杯",     "茶",
    "吕氏镜",   "金耳坠",   "罗绮香囊", "琴"};

const std::array<const char*, kTreasureKindCount> kTreasureKindItems = {
    "名马-撤退", "兵器-武力", "兵书-统帅", "政书-政治", "史书-政治", "经书-智力", "论文-政治",
    "地图-----", "医书-----", "奇书-----", "玉玺-----", "宝物-----", "饰物-----"};

const std::array<const char*, kTreasureTacticCount> kTreasureTacticItems = {
    "奋战", "奋斗", "奋迅", "突破", "突进", "突击", "骑射", "奔射", "飞射", "齐射", "连射", "连驽",
    "艨艟", "楼船", "斗舰", "井阑", "冲车", "发石", "象兵", "营造", "石兵", "破陷", "教论", "混乱",
    "陷阱", "攻心", "幻术", "辱骂", "鼓舞", "治疗", "妖术", "箭雨", "箭岚", "强袭", "强攻"};

const std::array<const char*, 50> kTreasurePlaceCityNames = {
    "襄平", "北平", "蓟",   "南皮", "平原", "邺",   "晋阳", "上党", "北海", "濮阳",
    "陈留", "下坯", "小沛", "许昌", "汝南", "洛阳", "长安", "安定", "天水", "西平",
    "武威", "寿春", "庐江", "秣陵", "吴",   "会稽", "柴桑", "宛",   "新野", "襄阳",
    "江陵", "江夏", "长沙", "武陵", "桂阳", "灵陵", "西城", "永安", "汉中", "梓潼",
    "成都", "江州", "建宁", "云南", "交趾", "倭",   "乌丸", "羌",   "山越", "南蛮"};

std::vector<std::string> TreasureNameItems() {
  std::vector<std::string> items;
  for (const char* name : kTreasureNames) items.push_back(s9::PadToWidth(name, 8));
  return items;
}

std::vector<std::string> TreasurePlaceItems() {
  std::vector<std::string> places;
  for (const char* name : kTreasurePlaceCityNames) places.push_back(name);
  for (int d = 0; d < kDistrictCount; ++d) places.push_back(DistrictName(d));
  std::size_t widest = 0;
  for (const std::string& place : places) widest = std::max(widest, s9::GbkWidth(place));
  for (std::string& place : places) place = s9::PadToWidth(place, widest);
  return places;
}

}  // namespace scenwright
