// The pages' fixed choice lists whose row is the stored value, unpadded
// UTF-8; the field table names values by them.
#include "scenario/document/ChoiceListData.h"

namespace scenwright::data {

// Row = stored country number 0-19; row 20 "无" stands for 0xFFFF.
const std::array<const char*, 21> kCountryRows = {"魏",   "蜀",   "吳",   "成", "倭", "烏丸", "羌",
                                                  "山越", "南蠻", "黃巾", "燕", "趙", "齊",   "宋",
                                                  "楚",   "涼",   "越",   "秦", "韓", "晉",   "无"};

// Row = building kind 1-16; row 0 and row 17 ". ----" stand for none (0xFFFF).
// Kind 0 is the city itself and is not offered.
const std::array<const char*, 18> kBuildingRows = {
    ". ----",      ". 港口",       ". 小关/南北", ". 小关\\东西", ". 大关/南北", ". 大关\\东西",
    ". 阵",        ". 砦",         ". 箭楼",      ". 城塞",       ". 栅栏/南北", ". 栅栏\\东西",
    ". 土砂/南北", ". 土砂\\东西", ". 土垒/南北", ". 土垒\\东西", ". 石兵",      ". ----"};

// Row t = treasure t (and treasure picture t).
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

// Row = stored treasure kind; each names the kind and the ability its bonus raises.
const std::array<const char*, 13> kTreasureKindRows = {
    "名马-撤退", "兵器-武力", "兵书-统帅", "政书-政治", "史书-政治", "经书-智力", "论文-政治",
    "地图-----", "医书-----", "奇书-----", "玉玺-----", "宝物-----", "饰物-----"};

// Row = a treasure's stored tactic; the first 31 are the tactics of the skill bits.
const std::array<const char*, 35> kTreasureTacticRows = {
    "奋战", "奋斗", "奋迅", "突破", "突进", "突击", "骑射", "奔射", "飞射", "齐射", "连射", "连驽",
    "艨艟", "楼船", "斗舰", "井阑", "冲车", "发石", "象兵", "营造", "石兵", "破陷", "教论", "混乱",
    "陷阱", "攻心", "幻术", "辱骂", "鼓舞", "治疗", "妖术", "箭雨", "箭岚", "强袭", "强攻"};

// The treasures page's own spelling of the 50 city names.
const std::array<const char*, 50> kTreasurePlaceCityNames = {
    "襄平", "北平", "蓟",   "南皮", "平原", "邺",   "晋阳", "上党", "北海", "濮阳",
    "陈留", "下坯", "小沛", "许昌", "汝南", "洛阳", "长安", "安定", "天水", "西平",
    "武威", "寿春", "庐江", "秣陵", "吴",   "会稽", "柴桑", "宛",   "新野", "襄阳",
    "江陵", "江夏", "长沙", "武陵", "桂阳", "灵陵", "西城", "永安", "汉中", "梓潼",
    "成都", "江州", "建宁", "云南", "交趾", "倭",   "乌丸", "羌",   "山越", "南蛮"};

// The officers page's own spelling of the 50 city names.
const std::array<const char*, 50> kOfficerPlaceCityNames = {
    "襄平", "北平", "蓟",   "南皮", "平原", "邺",   "晋阳", "上党", "北海", "濮阳",
    "陈留", "下坯", "小沛", "许昌", "汝南", "洛阳", "长安", "安定", "天水", "西平",
    "武威", "寿春", "庐江", "建业", "吴",   "会籍", "柴桑", "宛城", "新野", "襄阳",
    "江陵", "江夏", "长沙", "武陵", "桂阳", "零陵", "西城", "永安", "汉中", "梓潼",
    "成都", "江州", "建宁", "云南", "交趾", "倭",   "乌丸", "羌",   "山越", "南蛮"};

// Row = a force's stored ruler rank.
const std::array<const char*, 9> kRankRows = {"皇帝",   "王",     "公",   "大司马", "大将军",
                                              "中郎将", "州刺史", "州牧", "无"};

// The alliance radio group's items, and the state byte each stands for.
const std::array<const char*, 4> kAllianceRows = {"盟主", "参加", "对象", "无关"};

const std::array<std::uint8_t, 4> kAllianceStates = {48, 16, 64, 0};

// Row = an officer's stored personality.
const std::array<const char*, 4> kPersonalityRows = {"莽撞", "刚胆", "冷静", "慎重"};

// Row = a tactic's stored category.
const std::array<const char*, 9> kTacticCategoryRows = {
    "步兵系", "骑兵系", "弓骑系", "弩兵系", "水军系", "攻城系", "智略系", "谋略系", "策略系"};

// Row = a title's stored class.
const std::array<const char*, 9> kTitleClassRows = {"位比三公", "四征将军", "四镇将军",
                                                    "四安将军", "前后左右", "杂号将军",
                                                    "四威将军", "偏将",     "校尉"};

}  // namespace scenwright::data
