/*
 * Lists the map text colours that ForceColour searches by force number, not by position: the entry
 * at index 35 is force 45.
 */
#include "scenario/pages/map/ForceColourTable.h"

namespace scenwright {

// Forces 35 to 44 have no entry, so ForceColour derives theirs: 35 gives 0x04A623, which becomes
// 0x23A604.
const std::array<ForceColourEntry, 41> kForceColourTable = {{
    {0, 0x0000FF},  {1, 0x008000},  {2, 0xFF0000},  {3, 0x808000},  {4, 0x2F6B77},   {5, 0x8B7B8B},
    {6, 0x008080},  {7, 0xDAA520},  {8, 0xB469FF},  {9, 0x50CD32},  {10, 0x6282EE},  {11, 0xFFA500},
    {12, 0xC5B5FF}, {13, 0x623A8B}, {14, 0x89478B}, {15, 0xCD6090}, {16, 0xFF69B4},  {17, 0x9FB6CD},
    {18, 0x3CB371}, {19, 0x40E0D0}, {20, 0x228B22}, {21, 0x6A5ACD}, {22, 0xA9A9A9},  {23, 0x8B7B8B},
    {24, 0x912CEE}, {25, 0xFF3E96}, {26, 0xD2691E}, {27, 0xD2B48C}, {28, 0xFF8C00},  {29, 0x2F4F4F},
    {30, 0xE6E6FA}, {31, 0xDB7093}, {32, 0xCD7054}, {33, 0x00CED1}, {34, 0x6644B7},  {45, 0x2176EE},
    {46, 0x008B8B}, {47, 0xCDAF95}, {48, 0xCD950C}, {49, 0x800000}, {255, 0xFFFFFF},
}};

}  // namespace scenwright
