// The activity scenes and what they allow: player fights, the short-cut
// bar, score boards, battle suits and the activity pages.
#include "society/activity/FTzActivity.h"

#include "game/manager/ZkGame.h"
#include "roles/player/FZkPlayer.h"
#include "society/activity/ActivityChallengeScenes.h"
#include "world/SceneAttrRecord.h"

#include <algorithm>
#include <initializer_list>

namespace
{
namespace ActivityScenesLocal
{
// Answers what the current scene permits by combining fixed scene numbers with the flags of the
// scene's activity record. Most queries try their fixed list first, which works without the table,
// then turn the scene into its real number with ActRealID and look the record up with
// getActSceneInfo. Nothing is cached here, so an answer follows the player from scene to scene.
// ShowUI and ShowETA build on isInPvP and the running activity's ID.
bool OneOf(WORD Value, std::initializer_list<WORD> List)
{
    return std::find(List.begin(), List.end(), Value) != List.end();
}
} // namespace ActivityScenesLocal

WORD CurrentScene()
{
    // Scene 0 stands for no game root; it is in none of the fixed lists.
    return ZkGame::Root() ? ZkGame::SceneNo() : 0;
}

const SceneAttrRecord* CurrentSceneAttr()
{
    return ZkGame::SceneAttr();
}

// The scenes that are activity scenes whatever "ActData.dat" holds.
bool FixedActScene(WORD Scene)
{
    return ActivityScenesLocal::OneOf(
        Scene, {1008, 1023, 1025, 1027, 2111, 2119, 4077, ZkActivityScene::CountDownChallengeB, 6066,
                ZkActivityScene::CountDownChallengeA, 6101, 6102, 6103, 6111, 6112});
}
} // namespace

WORD FTzActivity::ActRealID(WORD SceneID) const
{
    const SceneAttrRecord* Attr = CurrentSceneAttr();
    // Scenes 7000 to 7999 stand in for a real scene whose number is in the attributes. These are
    // the current scene's attributes, whatever SceneID was passed. Without them the number comes
    // back unchanged.
    if (SceneID >= 7000 && SceneID <= 7999 && Attr)
        return Attr->RealSceneNo;
    return SceneID;
}

const ActData* FTzActivity::getActSceneInfo(WORD SceneID) const
{
    if (!m_ActDataTable)
        return nullptr;
    // Two steps: the map gives the scene's activity ID, and the table gives the record for that
    // ID. Null means the scene has no activity record.
    const BYTE* ID = ActSceneMap.Find(SceneID);
    return ID ? m_ActDataTable->GetRecordByID(*ID) : nullptr;
}

bool FTzActivity::InActScene(WORD SceneID) const
{
    // This test looks at the current scene, not at SceneID, so in a fixed activity scene the
    // answer is true for any argument.
    if (FixedActScene(CurrentScene()))
        return true;
    return getActSceneInfo(ActRealID(SceneID)) != nullptr;
}

BYTE FTzActivity::isInPK() const
{
    const WORD Scene = CurrentScene();
    if (Scene == 2111)
        return 1;
    const ActData* Record = getActSceneInfo(ActRealID(Scene));
    return Record ? Record->PKFlag : 0;
}

bool FTzActivity::isInPvP() const
{
    const WORD Scene = CurrentScene();
    // A record settles the answer even when both flags are 0. The fallback below is for scenes
    // without one, such as a fixed scene missing from the table.
    if (const ActData* Record = getActSceneInfo(ActRealID(Scene)))
        return Record->PvPFlag || Record->ScoreBoardFlag;
    return InActScene(Scene);
}

bool FTzActivity::useBattleSuit() const
{
    const WORD Scene = CurrentScene();
    const SceneAttrRecord* Attr = CurrentSceneAttr();
    if ((Attr && Attr->BattleSuit) || (Scene >= 6038 && Scene <= 6041) ||
        ActivityScenesLocal::OneOf(Scene, {1014, 1016, 1020}))
        return true;
    const ActData* Record = getActSceneInfo(ActRealID(Scene));
    return Record && Record->BattleSuitFlag;
}

bool FTzActivity::hasShortCut() const
{
    const WORD Scene = CurrentScene();
    if (ActivityScenesLocal::OneOf(Scene,
                                   {1008, 1019, 1020, 1023, 1025, 1027, 2111, 2119, 4077, 4114, 6066, 6067}))
        return true;
    // Scene 1001 has the bar only while the own player is in status kind 16; without a player the
    // answer is false.
    if (Scene == 1001)
    {
        FZkPlayer* Own = ZkGame::MyPlayer();
        return Own && Own->IsInStatusKind(16);
    }
    if (!InActScene(Scene) || !CurrentSceneAttr())
        return false;
    const ActData* Record = getActSceneInfo(ActRealID(Scene));
    return Record && Record->ShortCutFlag;
}

bool FTzActivity::hasScoreBoard() const
{
    const WORD Scene = CurrentScene();
    if (ActivityScenesLocal::OneOf(Scene, {1019, 1020, 1022, 1023, 4077}))
        return true;
    // Beyond the fixed list the scene must be an activity scene with attributes loaded before its
    // record's flag counts.
    if (!InActScene(Scene) || !CurrentSceneAttr())
        return false;
    const ActData* Record = getActSceneInfo(ActRealID(Scene));
    return Record && Record->ScoreBoardFlag;
}

bool FTzActivity::ShowUI() const
{
    if (ActivityID == 0 || ActivityScenesLocal::OneOf(ActivityID, {2, 4, 61, 131, 141, 151, 161, 191}))
        return false;
    return !isInPvP();
}

bool FTzActivity::ShowETA() const
{
    // The two OX quizzes get it even when ShowUI refuses.
    return ShowUI() || ActivityID == ACT_OXQuiz || ActivityID == ACT_OXQuiz191;
}
