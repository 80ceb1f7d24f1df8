// The interaction master makes interactions by class name and offers them a
// viewport's key events before the input's bindings.
#include "EngineFixture.h"

// Takes the Escape key.
class UEscapeCatcher : public UInteraction
{
    DECLARE_CLASS(UEscapeCatcher, UInteraction, EngineTest)
public:
    INT Caught = 0;
};
IMPLEMENT_CLASS(UEscapeCatcher)

namespace
{
// The handler casts its untyped Parms to this struct, so the order and types of the fields must
// match what the sender of the event passes. ReturnValue travels back to the sender.
struct FKeyEventParms
{
    BYTE Key;
    BYTE Action;
    FLOAT Delta;
    UBOOL ReturnValue;
};

void CatchEscape(UObject* Self, void* Parms)
{
    FKeyEventParms& P = *static_cast<FKeyEventParms*>(Parms);
    // The comparison gives 1 or 0, so the same value answers the event and raises the count only
    // for Escape.
    P.ReturnValue = P.Key == IK_Escape;
    static_cast<UEscapeCatcher*>(Self)->Caught += P.ReturnValue;
}

// Runs during static initialisation, so the handler is attached before a test makes a catcher. The
// comma expression only supplies a value for the constant.
const bool Registered =
    (UEscapeCatcher::StaticClass()->AddEvent(FName(TEXT("KeyEvent")), &CatchEscape), true);
} // namespace

class InteractionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Master = static_cast<UInteractionMaster*>(StaticConstructObject(UInteractionMaster::StaticClass()));
        Viewport = static_cast<UViewport*>(StaticConstructObject(UViewport::StaticClass()));
        Viewport->InteractionMaster = Master;
        Viewport->Input = static_cast<UInput*>(StaticConstructObject(UInput::StaticClass()));
        // Set straight in the table, without Init, so an Escape that no interaction takes still
        // has a visible effect.
        Viewport->Input->Bindings[IK_Escape] = TEXT("Button bEscape");
    }
    UInteractionMaster* Master = nullptr;
    UViewport* Viewport = nullptr;
};

TEST_F(InteractionTest, AnInteractionIsMadeByClassNameForItsViewport)
{
    UInteraction* Catcher = Master->AddInteraction(TEXT("EngineTest.EscapeCatcher"), Viewport);
    ASSERT_TRUE(Cast<UEscapeCatcher>(Catcher));
    EXPECT_EQ(Catcher->ViewportOwner, Viewport);
    EXPECT_EQ(Catcher->Master, Master);
    EXPECT_TRUE(Viewport->LocalInteractions.ContainsItem(Catcher));
    UInteraction* Global = Master->AddInteraction(TEXT("Engine.Console"));
    ASSERT_TRUE(Cast<UConsole>(Global));
    EXPECT_TRUE(Master->GlobalInteractions.ContainsItem(Global));
    EXPECT_FALSE(Master->AddInteraction(TEXT("EngineTest.NoSuchMenu"), Viewport));
    // This class exists but is no interaction, so the result is null, just as for an unknown name.
    EXPECT_FALSE(Master->AddInteraction(TEXT("Engine.Texture"), Viewport));

    Master->SetBaseMenu(Catcher);
    EXPECT_EQ(Master->BaseMenu, Catcher);
    Master->RemoveInteraction(Catcher);
    EXPECT_FALSE(Viewport->LocalInteractions.ContainsItem(Catcher));
    // Removal also clears the base menu, which would otherwise still point at the removed
    // interaction.
    EXPECT_EQ(Master->BaseMenu, nullptr);
}

TEST_F(InteractionTest, AnActiveInteractionTakesKeysBeforeTheBindings)
{
    UEscapeCatcher* Catcher =
        static_cast<UEscapeCatcher*>(Master->AddInteraction(TEXT("EngineTest.EscapeCatcher"), Viewport));
    EXPECT_TRUE(Viewport->CauseInputEvent(IK_Escape, IST_Press));
    EXPECT_EQ(Catcher->Caught, 1);
    EXPECT_EQ(Viewport->Input->GetValue(TEXT("bEscape")), 0.f);

    Catcher->bActive = 0;
    // The event still counts as handled, now because the binding ran: Caught stays at 1 and
    // bEscape becomes 1.
    EXPECT_TRUE(Viewport->CauseInputEvent(IK_Escape, IST_Press));
    EXPECT_EQ(Catcher->Caught, 1);
    EXPECT_EQ(Viewport->Input->GetValue(TEXT("bEscape")), 1.f);
}
