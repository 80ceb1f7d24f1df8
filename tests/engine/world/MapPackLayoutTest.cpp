// The pack writer that the sample installation and the tests share writes
// the client's records; these cases pin its bytes to the documented offsets,
// so that a record of the client that drifted from the layout shows here and
// not only as a reader agreeing with itself.
#include "MapPackBuilder.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace ZkTest;

namespace
{
DWORD DwordAt(const std::string& Bytes, size_t Offset)
{
    DWORD V = 0;
    for (int i = 3; i >= 0; i--)
        V = (V << 8) | static_cast<BYTE>(Bytes.at(Offset + i));
    return V;
}

FLOAT FloatAt(const std::string& Bytes, size_t Offset)
{
    const DWORD V = DwordAt(Bytes, Offset);
    FLOAT F;
    std::memcpy(&F, &V, 4);
    return F;
}
} // namespace

TEST(MapPackLayout, PackTableNamesAndDataStart)
{
    const std::string Pack = BuildPack({{"12", "abc"}, {"7", "de"}});
    EXPECT_EQ(DwordAt(Pack, 0), 2u);              // entry count
    EXPECT_EQ(DwordAt(Pack, 4), 5u);              // "12\n7\n"
    EXPECT_EQ(DwordAt(Pack, 8), 0u);              // entry 0's offset
    EXPECT_EQ(DwordAt(Pack, 8 + 13), 3u);         // entry 1's offset
    EXPECT_EQ(Pack.substr(8 + 26, 5), "12\n7\n"); // names after the table
    EXPECT_EQ(Pack.substr(8 + 26 + 5), "abcde");  // the data area
}

TEST(MapPackLayout, SceneHeaderFloorsContactsAndDynamicObstacles)
{
    FMapSceneSpec S;
    S.StartX = -16.f, S.StartY = 32.f, S.EndX = 48.f, S.EndY = 96.f;
    S.bFloors = S.bDynObstacles = true;
    FMapFloorSpec F;
    F.ID = 9, F.Columns = 0, F.Rows = 0;
    F.Contacts = {{2, 9, 4, 1, 2, 3, 5}};
    S.Floors = {F};
    S.DynObstacles = {{7, 8, 10, 11, 12, 13}};
    const std::string E = BuildSceneEntry(S);
    EXPECT_EQ(FloatAt(E, 0), -16.f);
    EXPECT_EQ(FloatAt(E, 4), 32.f);
    EXPECT_EQ(FloatAt(E, 8), 48.f);
    EXPECT_EQ(FloatAt(E, 12), 96.f);
    EXPECT_EQ(DwordAt(E, 16), 0x18u); // floors and dynamic obstacles
    EXPECT_EQ(DwordAt(E, 20), 1u);    // floor count
    size_t At = 24;
    EXPECT_EQ(DwordAt(E, At), 9u); // floor ID
    At += 9 * 4;                   // eight fields and V = 0: no heights
    EXPECT_EQ(DwordAt(E, At), 0u); // B = 0: no stride, no bitmap
    EXPECT_EQ(DwordAt(E, At + 4), 1u);
    At += 8; // the contact: type, this floor, other floor, x, y, target x, y
    const DWORD Contact[7] = {2, 9, 4, 1, 2, 3, 5};
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(DwordAt(E, At + 4 * i), Contact[i]) << i;
    At += 28;
    EXPECT_EQ(DwordAt(E, At), 1u); // dynamic obstacles
    At += 4;
    EXPECT_EQ(static_cast<BYTE>(E[At]), 7);
    EXPECT_EQ(static_cast<BYTE>(E[At + 1]), 8);
    EXPECT_EQ(DwordAt(E, At + 6), 10u);
    EXPECT_EQ(DwordAt(E, At + 18), 13u);
    EXPECT_EQ(E.size(), At + 22);
}
