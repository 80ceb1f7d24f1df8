// Whether an open lesson is due now: the lesson's own tests on the own role
// (its mark, level, quest and event marks, scene, page condition), then the
// test of its condition kind.
#include "society/guide/XQ_RookieGuideMgr.h"

#include "combat/FZkFightMgr.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "pets/FTzPetMgr.h"
#include "society/FXqSocietyMgr.h"

namespace
{
// Full: every usable slot taken, or the weight at 95 % of its limit.
bool BagFull(const _ZK_RoleObjType& Bag)
{
    if (Bag.ItemCount == Bag.Capacity)
        return true;
    // Without a limit there is no ratio to take, and this keeps the division below from a zero
    // divisor: any weight counts as full, none does not.
    if (Bag.WeightLimit == 0)
        return Bag.Weight > 0;
    return FLOAT(Bag.Weight) / FLOAT(Bag.WeightLimit) >= 0.95f;
}
} // namespace

bool XQ_RookieGuideMgr::TestMarksAndPlace(ERookieGuideCheckType Type,
                                          const RookieGuideLessonDataType& Lesson) const
{
    const _ZK_RoleDataType& Role = *ZkGame::MyRoleData();
    // Tested again although the caches leave out marked lessons: a mail lesson sets its mark while
    // TriggerLesson walks its copy, so a later entry with the same mark must fail here.
    if (IsRookieGuideLessonMarked(Lesson.Mark))
        return false;
    if (Lesson.MinLevel && Role.Lobby.Level < Lesson.MinLevel)
        return false;
    if (Lesson.DynMarkID)
    {
        const _ZK_RoleEventDynaMark Mark = ZkGame::Events()->FindMyDynMarkData(INT(Lesson.DynMarkID));
        // A MarkID of 0 means the role lacks the mark. The step must match exactly: a lesson
        // asking for step 3 is refused at step 2 and at step 4.
        if (Mark.MarkID == 0 || (Lesson.DynMarkValue && Mark.Step != Lesson.DynMarkValue))
            return false;
    }
    if (Lesson.BoolMarkID && !ZkGame::Events()->FindMyBoolMarkData(Lesson.BoolMarkID))
        return false;
    // A lesson bound to a scene passes for the map arrival check alone; if it also sits in another
    // cache, such as the level one, it is refused there. Its number is compared with the event
    // block, while the scene number only has to be non-zero.
    if (Lesson.SceneNo &&
        (ZkGame::SceneNo() == 0 || Lesson.SceneNo != ZkGame::EvtBlockNo() || Type != ERGC_MapArrival))
        return false;
    if (Lesson.GUICondition && !ZkUi::GuideGUICondition(Lesson.GUICondition))
        return false;
    return true;
}

bool XQ_RookieGuideMgr::TestConditionKind(ERookieGuideCheckType Type,
                                          const RookieGuideLessonDataType& Lesson) const
{
    const _ZK_RoleDataType& Role = *ZkGame::MyRoleData();
    FXqSocietyMgr& Society = *ZkGame::Society();
    const DWORD OwnID = Role.Lobby.RoleID;
    switch (Lesson.ConditionKind)
    {
    case RGCK_Always:
        return true;
    case RGCK_MartialPointsFull:
        return Role.Attrib.MartialPoints >= ZkGame::Fight()->GetRoleMaxMartialPoint();
    case RGCK_BagFull:
        return BagFull(Role.Obj);
    case RGCK_InGuild:
        return Society.GetRoleGuildDatum().GuildID != 0;
    case RGCK_InAlly:
        return Society.GetRoleAllyDatum().AllyID != 0;
    case RGCK_GuildLeader:
        return Society.GetRoleGuildDatum().LeaderID == OwnID;
    case RGCK_AllyLeader:
        return Society.GetRoleAllyDatum().LeaderID == OwnID;
    case RGCK_HasPet:
        // The pet manager is tested here because CheckTriggerCondition does not require it;
        // without one the lesson is just not due.
        return ZkGame::Pets() && ZkGame::Pets()->GetMyPetCount() != 0;
    case RGCK_MoneyFull:
        return SQWORD(Role.Attrib.Money) >= SQWORD(ZkGame::RoleMaxMoney());
    case RGCK_CheckType14:
        // This kind and the next look at the running check, not at the role: the lesson is due
        // whenever its own check type runs and the earlier tests pass.
        return Type == ERGC_Kind11;
    case RGCK_CheckType15:
        return Type == ERGC_Kind12;
    case RGCK_InScene:
        return ZkGame::SceneNo() != 0;
    default:
        return false;
    }
}

bool XQ_RookieGuideMgr::CheckTriggerCondition(ERookieGuideCheckType Type, const LessonCache& Entry) const
{
    // Both tests below use these managers and the role data without testing them again, so these
    // guards must come first.
    if (!ZkGame::Root() || !ZkGame::Events() || !ZkGame::Fight() || !ZkGame::Society())
        return false;
    if (Entry.LessonID == 0 || Entry.Index >= Lessons.Num() || !ZkGame::MyRoleData())
        return false;
    const RookieGuideLessonDataType& Lesson = Lessons(Entry.Index);
    // Both parts must pass; the condition kind is not looked at once a mark, level or place test
    // fails.
    return TestMarksAndPlace(Type, Lesson) && TestConditionKind(Type, Lesson);
}
