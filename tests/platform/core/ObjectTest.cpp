// The object system inside one module: the core classes, construction and
// names, lookup by path, class tests and casts, events by name, the object
// iterator and garbage collection. The classes here register in the package
// "CoreTest" of the test program itself.
#include "Core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ObjectTestLocal
{
std::string Text(const FString& S)
{
    return appToUtf8(*S);
}

// Keeps the objects of Refs alive through its Serialize.
class UTestHolder : public UObject
{
    DECLARE_CLASS(UTestHolder, UObject, CoreTest)
public:
    // Raw pointers that own nothing. They keep their targets alive solely because Serialize passes
    // them on.
    TArray<UObject*> Refs;
    // The collector learns of references through this call, so a pointer not passed to the archive
    // would not protect its object. The loop takes each element by reference, so the archive works
    // on the stored pointer itself and not on a copy.
    void Serialize(FArchive& Ar) override
    {
        Super::Serialize(Ar);
        for (UObject*& Ref : Refs)
            Ar << Ref;
    }
};
IMPLEMENT_CLASS(UTestHolder)

// A holder that records its Destroy calls and whether it still exists.
class UTestTracked : public UTestHolder
{
    DECLARE_CLASS(UTestTracked, UTestHolder, CoreTest)
public:
    // The set is a static inside the function, so it is created on first use and can't be touched
    // too early during start-up.
    static std::set<const UObject*>& Live()
    {
        static std::set<const UObject*> S;
        return S;
    }
    // Entries outlive their objects, which lets a test ask how often Destroy ran after the memory
    // is gone. The pointers serve as keys and must not be dereferenced.
    static std::map<const UObject*, int>& DestroyCalls()
    {
        static std::map<const UObject*, int> M;
        return M;
    }
    UTestTracked()
    {
        Live().insert(this);
        // A new object may get the address of a deleted one, so the count starts again from zero.
        DestroyCalls()[this] = 0;
    }
    // Leaves the Live set only here, so the tests can tell an object that was destroyed from one
    // whose memory was freed as well.
    ~UTestTracked() override { Live().erase(this); }
    void Destroy() override { DestroyCalls()[this]++; }
};
IMPLEMENT_CLASS(UTestTracked)

// Remembers the identity it saw while its constructor ran.
class UTestSeesIdentity : public UObject
{
    DECLARE_CLASS(UTestSeesIdentity, UObject, CoreTest)
public:
    // Reads the identity in the initialiser list, so outer, class and name must already be in
    // place before a subclass constructor begins.
    UTestSeesIdentity() : SeenOuter(GetOuter()), SeenClass(GetClass()), SeenName(GetName()) {}
    UObject* SeenOuter;
    UClass* SeenClass;
    FString SeenName;
};
IMPLEMENT_CLASS(UTestSeesIdentity)

// Events: the holder adds 1 on "TestPing" and 10 on "TestPong"; the tracked
// class inherits "TestPing" and answers "TestPong" with 100 instead.
void AddOne(UObject*, void* Parms)
{
    *static_cast<INT*>(Parms) += 1;
}
// The handlers add to the value instead of assigning it. If a super class's handler ran besides
// the overriding one, the sum would be 110 and not 100.
void AddTen(UObject*, void* Parms)
{
    *static_cast<INT*>(Parms) += 10;
}
void AddHundred(UObject*, void* Parms)
{
    *static_cast<INT*>(Parms) += 100;
}
// The flag exists so that the lambda runs during static initialisation, which registers the events
// before any test starts. The dispatch test checks it first.
const bool EventsAdded = []
{
    UTestHolder::StaticClass()->AddEvent(FName(TEXT("TestPing")), &AddOne);
    UTestHolder::StaticClass()->AddEvent(FName(TEXT("TestPong")), &AddTen);
    UTestTracked::StaticClass()->AddEvent(FName(TEXT("TestPong")), &AddHundred);
    return true;
}();

// Without a name it passes NAME_None, which makes the object system choose a unique one, and
// without an outer the object lands in the transient package. The object isn't rooted, so the next
// collection may delete it unless something holds it.
template <class T> T* Make(const TCHAR* Name = nullptr, UObject* Outer = nullptr, DWORD Flags = 0)
{
    return ConstructObject<T>(T::StaticClass(), Outer, Name ? FName(Name) : FName(NAME_None), Flags);
}

// Looks the address up without reading through it, so it may be asked about an object that has
// already been deleted.
bool IsLive(const UObject* Obj)
{
    return UTestTracked::Live().count(Obj) != 0;
}

TEST(ObjectClasses, CoreClassesLiveInThePackageCore)
{
    // The null super class in the first row marks UObject as the root of the hierarchy.
    const struct
    {
        UClass* Class;
        const char* Path;
        UClass* Super;
    } Cases[] = {{UObject::StaticClass(), "Core.Object", nullptr},
                 {UClass::StaticClass(), "Core.Class", UObject::StaticClass()},
                 {UPackage::StaticClass(), "Core.Package", UObject::StaticClass()}};
    for (const auto& C : Cases)
    {
        ASSERT_NE(C.Class, nullptr) << C.Path;
        EXPECT_EQ(Text(C.Class->GetPathName()), C.Path);
        // Classes are objects themselves, and the class of each is UClass, even for UClass itself.
        EXPECT_EQ(C.Class->GetClass(), UClass::StaticClass()) << C.Path;
        EXPECT_EQ(C.Class->GetSuperClass(), C.Super) << C.Path;
        EXPECT_TRUE(C.Class->GetFlags() & RF_Native) << C.Path;
        EXPECT_TRUE(Cast<UPackage>(C.Class->GetOuter())) << C.Path;
        EXPECT_EQ(appFindClass(appFromAnsi(C.Path).c_str()), C.Class) << C.Path;
    }
    EXPECT_EQ(Text(UTestHolder::StaticClass()->GetPathName()), "CoreTest.TestHolder");
    EXPECT_EQ(appFindClass(TEXT("coretest.TESTHOLDER")), UTestHolder::StaticClass());
    // An unknown class gives null, not a fatal error.
    EXPECT_EQ(appFindClass(TEXT("CoreTest.NoSuchClass")), nullptr);
    // Registering a name again gives the class already registered.
    EXPECT_EQ(appRegisterClass(TEXT("CoreTest"), TEXT("TestHolder"), UObject::StaticClass(), nullptr, 4),
              UTestHolder::StaticClass());
}

TEST(ObjectClasses, IsAIsChildOfAndCast)
{
    UTestHolder* Holder = Make<UTestHolder>();
    UTestTracked* Tracked = Make<UTestTracked>();
    EXPECT_TRUE(Tracked->IsA(UTestHolder::StaticClass()));
    EXPECT_TRUE(Tracked->IsA(UObject::StaticClass()));
    EXPECT_FALSE(Holder->IsA(UTestTracked::StaticClass()));
    // Being described by a class object doesn't make an instance a UClass.
    EXPECT_FALSE(Holder->IsA(UClass::StaticClass()));
    EXPECT_TRUE(UTestTracked::StaticClass()->IsChildOf(UTestHolder::StaticClass()));
    EXPECT_FALSE(UTestHolder::StaticClass()->IsChildOf(UTestTracked::StaticClass()));

    EXPECT_EQ(Cast<UTestHolder>(Tracked), Tracked);
    EXPECT_EQ(Cast<UTestTracked>(Holder), nullptr);
    // A null pointer passes through the cast as null, so callers needn't test it first. The
    // static_cast gives the template a type to work with.
    EXPECT_EQ(Cast<UTestHolder>(static_cast<UObject*>(nullptr)), nullptr);
    EXPECT_EQ(Cast<UClass>(UTestHolder::StaticClass()), UTestHolder::StaticClass());
}

TEST(ObjectConstruction, DefaultsToTheTransientPackageWithUniqueNames)
{
    UTestHolder* A = Make<UTestHolder>();
    UTestHolder* B = Make<UTestHolder>();
    UPackage* Transient = GetTransientPackage();
    EXPECT_EQ(A->GetOuter(), Transient);
    EXPECT_EQ(A->GetClass(), UTestHolder::StaticClass());
    // The package sits in the root set, so it survives each collection even while it holds
    // nothing.
    EXPECT_TRUE(Transient->GetFlags() & RF_RootSet);
    EXPECT_NE(A->GetFName(), B->GetFName());
    EXPECT_THAT(Text(A->GetName()), ::testing::StartsWith("TestHolder"));
    EXPECT_EQ(Text(A->GetPathName()), "Transient." + Text(A->GetName()));
    // The full name is the class name, a space and the path.
    EXPECT_EQ(Text(A->GetFullName()), "TestHolder Transient." + Text(A->GetName()));
    // An object's index and its slot in the object array must agree, since the collection tests
    // find and delete objects by that number.
    EXPECT_EQ(UObject::GetIndexedObject(A->GetIndex()), A);
}

TEST(ObjectConstruction, SubclassConstructorSeesItsIdentity)
{
    // A package of its own keeps the fixed name "Seer" from clashing with objects of other tests.
    UPackage* Package = CreatePackage(nullptr, TEXT("CoreTestSeen"));
    auto* Obj = Make<UTestSeesIdentity>(TEXT("Seer"), Package, RF_Public);
    EXPECT_EQ(Obj->SeenOuter, Package);
    EXPECT_EQ(Obj->SeenClass, UTestSeesIdentity::StaticClass());
    EXPECT_EQ(Text(Obj->SeenName), "Seer");
    EXPECT_TRUE(Obj->GetFlags() & RF_Public);
}

TEST(ObjectConstruction, FatalErrors)
{
    EXPECT_THROW(StaticConstructObject(nullptr), FFatalError);
    // The class of classes has no constructor by name.
    EXPECT_THROW(StaticConstructObject(UClass::StaticClass()), FFatalError);
    UPackage* Package = CreatePackage(nullptr, TEXT("CoreTestClash"));
    Make<UTestHolder>(TEXT("Taken"), Package);
    // Names are unique within an outer whatever the class, so a different class doesn't help, and
    // neither does a different casing in the next line.
    EXPECT_THROW(Make<UTestTracked>(TEXT("Taken"), Package), FFatalError);
    EXPECT_THROW(Make<UTestHolder>(TEXT("TAKEN"), Package), FFatalError);
}

TEST(ObjectLookup, FindsByPathAndClass)
{
    // The dotted path creates both levels, CoreTestFind and the Group inside it. Asking again
    // returns the existing package instead of a duplicate.
    UPackage* Group = CreatePackage(nullptr, TEXT("CoreTestFind.Group"));
    EXPECT_EQ(Text(Group->GetPathName()), "CoreTestFind.Group");
    EXPECT_EQ(CreatePackage(nullptr, TEXT("CoreTestFind.Group")), Group);
    UTestHolder* Thing = Make<UTestHolder>(TEXT("Thing"), Group);
    EXPECT_EQ(Text(Thing->GetPathName()), "CoreTestFind.Group.Thing");

    const TCHAR* Path = TEXT("CoreTestFind.Group.Thing");
    EXPECT_EQ(StaticFindObject(UTestHolder::StaticClass(), nullptr, Path), Thing);
    EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("coretestfind.GROUP.thing")), Thing);
    // The path is right, but Thing is a plain holder and the class asked for is its subclass, so
    // the search finds nothing.
    EXPECT_EQ(StaticFindObject(UTestTracked::StaticClass(), nullptr, Path), nullptr);
    EXPECT_EQ(FindObject<UTestHolder>(Group, TEXT("Thing")), Thing);
    // ANY_PACKAGE accepts the bare name wherever the object lives. With a null outer the path must
    // start at the top, which is why the same name fails in the next line.
    EXPECT_EQ(FindObject<UTestHolder>(ANY_PACKAGE, TEXT("Thing")), Thing);
    EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("Thing")), nullptr);
    // An empty part between two dots matches nothing and is not skipped.
    EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("CoreTestFind..Thing")), nullptr);
    EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("")), nullptr);

    // Changes name and outer together, so the old path must stop working as soon as the new one
    // starts.
    Thing->Rename(TEXT("Moved"), CreatePackage(nullptr, TEXT("CoreTestFind")));
    EXPECT_EQ(StaticFindObject(nullptr, nullptr, Path), nullptr);
    EXPECT_EQ(StaticFindObject(nullptr, nullptr, TEXT("CoreTestFind.Moved")), Thing);
    // Without a new outer the object stays in CoreTestFind, where the package Group already has
    // that name.
    EXPECT_THROW(Thing->Rename(TEXT("Group")), FFatalError);
}

