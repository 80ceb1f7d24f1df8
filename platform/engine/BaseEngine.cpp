/*
 * Holds the engine object together: the constructor publishes it in GEngine, Init reads its
 * settings, and Destroy takes down the audio, client and render device it points to. Console
 * commands run down a chain of handlers until one returns 1. InitAudio has to come after the
 * client has a viewport, since the audio subsystem is tied to the first one.
 */
#include "BaseEngine.h"
#include "Audio.h"
#include "Client.h"
#include "Input.h"
#include "RenderDevice.h"
#include "Stats.h"

IMPLEMENT_CLASS(UEngine)

UEngine* GEngine = nullptr;
DWORD GEngineTickCount = 0;
UBOOL GIsLoadingLevel = 0;

UEngine::UEngine()
{
    GEngine = this;
}

void UEngine::Destroy()
{
    // Audio goes before the client, because InitAudio gave it one of the client's viewports.
    if (Audio)
        Audio->ConditionalDestroy();
    if (Client)
        Client->ConditionalDestroy();
    if (GRenDev)
        GRenDev->ConditionalDestroy();
    Audio = nullptr;
    Client = nullptr;
    GRenDev = nullptr;
    // An engine constructed later has already taken GEngine over, and its pointer must survive
    // this one's end.
    if (GEngine == this)
        GEngine = nullptr;
    Super::Destroy();
}

void UEngine::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Client);
    SerializeRef(Ar, GRenDev);
    SerializeRef(Ar, Audio);
}

void UEngine::Init()
{
    GameRegisterEventNames();
    if (GConfig)
    {
        GConfig->GetInt(TEXT("Engine.Engine"), TEXT("CacheSizeMegs"), CacheSizeMegs);
        GConfig->GetBool(TEXT("Engine.Engine"), TEXT("UseSound"), UseSound);
    }
}

void UEngine::Tick(FLOAT DeltaSeconds)
{
    // A frame of 0.02 seconds gives a rate of 50; a zero or negative delta gives 0 instead of a
    // division by zero.
    CurrentTickRate = DeltaSeconds > 0.f ? 1.f / DeltaSeconds : 0.f;
}

UBOOL UEngine::Exec(const TCHAR* Cmd, FOutputDevice& Ar)
{
    if (Client && Client->Exec(Cmd, Ar))
        return 1;
    if (Audio && Audio->Exec(Cmd, Ar))
        return 1;
    if (GRenDev && GRenDev->Exec(Cmd, Ar))
        return 1;
    // ParseCommand moves Str past a word it matches, so OBJ can go on to test its second word,
    // while Cmd stays whole for the game's handler.
    const TCHAR* Str = Cmd;
    if (ParseCommand(&Str, TEXT("FLUSH")))
    {
        if (GRenDev && Client)
            for (UViewport* V : Client->Viewports)
                GRenDev->Flush(V);
        return 1;
    }
    if (ParseCommand(&Str, TEXT("OBJ")))
    {
        if (ParseCommand(&Str, TEXT("GARBAGE")))
            UObject::CollectGarbage(RF_Native | RF_Standalone);
        return 1;
    }
    if (GStats.Exec(Cmd))
        return 1;
    if (ParseCommand(&Str, TEXT("RENDEREMULATE")))
        return 1;
    return GameEngineExec(Cmd, Ar);
}

void UEngine::Draw(UViewport*, UBOOL, BYTE*, INT*) {}

void UEngine::MouseDelta(UViewport*, DWORD, FLOAT, FLOAT) {}

void UEngine::MousePosition(UViewport*, DWORD, FLOAT, FLOAT) {}

void UEngine::Click(UViewport*, DWORD, FLOAT, FLOAT) {}

UBOOL UEngine::InputEvent(UViewport* Viewport, EInputKey Key, EInputAction Action, FLOAT Delta)
{
    return Viewport && Viewport->CauseInputEvent(Key, Action, Delta);
}

void UEngine::InitAudio()
{
    // Once Audio is set, further calls do nothing; after a failed Init it is null again, so a
    // later call retries.
    if (!UseSound || Audio || !Client || !Client->Viewports.Num())
        return;
    FString ClassName = TEXT("Engine.AudioSubsystem");
    if (GConfig)
        GConfig->GetString(TEXT("Engine.Engine"), TEXT("AudioDevice"), ClassName);
    UClass* AudioClass =
        StaticLoadClass(UAudioSubsystem::StaticClass(), nullptr, *ClassName, nullptr, LOAD_NoWarn);
    Audio = static_cast<UAudioSubsystem*>(
        StaticConstructObject(AudioClass ? AudioClass : UAudioSubsystem::StaticClass(), this));
    if (!Audio->Init())
    {
        Audio->ConditionalDestroy();
        Audio = nullptr;
        return;
    }
    Audio->SetViewport(Client->Viewports(0));
}
