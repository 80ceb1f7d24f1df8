// The pet martial-art gates: the refusals in their order with their texts,
// the request sent for each kind of target, the distance window, the
// preparation time and the merge test of two pets' arts.
#include "PetAIRig.h"

#include "pets/FVornPetAttrMgr.h"

#include <functional>

namespace PetKungfuGatesTestLocal
{
using FightDataFiles::Formula;

// Unlearned is deliberately left out of the learned list given to StartWorld, so its refusal has a
// cause. The two Merge arts are taught slot by slot in the merge test instead.
const WORD SelfArt = 201, SupportArt = 202, AttackArt = 203, WrongKindArt = 204, OwnPetArt = 205,
           Unlearned = 206, Permanent = 207, HighLevel = 208, Costly = 209, NoFarArt = 210, PrepArt = 211,
           NoPrepArt = 212, ShortPrepArt = 213, MergeA = 220, MergeB = 221;
// These are keys, not amounts. An art stores the key in a factor field, and the Formula with the
// same key in SetUp supplies the number, so Far300 is key 1 and yields 300.
const WORD Far300 = 1, Near50 = 2, Zero = 3, Cost200 = 4, Prep1000 = 5, Prep50 = 6;
const DWORD NpcID = 55, OtherID = 33;

class PetKungfuGatesTest : public PetAIRig
{
protected:
    void SetUp() override
    {
        PetAIRig::SetUp();
        std::vector<WogonDataType> Arts = {
            PetArt(SelfArt, 15),      PetArt(SupportArt, 23, true), PetArt(AttackArt, 23),
            PetArt(WrongKindArt, 25), PetArt(OwnPetArt, 22),        PetArt(Unlearned, 15),
            PetArt(Permanent, 15),    PetArt(HighLevel, 15),        PetArt(Costly, 15),
            PetArt(NoFarArt, 23),     PetArt(PrepArt, 15),          PetArt(NoPrepArt, 15),
            PetArt(ShortPrepArt, 15), PetArt(MergeA, 15),           PetArt(MergeB, 15)};
        // Every art gets values that pass the gates, and one art per gate breaks exactly one of
        // them: Costly alone costs 200, HighLevel alone needs level 30. A new gate needs a passing
        // default here, or the other cases start failing for the wrong reason.
        for (WogonDataType& A : Arts)
        {
            // A maximum of zero means no upper limit: the distance test accepts NoFarArt at x =
            // 5000.
            A.MaxDistanceFactor = A.WogonID == NoFarArt ? Zero : Far300;
            A.MinDistanceFactor = Near50;
            A.UseKind = A.WogonID == Permanent ? 2 : 1;
            A.NeedLevel = A.WogonID == HighLevel ? 30 : 1;
            A.CostHPFactor = A.WogonID == Costly ? Cost200 : Zero;
            A.PrepareTimeFactor = A.WogonID == PrepArt ? Prep1000 : A.WogonID == ShortPrepArt ? Prep50 : Zero;
        }
        // Indices 13 and 14 are the places of MergeA and MergeB in the list above, so arts
        // inserted before them shift these lines. The ban sits in entry 2 and on MergeA only,
        // which makes the merge check look past the first entry and keeps the ban one-sided.
        Arts[13].PetForbidden[2] = MergeB;
        std::strcpy(Arts[13].Name, "ArtA");
        std::strcpy(Arts[14].Name, "ArtB");
        StartWorld(Arts,
                   {Formula(Far300, 1, 300), Formula(Near50, 1, 50), Formula(Zero, 1, 0),
                    Formula(Cost200, 1, 200), Formula(Prep1000, 1, 1000), Formula(Prep50, 1, 50)},
                   {SelfArt, SupportArt, AttackArt, WrongKindArt, OwnPetArt, Permanent, HighLevel, Costly,
                    NoFarArt});
        // The manager's links to the own pet and its master are set by hand, because the gates
        // read them directly. Clearing MyPet later is enough to make the pet count as out of view.
        Pets->MyPet = Pet;
        Pets->MyPetPawn = PetPawn;
        Pets->MasterPlayer = Own;
        Pets->MasterPawn = Own->Pawn;
    }

