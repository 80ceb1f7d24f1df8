// The bomb battle (activity 2): who holds the bomb as the server's player
// states say, the bomb's flight between players, the own bomb of the bomb
// effect, and the explosion at the holder's feet.
#include "ActivityPlayFixture.h"

#include "combat/CI_ZkEffectMgr.h"
#include "roles/FZkChaseMgr.h"

// Adds to the fixture the two things a bomb leaves behind in the world: its flights, kept by the
// chase manager, and its explosions, which are looked up among the level's actors.
class ActivityBomb : public ActivityPlay
{
protected:
    void SetUp() override
    {
        ActivityPlay::SetUp();
        // Player states and actions are taken only when they belong to the running activity, so
        // the tests need it to be the bomb battle.
        Act->ActivityID = 2;
        Mgr->LightEffectMode = 1; // the effects setting on
    }
    FZkPlayer* Player(DWORD RoleID) { return Mgr->m_FZkRoleMgr->GetPlayerbyID(RoleID); }
    TArray<FZkChase*>& Chases() { return Mgr->m_FZkChaseMgr->Chases; }
    void ClearChases()
    {
        // The list holds plain pointers and Empty does not delete what they point to, so the
        // chases are deleted first.
        for (FZkChase* Chase : Chases())
            delete Chase;
        Chases().Empty();
    }
    std::vector<AEmitter*> Explosions() const
    {
        std::vector<AEmitter*> Found;
        // The actor list can hold null entries and actors already marked for deletion, so both are
        // skipped. The explosion is told by its class name, without regard to case.
        for (AActor* Actor : Level->Actors)
            if (Actor && !Actor->bDeleteMe && appStricmp(Actor->GetClass()->GetName(), TEXT("L137b")) == 0)
                Found.push_back(static_cast<AEmitter*>(Actor));
        return Found;
    }
};

// In the calls, state 1 gives the bomb, 2 takes it and 3 sends it flying from Other to Role. A
// flight alone leaves Role without a bomb and changes no affected role. Kind 1 does not give it to
// the own player, kind 2 does, and then a flight from Other is added.
TEST_F(ActivityBomb, PlayerStatesGiveTakeAndThrowTheBomb)
{
    const struct
    {
        const char* Name;
        BYTE Kind;
        DWORD Role;
        BYTE State;
        DWORD Other;
        INT OwnBombs, FoxBombs;
        DWORD Affected;
        INT Chases; // a flight from Other to Role
    } Cases[] = {
        {"another holds it", 1, FOX, 1, 0, 0, 1, FOX, 0},
        {"the own player is not given it so", 1, OWN, 1, 0, 0, 0, 0, 0},
        {"another gives it up", 1, FOX, 2, 0, 0, 0, 0, 0},
        {"it flies to another", 1, FOX, 3, ELK, 0, 0, 0, 1},
        {"a flight from nobody", 1, FOX, 3, STRANGER, 0, 0, 0, 0},
        {"another kind gives it to the own player too", 2, OWN, 1, FOX, 1, 0, OWN, 1},
        {"another kind from the own player", 2, FOX, 1, OWN, 0, 1, FOX, 0},
        {"another kind takes it", 2, FOX, 2, 0, 0, 0, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        // The cases share one world, so both players give up their bombs first, the own player
        // through kind 2.
        Act->AffectedRole = 0;
        Act->setPlayerState(1, FOX, 1, 2, 0);
        Act->setPlayerState(2, OWN, 1, 2, 0);
        // Taking proves something only if the player holds a bomb, so the cases of state 2 hand
        // one over beforehand.
        if (Case.State == 2)
            Act->setPlayerState(Case.Kind, Case.Role, 1, 1, 0);
        // The preparation may have started flights too; cleared here, the count is that of the
        // case alone.
        ClearChases();
        Act->setPlayerState(Case.Kind, Case.Role, 1, Case.State, Case.Other);
        EXPECT_EQ(BombsOn(*Own), Case.OwnBombs) << Case.Name;
        EXPECT_EQ(BombsOn(*Fox), Case.FoxBombs) << Case.Name;
        EXPECT_EQ(Act->getAffectedRole(), Case.Affected) << Case.Name;
        ASSERT_EQ(Chases().Num(), Case.Chases) << Case.Name;
        if (Case.Chases)
        {
            EXPECT_EQ(Chases()(0)->Target, Player(Case.Role)->Pawn) << Case.Name;
            EXPECT_EQ(Chases()(0)->StartLocation, Player(Case.Other)->Pawn->Location) << Case.Name;
        }
    }
}

// Each case breaks one condition: another activity runs, the value is not 1, or the role is no
// known player. ELK is a real player, so a flight would not fail for want of a start.
TEST_F(ActivityBomb, StatesOutsideTheBattleOrOfOtherValuesAreIgnored)
{
    const struct
    {
        WORD ID;
        DWORD Role;
        WORD Value;
    } Cases[] = {{9, FOX, 1}, {2, FOX, 2}, {2, STRANGER, 1}};
    for (const auto& Case : Cases)
    {
        Act->ActivityID = Case.ID;
        Act->setPlayerState(2, Case.Role, Case.Value, 1, ELK);
        EXPECT_EQ(BombsOn(*Fox), 0);
        EXPECT_EQ(Act->getAffectedRole(), 0u);
        EXPECT_EQ(Chases().Num(), 0);
    }
}

// The effect's beginning and end mirror each other: bomb, affected role and the first button are
// set together and taken back together.
TEST_F(ActivityBomb, TheBombEffectArmsTheOwnPlayerAndItsButton)
{
    Act->Start();
    Act->AddEffect(1, 30);
    EXPECT_EQ(BombsOn(*Own), 1);
    EXPECT_EQ(Act->getAffectedRole(), OWN);
    EXPECT_TRUE(Act->Buttons[0].bEnabled);
    Act->RemoveEffect(1);
    EXPECT_EQ(BombsOn(*Own), 0);
    EXPECT_EQ(Act->getAffectedRole(), 0u);
    EXPECT_FALSE(Act->Buttons[0].bEnabled);
}

TEST_F(ActivityBomb, TheExplosionIsAtTheHoldersFeetAndOnlyInTheRunningActivity)
{
    // A fixed height gives a fixed answer: a pawn's location is its centre and CollisionHeight is
    // half its height, so the feet of a pawn at height 0 are at -40.
    Fox->Pawn->CollisionHeight = 40.f;
    Action(9, FOX, 1);
    EXPECT_TRUE(Explosions().empty()) << "another activity's action";
    Action(2, FOX, 2);
    EXPECT_TRUE(Explosions().empty()) << "another action";
    Action(2, STRANGER, 1);
    EXPECT_TRUE(Explosions().empty()) << "an unknown holder";

    Action(2, FOX, 1);
    ASSERT_EQ(Explosions().size(), 1u);
    EXPECT_EQ(Explosions()[0]->Location, FVector(300, 400, -40));
    Action(2, 0, 1);
    ASSERT_EQ(Explosions().size(), 2u) << "role 0 is the own player";
    // The own pawn stands at the origin and keeps its own height, so the expected value is read
    // from it.
    EXPECT_EQ(Explosions()[1]->Location, FVector(0, 0, -Own->Pawn->CollisionHeight));
}
