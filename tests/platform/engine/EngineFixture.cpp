/*
 * Turns the script events raised on the two test classes into something a test can read: a list of
 * names on the recorder, a count on the controller. The handlers are added to the classes during
 * static initialisation, before a test can spawn one. The level fixture makes a level and advances
 * it in fixed steps.
 */
#include "EngineFixture.h"

IMPLEMENT_CLASS(ARecorder)
IMPLEMENT_CLASS(AAnimEndController)

namespace
{
// A handler gets just the object and its parameters, so the event's name is built in as a template
// argument, one function for each name.
template <const char* Name> void RecordEvent(UObject* Self, void*)
{
    static_cast<ARecorder*>(Self)->Events.push_back(Name);
}

void RecordAnimEnd(UObject* Self, void* Parms)
{
    // The parameters begin with the channel: channel 2 is recorded as "AnimEnd:2".
    static_cast<ARecorder*>(Self)->Events.push_back("AnimEnd:" + std::to_string(*static_cast<INT*>(Parms)));
}

void ControllerAnimEnd(UObject* Self, void*)
{
    static_cast<AAnimEndController*>(Self)->AnimEnds++;
}

constexpr char BeginPlay[] = "BeginPlay";
constexpr char Destroyed[] = "Destroyed";
constexpr char Timer[] = "Timer";
constexpr char Footstep[] = "Footstep";

const bool Registered = []
{
    UClass* C = ARecorder::StaticClass();
    C->AddEvent(FName(TEXT("BeginPlay")), &RecordEvent<BeginPlay>);
    C->AddEvent(FName(TEXT("Destroyed")), &RecordEvent<Destroyed>);
    C->AddEvent(FName(TEXT("Timer")), &RecordEvent<Timer>);
    C->AddEvent(FName(TEXT("Footstep")), &RecordEvent<Footstep>);
    C->AddEvent(FName(TEXT("AnimEnd")), &RecordAnimEnd);
    AAnimEndController::StaticClass()->AddEvent(FName(TEXT("AnimEnd")), &ControllerAnimEnd);
    return true;
}();
} // namespace

UBOOL ARecorder::Saw(const char* Event) const
{
    // The whole text must match: "AnimEnd" does not find "AnimEnd:0".
    for (const std::string& E : Events)
        if (E == Event)
            return 1;
    return 0;
}

namespace EngineTest
{
void UseCatalogue(std::initializer_list<const char*> Lines)
{
    GContent.Empty();
    for (const char* Line : Lines)
        GContent.AddLine(appFromUtf8(Line).c_str());
}
} // namespace EngineTest

void LevelFixture::SetUp()
{
    Level = ULevel::Create(nullptr, FURL(TEXT("TestMap")), GetTransientPackage());
}

void LevelFixture::TickFor(FLOAT Seconds, FLOAT Step)
{
    // Steps of 0.1 do not add up exactly; the small margin keeps rounding from adding a tick at
    // the end.
    for (FLOAT T = 0.f; T < Seconds - 1e-4f; T += Step)
        Level->Tick(LEVELTICK_All, Step);
}