TEST(ObjectEvents, DispatchByNameThroughTheSuperClasses)
{
    ASSERT_TRUE(EventsAdded);
    UTestHolder* Holder = Make<UTestHolder>();
    UTestTracked* Tracked = Make<UTestTracked>();
    // Tracked has no "TestPing" of its own and falls back to the holder's handler, while its own
    // "TestPong" hides the inherited one.
    const struct
    {
        UObject* Obj;
        const TCHAR* Event;
        INT Expected;
    } Cases[] = {{Holder, TEXT("TestPing"), 1},
                 {Holder, TEXT("TestPong"), 10},
                 {Tracked, TEXT("TestPing"), 1},
                 {Tracked, TEXT("TestPong"), 100}};
    for (const auto& C : Cases)
    {
        // Starts at zero for each row, so the value read afterwards comes from this one dispatch.
        INT Parms = 0;
        EXPECT_TRUE(C.Obj->HasEvent(FName(C.Event)));
        C.Obj->ProcessEvent(FName(C.Event), &Parms);
        EXPECT_EQ(Parms, C.Expected) << appToUtf8(C.Event);
    }
}

TEST(ObjectEvents, MissingEventIsFatalNamingEventAndClass)
{
    UTestTracked* Tracked = Make<UTestTracked>();
    const FName Missing(TEXT("TestNoSuchEvent"));
    EXPECT_FALSE(Tracked->HasEvent(Missing));
    try
    {
        // The null parameter block is never read, because the lookup fails before any handler
        // could run.
        Tracked->ProcessEvent(Missing, nullptr);
        FAIL() << "no fatal error";
    }
    catch (const FFatalError& E)
    {
        EXPECT_THAT(E.what(), ::testing::HasSubstr("TestNoSuchEvent"));
        EXPECT_THAT(E.what(), ::testing::HasSubstr("CoreTest.TestTracked"));
    }
}

