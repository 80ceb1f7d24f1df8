// The engine's start-up routine marks the run, records the first run and
// starts the engine class of the main ini.
#include "EngineFixture.h"

#include <filesystem>

// An engine that only notes its start.
class UBareEngine : public UEngine
{
    // The package named here makes the class loadable as EngineTest.BareEngine, the name the tests
    // write into the ini.
    DECLARE_CLASS(UBareEngine, UEngine, EngineTest)
public:
    UBOOL bStarted = 0;
    void Init() override { bStarted = 1; }
};
IMPLEMENT_CLASS(UBareEngine)

TEST(StartupTest, MarksTheRunRaisesTheFirstRunMarkerAndStartsTheEngine)
{
    GConfig->SetString(TEXT("Engine.Engine"), TEXT("GameEngine"), TEXT("EngineTest.BareEngine"));
    GConfig->SetInt(TEXT("FirstRun"), TEXT("FirstRun"), 0);
    // A marker left by an earlier run would let the check below pass without this run making one.
    std::filesystem::remove("Running.ini");

    UBareEngine* Engine = Cast<UBareEngine>(appInitEngine());
    ASSERT_TRUE(Engine);
    EXPECT_TRUE(Engine->bStarted);
    EXPECT_TRUE(Engine->GetFlags() & RF_RootSet);
    EXPECT_EQ(GEngine, Engine);
    EXPECT_TRUE(std::filesystem::exists("Running.ini"));
    INT FirstRun = 0;
    GConfig->GetInt(TEXT("FirstRun"), TEXT("FirstRun"), FirstRun);
    EXPECT_EQ(FirstRun, ENGINE_VERSION);

    // The start-up roots the engine, so it has to leave the root set before the collection can
    // free it.
    Engine->RemoveFromRoot();
    Engine->ConditionalDestroy();
    EXPECT_EQ(GEngine, nullptr);
    UObject::CollectGarbage(RF_Native);
    // The configuration is global, so the usual engine class is put back for the tests that
    // follow.
    GConfig->SetString(TEXT("Engine.Engine"), TEXT("GameEngine"), TEXT("Engine.GameEngine"));
}

TEST(StartupTest, ALaterRunKeepsAHigherMarker)
{
    GConfig->SetString(TEXT("Engine.Engine"), TEXT("GameEngine"), TEXT("EngineTest.BareEngine"));
    // A marker above the current version must survive, as the start-up only ever raises it.
    GConfig->SetInt(TEXT("FirstRun"), TEXT("FirstRun"), ENGINE_VERSION + 5);
    UEngine* Engine = appInitEngine();
    INT FirstRun = 0;
    GConfig->GetInt(TEXT("FirstRun"), TEXT("FirstRun"), FirstRun);
    EXPECT_EQ(FirstRun, ENGINE_VERSION + 5);
    Engine->RemoveFromRoot();
    Engine->ConditionalDestroy();
    UObject::CollectGarbage(RF_Native);
    GConfig->SetString(TEXT("Engine.Engine"), TEXT("GameEngine"), TEXT("Engine.GameEngine"));
}
