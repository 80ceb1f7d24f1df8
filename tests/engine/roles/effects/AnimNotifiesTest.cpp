// The game's animation notifies on the pawns of players, NPCs and devices:
// the random sounds, the hurt sound of a marked hit, the hit delivered to
// the role, the effect at the owner's size, the fade, the after-image and
// the size.
#include "../RoleFixture.h"

#include "Audio.h"
#include "Content.h"
#include "MeshInstance.h"
#include "Sound.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/npc/FZkNpc.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/player/FZkPlayer.h"

#include "SampleHitContent.h"
#include "SamplePlayerContent.h"

#include <cstdlib>

namespace AnimNotifiesTestLocal
{
using namespace RoleTest;

// The tests call Notify() by hand, as an animation would on reaching its frame, and read the
// effect from the recorded sounds, the role, the spawned emitters or the after-images. A notify
// gets only a pawn and reaches the role through the pawn's OwnerRole, so the fixture links each
// pawn and role both ways. The two catalogue tests work differently: they load a mesh from text
// lines and check the properties its notifies received, without firing them. The editor flag, the
// engine's audio and the content catalogue are shared beyond one test and are put back afterwards.
class AnimNotifiesTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        RoleFixture::SetUp();
        Audio = ConstructObject<UAudioSubsystem>();
        Audio->Init();
        Engine->Audio = Audio;
        for (USound*& Sound : Sounds)
            Sound = ConstructObject<USound>();
        PlayerPawn = Spawn<AZkBasePawn>();
        Player.Pawn = PlayerPawn;
        PlayerPawn->OwnerRole = &Player;
        NpcPawn = Spawn<AZkNpcPawn>();
        Npc.Pawn = NpcPawn;
        NpcPawn->OwnerRole = &Npc;
        // A fixed seed makes std::rand repeat its sequence from run to run, so the counts of
        // random sounds below do not vary by chance.
        std::srand(17);
    }
    void TearDown() override
    {
        // One test turns the editor flag on, and it is global. Left on, it would change what later
        // tests hear.
        GIsEditor = 0;
        Engine->Audio = nullptr;
        RoleFixture::TearDown();
    }
    // How often each sound (1 to 3) played over N notifies, and silences.
    template <class TNotify> std::vector<INT> Count(TNotify& Notify, AActor* Owner, INT N = 400)
    {
        // Slot 0 counts silences and slots 1 to 3 the sounds. A sound that is none of the three
        // raises no slot, so the sum then falls short of N.
        std::vector<INT> Heard(4, 0);
        for (INT i = 0; i < N; i++)
        {
            const INT Before = Audio->Played.Num();
            Notify.Notify(Owner->GetMeshInstance(), Owner);
            // Silence is told by the play record not growing. Last() without this check would
            // count the previous sound once more.
            if (Audio->Played.Num() == Before)
                Heard[0]++;
            else
                for (INT s = 0; s < 3; s++)
                    Heard[s + 1] += Audio->Played.Last().Sound == Sounds[s];
        }
        return Heard;
    }
    template <class T> T* New() { return ConstructObject<T>(); }

    UAudioSubsystem* Audio = nullptr;
    USound* Sounds[3] = {};
    FZkPlayer Player;
    FZkNpc Npc;
    AZkBasePawn* PlayerPawn = nullptr;
    AZkNpcPawn* NpcPawn = nullptr;
};