// Each test starts and ends with a collection, so what it counts is its own.
class ObjectGarbage : public ::testing::Test
{
protected:
    // Clears away unrooted objects left by earlier tests. Without it the iterator test, which
    // compares exact sets, would also find their holders.
    void SetUp() override { UObject::CollectGarbage(0); }
    void TearDown() override { UObject::CollectGarbage(0); }
};

TEST_F(ObjectGarbage, IteratorVisitsLiveObjectsOfTheClassAndItsSubclasses)
{
    UTestHolder* Holder = Make<UTestHolder>();
    UTestTracked* Tracked = Make<UTestTracked>();
    UTestTracked* Deleted = Make<UTestTracked>();
    // A class outside the holder hierarchy, which neither iterator may return.
    Make<UTestSeesIdentity>();
    // Leaves an empty slot among the used ones, which the iterators below must step over.
    UObject::DeleteIndexedObject(Deleted->GetIndex());

    std::set<UObject*> Holders, TrackedOnes;
    for (TObjectIterator<UTestHolder> It; It; ++It)
        Holders.insert(*It);
    for (TObjectIterator<UTestTracked> It; It; ++It)
        TrackedOnes.insert(*It);
    EXPECT_EQ(Holders, (std::set<UObject*>{Holder, Tracked}));
    EXPECT_EQ(TrackedOnes, (std::set<UObject*>{Tracked}));
}