    struct FUse
    {
        bool bSent;
        std::string Text; // the last red HUD text, or ""
        std::vector<FNetCall> Calls;
    };
    // Runs one trigger against emptied logs, so text and calls belong to that trigger alone. With
    // no Target given, the manager falls back on the clicked actor, which is how most target cases
    // below work.
    FUse Use(WORD ID, AActor* Target = nullptr, bool bShowMsg = true)
    {
        Clear();
        FUse U;
        U.bSent = Pets->PetTriggerKungfu(ID, bShowMsg, Target);
        const auto Texts = GUI->Of("latest ");
        U.Text = Texts.empty() ? "" : Texts.back();
        U.Calls = Sent("Send_KungfuAttack");
        return U;
    }
    // The fourth value tells the server what the target ID refers to. In the cases below it is 0
    // for no target, 1 for a player, 2 for an NPC and 5 for the own pet, which is sent under its
    // master's ID.
    static std::vector<FNetCall> Request(WORD ID, DWORD TargetID, BYTE Type)
    {
        return {{"Send_KungfuAttack", {11, ID, TargetID, Type, 0}}};
    }
};

TEST_F(PetKungfuGatesTest, RefusesInOrderWithTheGameTexts)
{
    const struct
    {
        WORD Art;
        std::function<void()> Setup;
        const char* Text;
    } Cases[] = {
        {SelfArt, [&] { Pets->MyPet = nullptr; }, "latest 神獸不在視野範圍內 5"},
        {Unlearned, [] {}, "latest 神獸未習得此武功 5"},
        {Permanent, [] {}, "latest 永久型武功不需使用 5"},
        {HighLevel, [] {}, "latest 神獸等級不足無法使用 5"},
        {SelfArt, [&] { Mgr->m_FZkGUIDataMgr->SetInitialCommonCD(ECCD_PetWugon, 1500); },
         "latest 冷卻中無法使用 5"},
        {Costly, [] {}, "latest 神獸氣血不足無法使用 5"},
    };
    for (const auto& C : Cases)
    {
        // Each refusal is tried with and without messages: the flag may silence the text but must
        // not let the request through.
        for (bool bShowMsg : {true, false})
        {
            // The setup runs again on each pass because the restoring lines at the end of the loop
            // undo it.
            C.Setup();
            const FUse U = Use(C.Art, nullptr, bShowMsg);
            EXPECT_FALSE(U.bSent) << C.Text;
            EXPECT_TRUE(U.Calls.empty()) << C.Text;
            EXPECT_EQ(U.Text, bShowMsg ? C.Text : "") << "shown only when asked for";
            // Both possible changes are undone whatever the case was. A pet left null or a running
            // cooldown would otherwise refuse the next case with the wrong text.
            Pets->MyPet = Pet;
            Mgr->m_FZkGUIDataMgr->ClearCommonCD(ECCD_PetWugon);
        }
    }
    Pets->SummonSlot = 0;
    EXPECT_EQ(Use(SelfArt).Text, "") << "without a summoned pet nothing is said";
    Pets->SummonSlot = 1;
    // The pet stays dead from here on, so checks that need a living pet belong above this line.
    Pet->bDead = 1;
    EXPECT_FALSE(Use(SelfArt).bSent) << "a dead pet uses nothing";
}

TEST_F(PetKungfuGatesTest, SendsTheRequestOfEachTarget)
{
    // All three targets stand at x = 300 and the pet at 100. The distance of 200 lies inside the
    // 50 to 300 window, so only the kind of target decides the outcome.
    FZkNpc* Npc = AddNpc(NpcID, FVector(300, 0, 0));
    FZkPlayer* Other = AddPlayer(OtherID, FVector(300, 0, 0));
    APawn* Plain = Spawn<APawn>(FVector(300, 0, 0));
    // The NPC's camp is reset to 0 before each case, so it belongs to the own party only where a
    // row sets it to 3 as well.
    Own->Camp = 3;
    // An empty Calls list marks a refusal; the loop derives the expected return value from it.
    const struct
    {
        const char* What;
        WORD Art;
        AActor* Target;
        std::function<void()> Setup;
        std::vector<FNetCall> Calls;
        const char* Text;
    } Cases[] = {
        {"a self art ignores the target", SelfArt, Npc->Pawn, [] {}, Request(SelfArt, 0, 0), ""},
        {"a support art on a hostile NPC goes to the own pet", SupportArt, Npc->Pawn, [] {},
         Request(SupportArt, OwnID, 5), ""},
        {"... on a friendly NPC to the NPC", SupportArt, Npc->Pawn, [&] { Npc->NpcMode = 16; },
         Request(SupportArt, NpcID, 2), ""},
        {"... on an NPC of the own party to the NPC", SupportArt, Npc->Pawn, [&] { Npc->Camp = 3; },
         Request(SupportArt, NpcID, 2), ""},
        {"an attack art on an NPC", AttackArt, Npc->Pawn, [] {}, Request(AttackArt, NpcID, 2), ""},
        {"a guard without PK",
         AttackArt,
         Npc->Pawn,
         [&] { Npc->NpcMode = 30; },
         {},
         "latest 未開啟PK狀態，無法攻擊守衛 5"},
        {"a guard with PK", AttackArt, Npc->Pawn,
         [&]
         {
             Npc->NpcMode = 30;
             Mgr->m_FZkGUIDataMgr->PKSwitch = 1;
         },
         Request(AttackArt, NpcID, 2), ""},
        {"a ground art on an NPC", WrongKindArt, Npc->Pawn, [] {}, {}, "latest 施展目標類型錯誤 5"},
        {"an attack art on a player", AttackArt, Other->Pawn, [] {}, Request(AttackArt, OtherID, 1), ""},
        {"a support art on the duel opponent goes to the own pet", SupportArt, Other->Pawn,
         [&] { Fight->DuelOpponentID = OtherID; }, Request(SupportArt, OwnID, 5), ""},
        {"... on the player the master aims at, outside the team", SupportArt, Other->Pawn,
         [&] { Own->Target.ID = OtherID; }, Request(SupportArt, OwnID, 5), ""},
        {"... on another player to that player", SupportArt, Other->Pawn, [] {},
         Request(SupportArt, OtherID, 1), ""},
        {"an actor of no role", AttackArt, Plain, [] {}, {}, "latest 施展目標類型錯誤 5"},
        {"no target: kind 22 goes to the own pet", OwnPetArt, nullptr, [] {}, Request(OwnPetArt, OwnID, 5),
         ""},
        {"no target: kind 23", AttackArt, nullptr, [] {}, {}, "latest 未選擇神獸施展目標 5"},
    };
    for (const auto& C : Cases)
    {
        // Rows share one NPC, one fight manager and one player, so each starts from neutral
        // values: no guard, no PK, no duel, nothing aimed at.
        Npc->NpcMode = 0;
        Npc->Camp = 0;
        Mgr->m_FZkGUIDataMgr->PKSwitch = 0;
        Fight->DuelOpponentID = 0;
        Own->Target.ID = 0;
        C.Setup();
        Mgr->LClickActor = C.Target;
        const FUse U = Use(C.Art);
        EXPECT_EQ(U.Calls, C.Calls) << C.What;
        EXPECT_EQ(U.bSent, !C.Calls.empty()) << C.What;
        EXPECT_EQ(U.Text, C.Text) << C.What;
    }
    // With nothing clicked, only the argument can supply the target.
    Mgr->LClickActor = nullptr;
    EXPECT_EQ(Use(AttackArt, Npc->Pawn).Calls, Request(AttackArt, NpcID, 2))
        << "the caller's target comes first";
}

TEST_F(PetKungfuGatesTest, TheDistanceWindowIncludesItsEnds)
{
    const struct
    {
        WORD Art;
        // Distance is X minus 100: 400 gives 300 and fits, 401 gives 301 and is too far, 150 gives
        // 50 and fits, 149 gives 49 and is too near.
        FLOAT X; // the pet stands at 100
        bool bFits;
        const char* Text;
    } Cases[] = {
        {AttackArt, 400, true, ""}, {AttackArt, 401, false, "latest 神獸距離目標過遠無法使用 5"},
        {AttackArt, 150, true, ""}, {AttackArt, 149, false, "latest 神獸距離目標過近無法使用 5"},
        {NoFarArt, 5000, true, ""},
    };
    APawn* Target = Spawn<APawn>();
    for (const auto& C : Cases)
    {
        // This test calls the distance check directly, so it must empty the log itself; Use does
        // that elsewhere.
        Clear();
        Target->SetLocation(FVector(C.X, 0, 0));
        EXPECT_EQ(Pets->IsPetFitDistanceToTriggerKungfu(EPNT_SummonPet, C.Art, nullptr, true, Target),
                  C.bFits)
            << C.X;
        const auto Texts = GUI->Of("latest ");
        EXPECT_EQ(Texts.empty() ? "" : Texts.back(), C.Text) << C.X;
    }
    EXPECT_FALSE(Pets->IsPetFitDistanceToTriggerKungfu(EPNT_CurrentPet, AttackArt, nullptr, true, Target))
        << "only the summoned pet has a pawn to measure from";
    EXPECT_FALSE(Pets->IsPetFitDistanceToTriggerKungfu(EPNT_SummonPet, 0, nullptr, true, Target));
}

TEST_F(PetKungfuGatesTest, PreparationTimeIsScaledByThePetsReduction)
{
    FVornPetAttrMgr* Attr = Mgr->m_FVornPetAttrMgr;
    // The reduction is a percentage: 1000 with 20 gives 1000 * 80 / 100 = 800. The result is held
    // at 100 or more, so 150 percent gives 100 and a base of 50 is raised to 100 even without
    // reduction. A base of 0 stays 0, and the raw flag or EPNT_None leaves 1000 untouched.
    const struct
    {
        EPetNdxType Ndx;
        bool bRaw;
        WORD Art;
        DOUBLE Reduction;
        INT Expected;
    } Cases[] = {
        {EPNT_SummonPet, false, PrepArt, 20, 800},     {EPNT_SummonPet, false, PrepArt, 150, 100},
        {EPNT_SummonPet, false, NoPrepArt, 150, 0},    {EPNT_SummonPet, true, PrepArt, 20, 1000},
        {EPNT_SummonPet, false, ShortPrepArt, 0, 100}, {EPNT_CurrentPet, false, PrepArt, 50, 500},
        {EPNT_None, false, PrepArt, 50, 1000},
    };
    for (const auto& C : Cases)
    {
        // Both places that hold a cast speed get the same value, so a row does not depend on which
        // one its pet type reads.
        Attr->SummonCastSpeed = Attr->UIAttr.CastSpeed = C.Reduction;
        EXPECT_EQ(Pets->GetPetWogonPrepareTime(C.Ndx, C.bRaw, C.Art, 0, nullptr, false), C.Expected)
            << "pet " << C.Ndx << " art " << C.Art << " reduction " << C.Reduction;
    }
    EXPECT_EQ(Pets->GetPetWogonPrepareTime(EPNT_SummonPet, true, 999, 0, nullptr, false), 0) << "no record";
    // For an art with both limits, the attack distance is the far end of the window, not the near
    // one.
    EXPECT_EQ(Pets->GetPetWogonAttackDistance(EPNT_SummonPet, AttackArt, 0, nullptr, true), 300);
    EXPECT_EQ(Pets->GetPetWogonAttackDistance(EPNT_SummonPet, 999, 0, nullptr, false), 0);
}

TEST_F(PetKungfuGatesTest, IncompatibleArtsForbidTheMerge)
{
    // Rewrites a slot from scratch, so arts of an earlier case cannot linger. An empty list also
    // leaves PetKind at 0, which makes the slot count as empty. Slot is 1-based and must be 1 to
    // 3.
    auto Learn = [&](BYTE Slot, std::vector<WORD> IDs)
    {
        VORN_Pet_Data& P = Pets->PetSlots[Slot - 1];
        P = VORN_Pet_Data{};
        P.PetKind = IDs.empty() ? 0 : 1;
        for (size_t i = 0; i < IDs.size(); i++)
            P.LearnedWugon[i].WogonID = IDs[i];
    };
    // True means the merge is forbidden, not always because of arts: an empty second slot, slot 0
    // and slot 4 all answer true without a message. Only a real clash names the two arts. Giving
    // the same slot twice checks that pet's arts against each other.
    const struct
    {
        BYTE A, B;
        std::vector<WORD> ArtsA, ArtsB;
        bool bIncompatible;
        const char* Shown;
    } Cases[] = {
        {1, 2, {SelfArt, MergeA}, {MergeB}, true, "hud 「ArtA」與「ArtB」不可同時擁有，請先將其一武學消除 5"},
        {2, 1, {MergeB}, {MergeA}, false, nullptr}, // only the first pet's arts list the others
        {1, 2, {SelfArt}, {MergeB}, false, nullptr},
        {1,
         1,
         {MergeA, MergeB},
         {MergeA, MergeB},
         true,
         "hud 「ArtA」與「ArtB」不可同時擁有，請先將其一武學消除 5"},
        {1, 2, {MergeA}, {}, true, nullptr},
        {0, 2, {MergeA}, {MergeB}, true, nullptr},
        {1, 4, {MergeA}, {MergeB}, true, nullptr},
    };
    for (const auto& C : Cases)
    {
        Clear();
        Learn(1, {});
        Learn(2, {});
        // Slot 0 would index before the array, so its arts go to slot 1 instead; the call under
        // test still receives 0.
        Learn(C.A ? C.A : 1, C.ArtsA);
        // Skipped for the same slot, where a second Learn would only repeat the first, and for
        // slot 4, which lies past the array.
        if (C.B != C.A && C.B <= 3)
            Learn(C.B, C.ArtsB);
        EXPECT_EQ(Pets->bPetMergeWogonIncomp(C.A, C.B), C.bIncompatible) << int(C.A) << " " << int(C.B);
        // The whole log is compared, so a second message for the same clash would fail too.
        EXPECT_EQ(GUI->Log, C.Shown ? std::vector<std::string>{C.Shown} : std::vector<std::string>{})
            << int(C.A) << " " << int(C.B);
    }
}
} // namespace PetKungfuGatesTestLocal