TEST_F(AnimNotifiesTest, AMotionSoundChoosesAmongItsSoundsOrPlaysByChance)
{
    auto* Motion = New<UZkAnimNotify_MotionSound>();
    Motion->MotionSound1 = Sounds[0];
    Motion->MotionSound2 = Sounds[1];
    Motion->MotionSound3 = Sounds[2];
    // A small value is the number of sounds to choose from. With 2, each should come about 200
    // times in 400, and the bound of 100 leaves room for chance.
    Motion->SoundChoice = 2;
    std::vector<INT> Heard = Count(*Motion, PlayerPawn);
    EXPECT_EQ(Heard[0] + Heard[3], 0) << "never the third, never silent";
    EXPECT_GT(Heard[1], 100);
    EXPECT_GT(Heard[2], 100);

    // A large value is instead a chance in percent for the first sound alone: 50 gives about 200
    // plays and 200 silences, both well above 140.
    Motion->SoundChoice = 50;
    Heard = Count(*Motion, PlayerPawn);
    EXPECT_EQ(Heard[2] + Heard[3], 0);
    EXPECT_GT(Heard[1], 140);
    EXPECT_GT(Heard[0], 140);

    // 0 depends on the editor flag: the same notify gives 400 silences in the game and 400 plays
    // of the first sound in the editor.
    Motion->SoundChoice = 0;
    EXPECT_EQ(Count(*Motion, PlayerPawn)[0], 400) << "never in the game";
    GIsEditor = 1;
    EXPECT_EQ(Count(*Motion, PlayerPawn)[1], 400) << "always in the editor";
    const UAudioSubsystem::FPlayRecord& Last = Audio->Played.Last();
    EXPECT_EQ(Last.Radius, GAudioDefaultRadius);
    EXPECT_EQ(Last.Flags, 128u);
}

TEST_F(AnimNotifiesTest, AMarkedHitAlwaysHurtsWithTheThirdSound)
{
    USkeletalMesh* Body = ConstructObject<USkeletalMesh>();
    // The hit mark sits on the skeletal mesh instance, which the pawn has only with a mesh.
    // Without this the cast further down would give null.
    PlayerPawn->SetMesh(Body);
    auto* Hurt = New<UZkAnimNotify_HurtSound>();
    Hurt->HurtSound1 = Sounds[0];
    Hurt->HurtSound2 = Sounds[1];
    Hurt->HurtSound3 = Sounds[2];
    Hurt->Radius = 300;
    std::vector<INT> Heard = Count(*Hurt, PlayerPawn);
    EXPECT_GT(Heard[0], 140) << "half are silent";
    EXPECT_GT(Heard[1] + Heard[2], 140);
    EXPECT_EQ(Heard[3], 0);
    EXPECT_EQ(Audio->Played.Last().Radius, 300.f);
    // Set once and not renewed between the 400 notifies, so playing the third sound does not use
    // up the mark.
    Cast<USkeletalMeshInstance>(PlayerPawn->GetMeshInstance())->HitMark = 1;
    EXPECT_EQ(Count(*Hurt, PlayerPawn)[3], 400);
}

TEST_F(AnimNotifiesTest, AHitReachesTheRoleOfItsPawnAndNoOther)
{
    auto* Hit = New<UZkAnimNotify_HitEffectSound>();
    Hit->HitSound1 = Hit->HitSound2 = Sounds[0];
    // The mesh instance may be null here, as the hit finds its role through the pawn.
    Hit->Notify(nullptr, PlayerPawn);
    EXPECT_EQ(Audio->Played.Num(), 0) << "a player with nothing queued does nothing";
    // An attack on a target that is gone: the player's hit code still plays
    // the frame's sound.
    ZkFightQueueData* Attack = new ZkFightQueueData{};
    Attack->Kind = FQ_AttackNpc;
    Attack->Target = 99;
    Player.FightQueue.AddItem(Attack);
    Hit->Notify(nullptr, PlayerPawn);
    ASSERT_EQ(Audio->Played.Num(), 1);
    EXPECT_EQ(Audio->Played.Last().Actor, PlayerPawn);
    // Neither of these fresh pawns has been given a role, so the record must stay at the one sound
    // played before.
    Hit->Notify(nullptr, Spawn<AZkDevicePawn>());
    Hit->Notify(nullptr, Spawn<AZkBasePawn>());
    EXPECT_EQ(Audio->Played.Num(), 1) << "a device, a pawn without its role: nothing";
}

