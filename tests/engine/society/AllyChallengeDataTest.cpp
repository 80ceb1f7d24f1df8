// The alliance challenge's flag holders: flags 1 to 4 of the current
// challenge scene, holders by flag and by device ID (the DWORD form of
// GetAllyChallengeID, which a literal would not pick), and the scene test.
#include "AllyFixture.h"

using AllyChallengeData = AllyWorld;

TEST_F(AllyChallengeData, FlagsOfEachChallengeScene)
{
    struct FCase
    {
        WORD Scene;
        BYTE Flag;
        DWORD EventID;
        DWORD StoneID;
        bool bChallengeScene;
    };
    const FCase Cases[] = {
        {6038, 1, 151224, 151228, true}, {6039, 4, 151598, 151280, true}, {6040, 2, 151265, 151282, true},
        {6041, 4, 151275, 151288, true}, {1, 1, 151224, 151228, false}, // outside: the first scene's row
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.Scene << "/" << int(C.Flag));
        Society->ClearAllyChallengeID();
        Mgr->m_SceneNo = C.Scene;
        EXPECT_EQ(Society->CheckInAllyChallengeScene(), C.bChallengeScene);
        EXPECT_EQ(Society->GetAllyChallengeEventID(C.Flag), C.EventID);
        EXPECT_TRUE(Society->SetAllyChallengeAllyID(INT(C.Flag), 42));
        EXPECT_EQ(Society->GetAllyChallengeID(INT(C.Flag)), 42);
        EXPECT_EQ(Society->GetAllyChallengeID(C.EventID), 42);
        EXPECT_EQ(Society->GetAllyChallengeAllyIDByStone(C.StoneID), 42);
    }
}

TEST_F(AllyChallengeData, InvalidFlagsAndUnknownDevices)
{
    Mgr->m_SceneNo = 6038;
    EXPECT_FALSE(Society->SetAllyChallengeAllyID(0, 5)); // index -1
    EXPECT_EQ(Society->GetAllyChallengeID(INT(0)), 0);
    EXPECT_EQ(Society->GetAllyChallengeEventID(0), 0u);
    Mgr->m_SceneNo = 6041;
    EXPECT_FALSE(Society->SetAllyChallengeAllyID(5, 5)); // index 16
    EXPECT_EQ(Society->GetAllyChallengeEventID(5), 0u);
    for (DWORD Unknown : {0u, 151223u, 151232u, 151259u, 1u})
        EXPECT_EQ(Society->GetAllyChallengeID(Unknown), 0) << Unknown;
}

// A flag number and a device ID reach different holders: an INT is a flag
// of the current scene, a DWORD a device of any scene.
TEST_F(AllyChallengeData, TheTwoFormsByTheirTypes)
{
    Mgr->m_SceneNo = 6039;
    Society->SetAllyChallengeAllyID(2, 17); // index 5, device 151,257
    const INT Flag = 2;
    const DWORD DeviceID = 151257;
    EXPECT_EQ(Society->GetAllyChallengeID(Flag), 17);
    EXPECT_EQ(Society->GetAllyChallengeID(DeviceID), 17);
    Mgr->m_SceneNo = 6038;
    EXPECT_EQ(Society->GetAllyChallengeID(Flag), 0); // index 1 of the first scene
    EXPECT_EQ(Society->GetAllyChallengeID(DeviceID), 17);
    EXPECT_EQ(Society->GetAllyChallengeID(DWORD(Flag)), 0); // no device has ID 2
}