TEST_F(ObjectGarbage, KeepsWhatTheRootSetReachesAndDeletesTheRest)
{
    UTestTracked* Root = Make<UTestTracked>();
    UTestTracked* Kept = Make<UTestTracked>();
    UTestTracked* Loose = Make<UTestTracked>();
    UTestTracked* KeptByLoose = Make<UTestTracked>();
    // The graph is Root to Kept and Loose to KeptByLoose. Being referenced isn't enough to
    // survive: KeptByLoose has a holder too, but no path leads to it from the root set.
    Root->AddToRoot();
    Root->Refs.AddItem(Kept);
    Loose->Refs.AddItem(KeptByLoose);
    // Read beforehand, because Loose can't be dereferenced once the collection has deleted it.
    const INT LooseSlot = Loose->GetIndex();

    UObject::CollectGarbage(0);
    EXPECT_TRUE(IsLive(Root));
    EXPECT_TRUE(IsLive(Kept));
    // Survivors must not carry the unreachable mark out of a collection.
    EXPECT_FALSE(Kept->GetFlags() & RF_Unreachable);
    EXPECT_FALSE(IsLive(Loose));
    EXPECT_FALSE(IsLive(KeptByLoose));
    EXPECT_EQ(UTestTracked::DestroyCalls()[Loose], 1);
    EXPECT_EQ(UTestTracked::DestroyCalls()[Kept], 0);
    EXPECT_EQ(UObject::GetIndexedObject(LooseSlot), nullptr);
    // The freed slot is emptied and the array isn't shortened past it, so this number bounds the
    // indexes and doesn't count the living objects.
    EXPECT_GT(UObject::GetObjectArrayNum(), LooseSlot);

    // Losing its root status makes Root collectable, and Kept goes in the same pass because its
    // one path ran through Root.
    Root->RemoveFromRoot();
    UObject::CollectGarbage(0);
    EXPECT_FALSE(IsLive(Root));
    EXPECT_FALSE(IsLive(Kept));
}