TEST_F(AnimNotifiesTest, TheCatalogueGivesANotifyItsProperties)
{
    GContent.Empty();
    // The parts of a notify are split by colons: sequence, time, class, then its properties. A
    // comma starts the next notify, and a name without a value, such as bLastHit, sets its flag.
    for (const char* Line : {"Sound effect_s.Swing1", "Sound effect_s.Swing2", "Sound effect_s.Crit",
                             "SkeletalMesh AnimPkg.Body Anims=Attack:10:10 "
                             "Notifies=Attack:0.5:Engine.ZkAnimNotify_HitEffectSound:HitCount=3:bLastHit:"
                             "HitSound1=effect_s.Swing1:"
                             "HitSound2=effect_s.Swing2:HitSound3=effect_s.Crit:Volume=0.5:Radius=300,"
                             "Attack:0.9:Engine.ZkAnimNotify_Phantom:PhantomTime=0.25"})
        GContent.AddLine(appFromUtf8(Line).c_str());
    USkeletalMesh* Body = LoadObject<USkeletalMesh>(nullptr, TEXT("AnimPkg.Body"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Body);
    FMeshAnimSeq* Attack = Body->GetAnimSeq(FName(TEXT("Attack")));
    ASSERT_TRUE(Attack && Attack->Notifys.Num() == 2);
    auto* Hit = Cast<UZkAnimNotify_HitEffectSound>(Attack->Notifys(0).NotifyObject);
    ASSERT_TRUE(Hit);
    EXPECT_EQ(Hit->HitCount, 3);
    // Compared as a whole, so bLastHit has to set this bit and no other.
    EXPECT_EQ(Hit->HitFlags, DWORD(UZkAnimNotify_HitEffectSound::HIT_Last));
    ASSERT_TRUE(Hit->HitSound1 && Hit->HitSound2 && Hit->HitSound3);
    EXPECT_EQ(FString(Hit->HitSound3->GetName()), FString(TEXT("Crit")));
    EXPECT_EQ(Hit->Volume, 0.5f);
    EXPECT_EQ(Hit->Radius, 300);
    auto* Phantom = Cast<UZkAnimNotify_Phantom>(Attack->Notifys(1).NotifyObject);
    ASSERT_TRUE(Phantom);
    EXPECT_EQ(Phantom->PhantomTime, 0.25f);
    GContent.Empty();
}

TEST_F(AnimNotifiesTest, TheSampleBodysAttacksHitWithTheirSounds)
{
    GContent.Empty();
    // The catalogue was emptied before, so the body and its sounds can come only from these two
    // sample texts.
    ZkTest::AddContentLines(ZkSamplePlayerContent::CatalogueText() + ZkSampleHitContent::CatalogueText());
    USkeletalMesh* Body = LoadObject<USkeletalMesh>(nullptr, TEXT("motionm.BodyBone"), nullptr, LOAD_NoWarn);
    ASSERT_TRUE(Body);
    FMeshAnimSeq* Attack = Body->GetAnimSeq(FName(TEXT("Unarmed_Atk_001")));
    ASSERT_TRUE(Attack && Attack->Notifys.Num() == 1);
    auto* Hit = Cast<UZkAnimNotify_HitEffectSound>(Attack->Notifys(0).NotifyObject);
    ASSERT_TRUE(Hit);
    EXPECT_EQ(Hit->HitCount, 1);
    // The attack has a single hit, which is thus also its last. An exact match means that no
    // further flag may be set.
    EXPECT_EQ(Hit->HitFlags,
              DWORD(UZkAnimNotify_HitEffectSound::HIT_Flag | UZkAnimNotify_HitEffectSound::HIT_Last));
    EXPECT_TRUE(Hit->HitSound1 && Hit->HitSound2) << "the swings are listed";
    ASSERT_TRUE(Hit->HitSound3);
    EXPECT_EQ(FString(Hit->HitSound3->GetName()), FString(TEXT("Critical_1")));
    GContent.Empty();
}

TEST_F(AnimNotifiesTest, AScaleEffectSpawnsAtTheOwnersSize)
{
    // The class has to be registered before appFindClass() looks it up by name.
    RegisterEffect(TEXT("Sparks"));
    auto* Effect = New<UZkAnimNotify_ScaleEffect>();
    Effect->EffectClass = appFindClass(TEXT("ZkEffect.Sparks"));
    Effect->OffsetLocation = FVector(10, 0, 5);
    PlayerPawn->SetLocation(FVector(100, 0, 0));
    PlayerPawn->DrawScale3D = FVector(2, 1, 1);
    Effect->Notify(nullptr, PlayerPawn);
    const std::vector<AEmitter*> Spawned = EmittersNamed(TEXT("Sparks"));
    ASSERT_EQ(Spawned.size(), 1u);
    // The X scale of 2 applies to the whole offset: 100 + 10 * 2 = 120, and 5 * 2 = 10 on Z
    // although the Z scale is 1. The particles get the same 2.
    EXPECT_EQ(Spawned[0]->Location, FVector(120, 0, 10));
    EXPECT_EQ(Spawned[0]->Emitters(0)->AccumulatedScale, 2.f);
    EXPECT_EQ(Spawned[0]->Owner, PlayerPawn);
    PlayerPawn->bHidden = 1;
    Effect->Notify(nullptr, PlayerPawn);
    EXPECT_EQ(EmittersNamed(TEXT("Sparks")).size(), 1u) << "not for a hidden owner";
}

TEST_F(AnimNotifiesTest, AFadeReachesOnlyAShownPlayer)
{
    auto* Fade = New<UZkAnimNotify_FadeEffect>();
    Fade->FadeType = FADE_Out;
    Fade->FadeLength = 30.f;
    // The NPC's pawn is shown and has a role, so only its kind keeps the fade away. The hidden
    // player next has the right kind and fails on being hidden.
    Fade->Notify(nullptr, NpcPawn);
    EXPECT_EQ(Npc.FadeType, FADE_None);
    PlayerPawn->bHidden = 1;
    Fade->Notify(nullptr, PlayerPawn);
    EXPECT_EQ(Player.FadeType, FADE_None);
    PlayerPawn->bHidden = 0;
    Fade->Notify(nullptr, PlayerPawn);
    EXPECT_EQ(Player.FadeType, FADE_Out);
    EXPECT_TRUE(Player.bFadeKeep) << "a fade-out of a notify keeps the role";
}

TEST_F(AnimNotifiesTest, PhantomScaleNextAndSheathe)
{
    FZkPhantomMgr& Phantoms = *Mgr->m_FZkPhantomMgr;
    auto* Phantom = New<UZkAnimNotify_Phantom>();
    Phantom->Notify(nullptr, PlayerPawn);
    EXPECT_EQ(Phantoms.Phantoms.Num(), 0) << "no time, no after-image";
    Phantom->PhantomTime = 0.5f;
    Phantom->Notify(nullptr, PlayerPawn);
    EXPECT_EQ(Phantoms.Phantoms.Num(), 1);

    auto* Scale = New<UZkAnimNotify_Scale>();
    Scale->NewScale = 1.5f;
    // Three different values show that the scale is replaced and not multiplied, which would give
    // 3, 4.5 and 6.
    PlayerPawn->DrawScale3D = FVector(2, 3, 4);
    Scale->Notify(nullptr, PlayerPawn);
    EXPECT_EQ(PlayerPawn->DrawScale3D, FVector(1.5f, 1.5f, 1.5f));

    auto* Sheathe = New<UZkAnimNotify_Sheathe>();
    Sheathe->Notify(nullptr, PlayerPawn);
    EXPECT_TRUE(Player.IsSheathed());

    USkeletalMesh* Body = ConstructObject<USkeletalMesh>();
    FMeshAnimSeq Run;
    Run.Name = FName(TEXT("run01"));
    // The sequence is added by hand because the notify finds its animation by name on the pawn's
    // mesh.
    Body->AnimSeqs.AddItem(Run);
    PlayerPawn->SetMesh(Body);
    auto* Next = New<UZkAnimNotify_Next>();
    Next->NextAnim = TEXT("run01");
    Next->Notify(nullptr, PlayerPawn);
    // The notify was given no mesh instance, so it had to start run01 on the one the pawn holds,
    // in channel 0.
    EXPECT_EQ(PlayerPawn->GetMeshInstance()->GetActiveAnimSequence(0), FName(TEXT("run01")));
}
} // namespace AnimNotifiesTestLocal
