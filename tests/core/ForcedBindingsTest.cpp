// The configuration loader: keys of the class chain come from the ini, except
// the seven bindings the game forces.
#include "Core.h"
#include "ForcedBindings.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// An input-like class whose configuration keys are key names; what each
// element imports lands in Values under "Key" or "Key[i]".
class UBindingTestInput : public UObject
{
    DECLARE_CLASS(UBindingTestInput, UObject, ZkBindingTest)
public:
    std::map<std::string, std::string> Values;
};
IMPLEMENT_CLASS(UBindingTestInput)

// The keys are declared on the base class and loaded into a subclass object.
class UBindingTestSubInput : public UBindingTestInput
{
    DECLARE_CLASS(UBindingTestSubInput, UBindingTestInput, ZkBindingTest)
};
IMPLEMENT_CLASS(UBindingTestSubInput)

struct FKeyDecl
{
    const char* Name;
    INT ArrayDim;
};
// A key's position is its K in ImportKey, so the order here must match Importers. Some spellings
// differ in case from the ini text below, which makes the test cover matching that ignores case.
const FKeyDecl Keys[] = {{"LeftMouse", 1}, {"rightMOUSE", 1}, {"MouseWheelDown", 1}, {"MouseWheelUp", 1},
                         {"MouseX", 1},    {"MouseY", 1},     {"PRINTSCRN", 1},      {"MiddleMouse", 1},
                         {"F1", 1},        {"Aliases", 2}};

// An importer is a plain function pointer and is not told which key it serves, so the key's index
// is built in as a template argument, with one instance for each key.
template <int K> void ImportKey(UObject* Obj, INT Element, const TCHAR* Text)
{
    std::string Label = Keys[K].Name;
    // Element 1 of "Aliases" is stored as "Aliases[1]", while a single key such as "F1" keeps its
    // bare name.
    if (Keys[K].ArrayDim > 1)
        Label += "[" + std::to_string(Element) + "]";
    static_cast<UBindingTestInput*>(Obj)->Values[Label] = appToUtf8(Text);
}
using FImporter = void (*)(UObject*, INT, const TCHAR*);
const FImporter Importers[] = {ImportKey<0>, ImportKey<1>, ImportKey<2>, ImportKey<3>, ImportKey<4>,
                               ImportKey<5>, ImportKey<6>, ImportKey<7>, ImportKey<8>, ImportKey<9>};
// Catches a key added to just one of the tables, but not two entries in a different order.
static_assert(ARRAY_COUNT(Importers) == ARRAY_COUNT(Keys));

void DeclareKeys()
{
    UClass* Class = UBindingTestInput::StaticClass();
    // The keys stay on the class object for the whole run, so declaring them again when the test
    // is repeated would add each one twice.
    if (Class->ConfigKeys.Num())
        return;
    Class->ConfigFile = TEXT("ZkBindingTest");
    for (INT K = 0; K < INT(ARRAY_COUNT(Keys)); K++)
        Class->ConfigKeys.AddItem({FString(Keys[K].Name), Keys[K].ArrayDim, Importers[K]});
}
} // namespace

TEST(ForcedBindingsTest, ForcedKeysSurviveAUserFileThatRebindsThem)
{
    DeclareKeys();
    // The section is named after the base class without its U, although the object loaded is of
    // the subclass. The first seven lines try to rebind forced keys; the last three are ordinary
    // and must come through unchanged.
    ZkTest::WriteFile("ZkBindingTest.ini", "[ZkBindingTest.BindingTestInput]\n"
                                           "LeftMouse=Fire\n"
                                           "RightMouse=AltFire\n"
                                           "mousewheeldown=PrevWeapon\n"
                                           "MouseWheelUp=NextWeapon\n"
                                           "MouseX=Axis aTurn\n"
                                           "MouseY=Axis aLookUp\n"
                                           "PrintScrn=Nothing\n"
                                           "MiddleMouse=Jump\n"
                                           "Aliases[0]=Dance\n"
                                           "Aliases[1]=Wave\n");
    // Drops any copy of the file held from before, so that LoadConfig sees the text just written.
    GConfig->UnloadFile(TEXT("ZkBindingTest"));

    auto* Input = ConstructObject<UBindingTestInput>(UBindingTestSubInput::StaticClass());
    Input->LoadConfig();

    const std::map<std::string, std::string> Expected = {
        {"LeftMouse", "LMouseClk"},
        {"rightMOUSE", "RMouseClk | RMousePress | OnRelease RMouseRelease"},
        {"MouseWheelDown", "MouseWheelRollDown"},
        {"MouseWheelUp", "MouseWheelRollUp"},
        {"MouseX", "Count bXAxis | Axis aMouseX Speed=2.0"},
        {"MouseY", "Count bYAxis | Axis aMouseY Speed=2.0"},
        {"PRINTSCRN", "shot"},
        {"MiddleMouse", "Jump"},
        {"Aliases[0]", "Dance"},
        {"Aliases[1]", "Wave"},
        // "F1" is not in the file: nothing is imported for it.
    };
    // Comparing the whole maps also fails on an extra entry, so an import for "F1" would show up
    // here.
    EXPECT_EQ(Input->Values, Expected);
}

TEST(ForcedBindingsTest, OnlyTheSevenKeyNamesAreForced)
{
    // A null binding means the key is not forced. "LeftMouse[0]" and "Left" show that the whole
    // name must match, not just a part of it.
    const std::pair<const char*, const char*> Cases[] = {
        {"leftmouse", "LMouseClk"},
        {"MOUSEWHEELUP", "MouseWheelRollUp"},
        {"PrintScrn", "shot"},
        {"MiddleMouse", nullptr},
        {"LeftMouse[0]", nullptr},
        {"Left", nullptr},
        {"", nullptr},
    };
    for (auto [Key, Binding] : Cases)
    {
        const TCHAR* Forced = appForcedBinding(appFromAnsi(Key).c_str());
        // Null becomes "(none)" on both sides, so an unforced key compares as text and no string
        // is built from a null pointer.
        EXPECT_EQ(Forced ? appToUtf8(Forced) : "(none)", Binding ? Binding : "(none)") << Key;
    }
}