TEST_F(ObjectGarbage, UnrootedCycleGoes)
{
    UTestTracked* A = Make<UTestTracked>();
    UTestTracked* B = Make<UTestTracked>();
    // Each object is referenced by the other, so reference counts would never reach zero. They go
    // because the collector asks what the roots can reach.
    A->Refs.AddItem(B);
    B->Refs.AddItem(A);
    UObject::CollectGarbage(0);
    EXPECT_FALSE(IsLive(A));
    EXPECT_FALSE(IsLive(B));
    EXPECT_EQ(UTestTracked::DestroyCalls()[A], 1);
    EXPECT_EQ(UTestTracked::DestroyCalls()[B], 1);
}

TEST_F(ObjectGarbage, NativeObjectsAndKeepFlagsHoldTheirReferences)
{
    UTestTracked* Native = Make<UTestTracked>(nullptr, nullptr, RF_Native);
    UTestTracked* HeldByNative = Make<UTestTracked>();
    UTestTracked* Standalone = Make<UTestTracked>(nullptr, nullptr, RF_Standalone);
    Native->Refs.AddItem(HeldByNative);

    // Objects carrying a flag from the argument count as roots for this collection alone. Native
    // objects survive without being asked for, and whatever they reference survives with them.
    UObject::CollectGarbage(RF_Standalone);
    EXPECT_TRUE(IsLive(Native));
    EXPECT_TRUE(IsLive(HeldByNative));
    EXPECT_TRUE(IsLive(Standalone));

    // The same objects with no flags to keep: Standalone loses its protection and Native doesn't.
    UObject::CollectGarbage(0);
    EXPECT_TRUE(IsLive(Native));
    EXPECT_FALSE(IsLive(Standalone));

    // Also the clean-up: as long as the flag is set, the object would outlive the test and remain
    // in later ones.
    Native->ClearFlags(RF_Native);
    UObject::CollectGarbage(0);
    EXPECT_FALSE(IsLive(Native));
    EXPECT_FALSE(IsLive(HeldByNative));
}

TEST_F(ObjectGarbage, MarkingWalksLongChainsWithoutDeepRecursion)
{
    // Deep enough that a recursive walk would overflow the stack.
    constexpr int Length = 200000;
    UTestHolder* Root = Make<UTestHolder>();
    Root->AddToRoot();
    // Builds a single chain from Root through 200000 links to Tail. Tail can be reached only by
    // way of each of them, so its survival shows that the marking got all the way, and its
    // deletion later that the walk also ends cleanly when nothing is rooted.
    UTestHolder* Link = Root;
    for (int i = 0; i < Length; i++)
    {
        UTestHolder* Next = Make<UTestHolder>();
        Link->Refs.AddItem(Next);
        Link = Next;
    }
    UTestTracked* Tail = Make<UTestTracked>();
    Link->Refs.AddItem(Tail);

    UObject::CollectGarbage(0);
    EXPECT_TRUE(IsLive(Tail));
    Root->RemoveFromRoot();
    UObject::CollectGarbage(0);
    EXPECT_FALSE(IsLive(Tail));
}

