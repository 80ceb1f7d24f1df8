// A device's states, state emitters and fades: the transition of a state
// change, the mesh swap and the state's loop at the animation's end, the
// fade-out that ends a hidden device.
#include "roles/devices/FZkDevice.h"

#include "Emitter.h"
#include "Engine.h"
#include "MeshInstance.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/ActorRemoval.h"
#include "roles/FadeSteps.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkDevicePawn.h"

namespace
{
// The state emitters by index (0: none).
const TCHAR* const StateEmitters[FZkDevice::MAX_EMITTER + 1] = {
    nullptr,        TEXT("L7133b"), TEXT("L7181z"), TEXT("L7182z"), TEXT("L6139b"), TEXT("L7183b"),
    TEXT("L7138b"), TEXT("L7131b"), TEXT("L7207z"), TEXT("L7208z"), TEXT("L7209z"), TEXT("L7210z"),
    TEXT("L7326b"), TEXT("L7327b"), TEXT("L7328b"), TEXT("L7329b"), TEXT("L7330b"), TEXT("L7331b"),
    TEXT("L7332b"), TEXT("L7333b"), TEXT("L7334b"), TEXT("L7335b"), TEXT("L7324z"), TEXT("L7986b"),
    TEXT("L7987b"), TEXT("L7988b"), TEXT("L7989b"), TEXT("L8685b"),
};
const FLOAT FadeOutSeconds = 1.f;

// The name is built from both state numbers: from 1 to 4 gives "1to4". PlayLoop uses the bare
// number, so state 4 loops "4".
FString Transition(INT From, INT To)
{
    return FString::Printf(TEXT("%dto%d"), From, To);
}
} // namespace

// The state lives on the pawn, where the pawn's own trace test reads it too. Without a pawn it
// reads as 0.
BYTE FZkDevice::CurrentState() const
{
    return Pawn ? static_cast<BYTE>(Pawn->DeviceState) : 0;
}

// The result tells callers whether the current mesh could play the sequence; they rely on false to
// try the next choice.
bool FZkDevice::PlayOnce(const FString& Name, FLOAT Tween)
{
    return Pawn && Pawn->PlayAnim(FName(*Name), 1.f, Tween, 0);
}

bool FZkDevice::PlayLoop(BYTE State)
{
    return Pawn && Pawn->LoopAnim(FName(*FString::Printf(TEXT("%d"), State)), 1.f, 0.f, 0);
}

bool FZkDevice::IsLooping()
{
    UMeshInstance* Instance = Pawn ? Pawn->GetMeshInstance() : nullptr;
    return Instance && Instance->IsAnimLooping(0);
}

void FZkDevice::SetInitState(BYTE State)
{
    guard(FZkDevice::SetInitState);
    CreateDeviceMesh(State);
    PlayLoop(State);
    if (Pawn)
        Pawn->DeviceState = State;
    unguard;
}

// A call that repeats the current state is dropped whole, so neither the hide flag nor the emitter
// can be changed through it alone.
void FZkDevice::ChangeState(BYTE State, BYTE bHide, WORD Emitter)
{
    guard(FZkDevice::ChangeState);
    if (!Pawn || State == CurrentState())
        return;
    const BYTE Old = CurrentState();
    const FString Name = Transition(Old, State);
    // The transition is tried on the mesh in place, then on the new state's mesh, and after that
    // the state's loop is tried. If none plays, no animation end will come to start the fade of a
    // hiding device, so it starts here.
    if (!PlayOnce(Name))
    {
        CreateDeviceMesh(State);
        if (!PlayOnce(Name) && !PlayLoop(State) && bHide)
            SetFade(FADE_Out, FadeOutSeconds);
    }
    // AnimEndNotify needs the old state to name the transition again, so it is kept before the
    // pawn's state is overwritten.
    PrevState = Old;
    Pawn->DeviceState = State;
    bHideState = bHide;
    ChangeEmitter(Emitter);
    unguard;
}

