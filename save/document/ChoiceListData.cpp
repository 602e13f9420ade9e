// The pages' fixed choice lists whose rows name stored values; the field
// table names values by them.
#include "save/document/ChoiceListData.h"

namespace savewright::data {

// The number in a row is the stored value; the row's place is its place in the page's list. The
// array size is part of the type the header declares, so a new row means changing both.
const std::array<s9::ValueName, 2> kUnitKindRows = {{{0, "部队行动"}, {1, "单人行动"}}};

// Place and value agree only up to 8: the row at index 9 stands for 255, so a stored status has to
// be found by value, not used as an index.
const std::array<s9::ValueName, 10> kUnitStatusRows = {{{0, "无"},
                                                        {1, "正常"},
                                                        {2, "交战"},
                                                        {3, "陷住"},
                                                        {4, "伪报"},
                                                        {5, "无阵"},
                                                        {6, "混乱"},
                                                        {7, "溃败"},
                                                        {8, "高昂"},
                                                        {255, "未知"}}};

// Values 6 to 8 have no row, so index 6 holds 9.
const std::array<s9::ValueName, 7> kUnitTargetTypeRows = {{{0, "无关"},
                                                           {1, "势力"},
                                                           {2, "武将"},
                                                           {3, "部队"},
                                                           {4, "地域"},
                                                           {5, "城市"},
                                                           {9, "建筑地点"}}};
const std::array<s9::ValueName, 3> kCityMerchantRows = {{{0, "不在"}, {1, "常驻"}, {2, "驻在"}}};

const std::array<s9::ValueName, 2> kForceControlRows = {{{0, "电脑操作"}, {1, "玩家操作"}}};

const std::array<s9::ValueName, 4> kForceDelegationRows = {
    {{0, "一般"}, {1, "重视内政"}, {2, "打倒敌势力"}, {3, "攻击目标"}}};

// Four of the codes in kUnitTargetTypeRows, with the same words; here index 2 is value 4 and index
// 3 is value 5.
const std::array<s9::ValueName, 4> kForceTargetTypeRows = {
    {{0, "无关"}, {1, "势力"}, {4, "地域"}, {5, "城市"}}};

const std::array<s9::ValueName, 2> kOfficerSexRows = {{{0, "男"}, {1, "女"}}};

const std::array<s9::ValueName, 3> kTreasureUnearthedRows = {
    {{0, "未知"}, {1, "未出土"}, {2, "出土"}}};

}  // namespace savewright::data