TEST_F(ObjectGarbage, NamesOfDeletedObjectsGoAndEventNamesStay)
{
    UTestHolder* Kept = Make<UTestHolder>(TEXT("CoreTestKeptName"));
    Kept->AddToRoot();
    Make<UTestHolder>(TEXT("CoreTestDoomedName"));
    UObject::CollectGarbage(0);
    // Looks up with FNAME_Find because a plain FName would add the text again and hide that the
    // name was gone.
    EXPECT_EQ(FName(TEXT("CoreTestDoomedName"), FNAME_Find), FName(NAME_None));
    EXPECT_EQ(FName(TEXT("CoreTestKeptName"), FNAME_Find), Kept->GetFName());
    // No object has this name. It must stay because the event tables of the classes still use it,
    // and a freed slot could be handed to some other name.
    EXPECT_NE(FName(TEXT("TestPing"), FNAME_Find), FName(NAME_None));
    EXPECT_NE(FName(TEXT("Transient"), FNAME_Find), FName(NAME_None));
    // Lets the collection in TearDown take the object, so it doesn't stay rooted for the tests
    // that follow.
    Kept->RemoveFromRoot();
}

TEST_F(ObjectGarbage, DestroyRunsOnceAndDeletingFreesTheSlot)
{
    UTestTracked* Obj = Make<UTestTracked>();
    Obj->ConditionalDestroy();
    // The second call must do nothing. The Destroy override only counts, so the RF_Destroyed flag
    // checked below is set outside it.
    Obj->ConditionalDestroy();
    EXPECT_EQ(UTestTracked::DestroyCalls()[Obj], 1);
    EXPECT_TRUE(Obj->GetFlags() & RF_Destroyed);
    // Taken before the deletion, after which Obj serves as an address to compare and nothing more.
    const INT Slot = Obj->GetIndex();
    UObject::DeleteIndexedObject(Slot);
    EXPECT_FALSE(IsLive(Obj));
    EXPECT_EQ(UObject::GetIndexedObject(Slot), nullptr);
    // Deleting an object that was already destroyed must not run Destroy a second time.
    EXPECT_EQ(UTestTracked::DestroyCalls()[Obj], 1);
    UObject::DeleteIndexedObject(Slot); // an empty slot is left alone
}

// The exit purge runs in a child process, as it ends the object system.
TEST(ObjectExitPurge, DestroysEveryObjectAndKeepsNativesAllocated)
{
    // The child reports through its exit code, 0 when all conditions hold. The purge ignores the
    // root set, so Rooted is destroyed and freed, while Native is destroyed but stays allocated.
    // That is why the class path and the transient package's name can still be read afterwards.
    // _Exit leaves without running static destructors, which would otherwise meet an object system
    // already shut down.
    EXPECT_EXIT(
        {
            UTestTracked* Rooted = Make<UTestTracked>();
            Rooted->AddToRoot();
            UTestTracked* Native = Make<UTestTracked>(nullptr, nullptr, RF_Native);
            UObject::StaticExit();
            const bool Ok = UObject::GIsExitPurge && !IsLive(Rooted) &&
                            UTestTracked::DestroyCalls()[Rooted] == 1 && IsLive(Native) &&
                            UTestTracked::DestroyCalls()[Native] == 1 &&
                            (UTestTracked::StaticClass()->GetFlags() & RF_Destroyed) &&
                            Text(UTestTracked::StaticClass()->GetPathName()) == "CoreTest.TestTracked" &&
                            Text(GetTransientPackage()->GetName()) == "Transient";
            std::_Exit(Ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
} // namespace ObjectTestLocal
