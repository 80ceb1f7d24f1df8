// Loading by "Package.Name": classes from the run-time package library
// libTestPackage.so (built beside this program), the failures with and
// without LOAD_NoFail and LOAD_NoWarn, and objects from the content loader.
#include "Core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using ::testing::HasSubstr;

// UTF-8 text lets a failed comparison print readable names.
std::string Text(const FString& S)
{
    return appToUtf8(*S);
}

// Collects what reaches GWarn while it is installed.
class FWarnCapture : public FFeedbackContext
{
public:
    // Installs itself on construction and puts the earlier context back on destruction, so
    // captures must end in the reverse order of their start. A local variable in a block does that
    // even when an ASSERT leaves the test early.
    FWarnCapture() : Previous(GWarn) { GWarn = this; }
    ~FWarnCapture() override { GWarn = Previous; }
    // Adds one entry for each call and drops the event name, so the size of Lines is the number of
    // messages.
    void Serialize(const TCHAR* Line, EName) override { Lines.push_back(appToUtf8(Line)); }
    std::vector<std::string> Lines;

private:
    // Borrowed, not owned: it is put back in GWarn and not deleted.
    FFeedbackContext* Previous;
};

// Packages are looked for in the program's folder, where the build puts the
// test package; the fixture makes sure of it and puts back what was set.
class ClassLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be read before appSetBaseDir changes it, or TearDown would restore the wrong
        // folder.
        Saved = appBaseDir();
        // On Linux this link leads to the running program, so the result does not depend on the
        // working folder. parent_path() leaves no slash at the end, so one is added.
        const std::string Dir = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
        appSetBaseDir(appFromUtf8(Dir.c_str()).c_str());
    }
    void TearDown() override { appSetBaseDir(*Saved); }

    // Gives the class most tests start from. With LOAD_NoFail a failed load throws FFatalError, so
    // callers can use the result as a base class without a null check.
    static UClass* TestThing()
    {
        return StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("TestPackage.TestThing"), nullptr,
                               LOAD_NoFail);
    }

private:
    FString Saved;
};

TEST_F(ClassLoad, LoadsAClassFromItsPackageLibrary)
{
    UClass* Thing = TestThing();
    ASSERT_NE(Thing, nullptr);
    EXPECT_EQ(Text(Thing->GetPathName()), "TestPackage.TestThing");
    EXPECT_TRUE(Thing->IsChildOf(UObject::StaticClass()));
    EXPECT_TRUE(Thing->GetFlags() & RF_Native);
    UPackage* Package = Cast<UPackage>(Thing->GetOuter());
    ASSERT_NE(Package, nullptr);
    EXPECT_EQ(Text(Package->GetName()), "TestPackage");
    // Asking for a library that is already loaded must succeed as well.
    EXPECT_TRUE(appLoadPackageLibrary(TEXT("TestPackage")));

    // The library registered its other classes too; names ignore case.
    UClass* Child = LoadClass<UObject>(nullptr, TEXT("testpackage.TESTTHINGCHILD"), nullptr, LOAD_NoFail);
    ASSERT_NE(Child, nullptr);
    EXPECT_EQ(Child->GetSuperClass(), Thing);
    // With the package given as the outer object, the name is just the class name. It must lead to
    // the same UClass, not a second one.
    EXPECT_EQ(StaticLoadClass(Thing, Package, TEXT("TestThingChild"), nullptr, LOAD_NoFail), Child);
    // A class is an object too, so the object loader finds it under its full name.
    EXPECT_EQ(LoadObject<UClass>(nullptr, TEXT("TestPackage.TestThing"), nullptr, LOAD_NoFail), Thing);
}

