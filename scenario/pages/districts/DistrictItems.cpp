#include "scenario/pages/districts/DistrictItems.h"

namespace scenwright {

// Kind 0 is the city itself and is not offered: its row says "none".
const std::array<const char*, kBuildingRowCount> kBuildingItems = {
    ". ----",      ". 港口",       ". 小关/南北", ". 小关\\东西", ". 大关/南北", ". 大关\\东西",
    ". 阵",        ". 砦",         ". 箭楼",      ". 城塞",       ". 栅栏/南北", ". 栅栏\\东西",
    ". 土砂/南北", ". 土砂\\东西", ". 土垒/南北", ". 土垒\\东西", ". 石兵",      ". ----"};

}  // namespace scenwright