void FZkDevice::AnimEndNotify(INT Channel)
{
    guard(FZkDevice::AnimEndNotify);
    if (Channel != 0 || !Pawn)
        return;
    const BYTE State = CurrentState();
    // A true result means the transition is tried on the mesh just made, with the loop as
    // fallback. Otherwise the loop starts only if none is running, so that a running one is not
    // restarted.
    if (CreateDeviceMesh(State))
    {
        if (!PlayOnce(Transition(PrevState, State)))
            PlayLoop(State);
    }
    else if (!IsLooping())
        PlayLoop(State);
    if (bHideState)
        SetFade(FADE_Out, FadeOutSeconds);
    unguard;
}

void FZkDevice::ChangeEmitter(WORD Emitter)
{
    guard(FZkDevice::ChangeEmitter);
    // The upper bound keeps the index inside StateEmitters. Index 0 passes: it removes the old
    // emitter and spawns none.
    if (Emitter == EmitterID || Emitter > MAX_EMITTER)
        return;
    EmitterID = Emitter;
    ZkDestroyActor(StateEmitter);
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    if (Emitter == 0 || !Pawn || !Effects)
        return;
    const TCHAR* Name = StateEmitters[Emitter];
    // The effect scales with the pawn's width: a collision radius of 40 gives scale 1.
    StateEmitter = Effects->SpawnEmitter(Name, Pawn->CollisionRadius * 0.025f);
    if (!StateEmitter)
        return;
    // The name's last letter chooses the height. "L7181z" goes to the feet, one CollisionHeight
    // (half the cylinder) below the centre, while "L7133b" stays at the centre.
    const TCHAR Last = Name[appStrlen(Name) - 1];
    const bool bAtFeet = Last == 'z' || Last == 'Z';
    StateEmitter->SetLocation(Pawn->Location - FVector(0, 0, bAtFeet ? Pawn->CollisionHeight : 0.f));
    StateEmitter->SetRotation(Pawn->Rotation);
    unguard;
}

void FZkDevice::SetFade(INT Type, FLOAT Seconds)
{
    guard(FZkDevice::SetFade);
    FadeType = Type;
    FadeTime = Seconds;
    FadeElapsed = 0.f;
    // A tick of zero length applies the first alpha now instead of a frame later. FadeElapsed
    // stays 0, so the next tick runs the first-step branch once more.
    Tick(0.f);
    unguard;
}

void FZkDevice::SetFadeStatus(BYTE bFade)
{
    bFading = bFade;
    if (Pawn)
        ZkSetPawnAlphaDrawing(*Pawn, bFade);
}

void FZkDevice::SetFadeAlphaValue(BYTE Alpha)
{
    if (Pawn)
        ZkSetPawnAlpha(*Pawn, Alpha);
}

void FZkDevice::Tick(FLOAT DeltaSeconds)
{
    guard(FZkDevice::Tick);
    // While the pawn is hidden its fade stands still and its touch time does not advance.
    if (!Pawn || Pawn->bHidden)
        return;
    Pawn->ZkTouchTime += DeltaSeconds;
    if (FadeType != FADE_In && FadeType != FADE_Out)
        return;
    if (FadeElapsed == 0.f)
    {
        FadeElapsed = DeltaSeconds;
        SetFadeStatus(1);
        if (FadeType == FADE_Out)
            ZkDestroyShadows(*Pawn);
    }
    else
        FadeElapsed += DeltaSeconds;
    // Alpha stays an INT because a value outside 0 to 255 marks the end of the fade. It must be
    // clamped before the cast to BYTE, where 260 would wrap to 4.
    INT Alpha = ZkFadeAlpha(FadeType == FADE_In, FadeElapsed, FadeTime);
    if (FadeType == FADE_In)
    {
        if (Alpha > 255)
        {
            SetFadeStatus(0);
            FadeElapsed = 0.f;
            FadeType = FADE_None;
            Alpha = 255;
        }
    }
    else if (Alpha < 0)
    {
        DeleteSelf();
        Alpha = 0;
    }
    SetFadeAlphaValue(static_cast<BYTE>(Alpha));
    unguard;
}