TEST_F(ClassLoad, ObjectsOfALoadedClassTakeItsEvents)
{
    UClass* Child =
        StaticLoadClass(TestThing(), nullptr, TEXT("TestPackage.TestThingChild"), nullptr, LOAD_NoFail);
    // The child class registers no handler, so the event has to be looked up through its
    // superclass.
    UObject* Obj = StaticConstructObject(Child);
    EXPECT_TRUE(Obj->IsA(TestThing()));
    // The parameter block is this single INT. It starts at 0, so 42 can come only from the
    // handler's write.
    INT Answer = 0;
    Obj->ProcessEvent(FName(TEXT("Answer")), &Answer);
    EXPECT_EQ(Answer, 42);
}

// Runs each bad name three times: LOAD_None returns null with one warning, LOAD_NoWarn returns
// null in silence, and LOAD_NoFail throws.
TEST_F(ClassLoad, FailuresAreFatalWarnedOrSilentByTheFlags)
{
    const struct
    {
        const TCHAR* Name;
        // Asks for TestThing as the base instead of UObject. NotAThing needs this, because it
        // exists and derives from UObject, so with the plain base it would load.
        bool bBaseTestThing;
        // A part of the message that tells this failure from the others.
        const char* Why;
    } Cases[] = {
        {TEXT("ZkNoSuchPackage.Thing"), false, "Can't load the package library"},
        {TEXT("TestPackage.NoSuchThing"), false, "Can't find class"},
        {TEXT("TestPackage.NotAThing"), true, "not a child of TestPackage.TestThing"},
        {TEXT("Sub/TestPackage.TestThing"), false, "not a package name"},
        {TEXT("TestThing"), false, "Not a Package.Name name"},
    };
    for (const auto& C : Cases)
    {
        const std::string Name = appToUtf8(C.Name);
        SCOPED_TRACE(Name);
        // Resolved before the capture is installed, so that nothing this load might report is
        // counted among the warnings.
        UClass* Base = C.bBaseTestThing ? TestThing() : UObject::StaticClass();
        FWarnCapture Warn;
        EXPECT_EQ(StaticLoadClass(Base, nullptr, C.Name, nullptr, LOAD_None), nullptr);
        // An ASSERT, because the next lines read Lines[0].
        ASSERT_EQ(Warn.Lines.size(), 1u);
        EXPECT_THAT(Warn.Lines[0], HasSubstr("Failed to load '" + Name + "'"));
        EXPECT_THAT(Warn.Lines[0], HasSubstr(C.Why));

        EXPECT_EQ(StaticLoadClass(Base, nullptr, C.Name, nullptr, LOAD_NoWarn), nullptr);
        // Still the one line from the LOAD_None call, so LOAD_NoWarn added nothing.
        EXPECT_EQ(Warn.Lines.size(), 1u);

        // Caught by hand rather than with EXPECT_THROW, because the text of the error is checked
        // too. ADD_FAILURE is reached when nothing was thrown.
        try
        {
            StaticLoadClass(Base, nullptr, C.Name, nullptr, LOAD_NoFail);
            ADD_FAILURE() << "no fatal error";
        }
        catch (const FFatalError& E)
        {
            EXPECT_THAT(E.what(), HasSubstr("Failed to load '" + Name + "'"));
            EXPECT_THAT(E.what(), HasSubstr(C.Why));
        }
    }
}

// A content loader that knows "CoreTestContent.Sound" (an object of the class
// asked for) and "CoreTestContent.Wrong" (always a plain object).
int LoaderCalls = 0;
// Counts every request, also those it cannot serve. It compares names with exact case, so a
// request spelled "coretestcontent.sound" would get null from here and can succeed only if the
// object is found in memory. The new object gets no name here; that is left to the code that
// called the loader.
UObject* TestLoader(UClass* Class, const TCHAR* Name)
{
    LoaderCalls++;
    const std::string Wanted = appToUtf8(Name);
    if (Wanted == "CoreTestContent.Sound")
        return StaticConstructObject(Class);
    if (Wanted == "CoreTestContent.Wrong")
        return StaticConstructObject(UObject::StaticClass());
    return nullptr;
}

