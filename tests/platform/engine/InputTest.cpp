// Key bindings: loaded from the user ini, each '|'-separated command run
// with the key's action, and the input words.
#include "EngineFixture.h"

// Runs key events through a UInput and reads the outcome back from its input words. The fixture
// writes three bindings under the "User" ini before it makes the object and calls Init, so each
// test starts with fresh words at zero. A test then calls Process with a key, an action and
// sometimes an amount, and checks GetValue, which shows what the bound commands did.
class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GConfig->SetString(TEXT("Engine.Input"), TEXT("F5"), TEXT("Button bFire | OnRelease Toggle bWalk"),
                           TEXT("User"));
        GConfig->SetString(TEXT("Engine.Input"), TEXT("Q"), TEXT("Count bQ | Axis aTurn Speed=2.0"),
                           TEXT("User"));
        GConfig->SetString(TEXT("Engine.Input"), TEXT("Z"), TEXT("Wave"), TEXT("User"));
        Input = static_cast<UInput*>(StaticConstructObject(UInput::StaticClass()));
        Input->Init(nullptr);
    }
    UInput* Input = nullptr;
};

TEST_F(InputTest, BindingsComeFromTheUserIni)
{
    // IK_F1 + 4 is F5, and the binding is kept as one unsplit string.
    EXPECT_EQ(Input->Bindings[IK_F1 + 4], FString(TEXT("Button bFire | OnRelease Toggle bWalk")));
    EXPECT_TRUE(Input->Bindings[IK_Space].IsEmpty());
}

TEST_F(InputTest, AKeyRunsItsCommandsWithItsAction)
{
    EXPECT_TRUE(Input->Process(*GNull, static_cast<EInputKey>(IK_F1 + 4), IST_Press));
    EXPECT_EQ(Input->GetValue(TEXT("bFire")), 1.f);
    // The press runs both commands, but the OnRelease one leaves bWalk alone until the release
    // below.
    EXPECT_EQ(Input->GetValue(TEXT("bWalk")), 0.f);
    Input->Process(*GNull, static_cast<EInputKey>(IK_F1 + 4), IST_Release);
    EXPECT_EQ(Input->GetValue(TEXT("bFire")), 0.f);
    EXPECT_EQ(Input->GetValue(TEXT("bWalk")), 1.f);
    EXPECT_EQ(Input->GetInputAction(), IST_None);
    EXPECT_FALSE(Input->Process(*GNull, IK_Space, IST_Press));
}

TEST_F(InputTest, CountsAndAxesAddUp)
{
    EInputKey Q = static_cast<EInputKey>(IK_A + 'Q' - 'A');
    Input->Process(*GNull, Q, IST_Press, 0.5f);
    Input->Process(*GNull, Q, IST_Hold, 0.25f);
    EXPECT_EQ(Input->GetValue(TEXT("bQ")), 1.f);
    // The axis adds speed times amount for each event: 2.0 * 0.5 + 2.0 * 0.25 = 1.5, while the
    // hold adds nothing to the count.
    EXPECT_FLOAT_EQ(Input->GetValue(TEXT("aTurn")), 1.5f);
}

TEST_F(InputTest, AliasesAndKeyNames)
{
    // Z is bound to the bare word Wave, which does something only through this alias.
    Input->Aliases.AddItem(UInput::FAlias{FName(TEXT("Wave")), TEXT("Button bWave")});
    Input->Process(*GNull, static_cast<EInputKey>(IK_A + 'Z' - 'A'), IST_Press);
    EXPECT_EQ(Input->GetValue(TEXT("bWave")), 1.f);
    EXPECT_FALSE(Input->Exec(TEXT("NoSuchWord"), *GNull));

    EInputKey Key;
    // The lookup ignores case.
    ASSERT_TRUE(UInput::FindKeyName(TEXT("mousewheelup"), Key));
    EXPECT_EQ(Key, IK_MouseWheelUp);
    EXPECT_EQ(FString(UInput::GetKeyName(IK_LeftMouse)), FString(TEXT("LeftMouse")));
    EXPECT_EQ(FString(UInput::GetKeyName(static_cast<EInputKey>(IK_F1 + 11))), FString(TEXT("F12")));
}