// Adds TestLoader to the base folder set up by ClassLoad, and resets the call counter for each
// test.
class ContentLoad : public ClassLoad
{
protected:
    void SetUp() override
    {
        ClassLoad::SetUp();
        // Clears out objects left by an earlier test. A "CoreTestContent.Sound" still in memory
        // would be found without the loader, and the count of one call would not hold.
        UObject::CollectGarbage(0);
        Previous = appSetContentLoader(&TestLoader);
        LoaderCalls = 0;
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: first the loader, then the base folder.
        appSetContentLoader(Previous);
        ClassLoad::TearDown();
    }

private:
    // The loader that was installed before, as returned by appSetContentLoader.
    FContentLoader Previous = nullptr;
};

TEST_F(ContentLoad, AsksTheLoaderOnceAndNamesTheResult)
{
    UClass* Thing = TestThing();
    UObject* Sound = StaticLoadObject(Thing, nullptr, TEXT("CoreTestContent.Sound"), nullptr, LOAD_NoFail);
    ASSERT_NE(Sound, nullptr);
    EXPECT_TRUE(Sound->IsA(Thing));
    EXPECT_EQ(Text(Sound->GetPathName()), "CoreTestContent.Sound");
    // The part of the name before the dot became a package that holds the object.
    EXPECT_TRUE(Cast<UPackage>(Sound->GetOuter()));
    EXPECT_EQ(LoaderCalls, 1);

    // The package exists by now, so this must return that one; the short name "Sound" is then
    // found inside it.
    UPackage* Package = CreatePackage(nullptr, TEXT("CoreTestContent"));
    EXPECT_EQ(StaticLoadObject(Thing, Package, TEXT("Sound"), nullptr, LOAD_NoFail), Sound);
    EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("coretestcontent.sound"), nullptr, LOAD_NoFail), Sound);
    // Neither the short name nor the other spelling caused another request: both were served from
    // memory.
    EXPECT_EQ(LoaderCalls, 1);
}

TEST_F(ContentLoad, FailuresFollowTheFlags)
{
    // Puts an object of the wrong type under the third name, so that case fails on something
    // already in memory, while "Wrong" fails on what the loader returns.
    CreatePackage(nullptr, TEXT("CoreTestContent.Package"));
    const struct
    {
        const TCHAR* Name;
        const char* Why;
    } Cases[] = {
        {TEXT("CoreTestContent.Missing"), "Can't find object"},
        {TEXT("CoreTestContent.Wrong"), "The loaded object is a Object, not a TestThing"},
        {TEXT("CoreTestContent.Package"), "Is a Package, not a TestThing"},
    };
    UClass* Thing = TestThing();
    for (const auto& C : Cases)
    {
        const std::string Name = appToUtf8(C.Name);
        SCOPED_TRACE(Name);
        FWarnCapture Warn;
        EXPECT_EQ(StaticLoadObject(Thing, nullptr, C.Name, nullptr, LOAD_None), nullptr);
        ASSERT_EQ(Warn.Lines.size(), 1u);
        // The reason must follow the name directly, which is stricter than looking for the two
        // parts separately.
        EXPECT_THAT(Warn.Lines[0], HasSubstr("Failed to load '" + Name + "': " + C.Why));
        EXPECT_EQ(StaticLoadObject(Thing, nullptr, C.Name, nullptr, LOAD_NoWarn), nullptr);
        EXPECT_EQ(Warn.Lines.size(), 1u);
        EXPECT_THROW(StaticLoadObject(Thing, nullptr, C.Name, nullptr, LOAD_NoFail), FFatalError);
    }

    // With no loader installed, a name that is not in memory must simply fail. TearDown still puts
    // the earlier loader back.
    appSetContentLoader(nullptr);
    EXPECT_EQ(StaticLoadObject(Thing, nullptr, TEXT("CoreTestContent.Sound"), nullptr, LOAD_NoWarn), nullptr);
}
} // namespace
