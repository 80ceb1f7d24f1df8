// A run-time package for the tests of loading classes by name: its classes
// register while the library loads, as a real package's do.
#include "Core.h"

// A class the tests load by name and construct; its event "Answer" writes 42
// into an INT parameter block.
class UTestThing : public UObject
{
    DECLARE_CLASS(UTestThing, UObject, TestPackage)
};
IMPLEMENT_CLASS(UTestThing)

// A subclass whose handler of "Answer" is the inherited one.
class UTestThingChild : public UTestThing
{
    DECLARE_CLASS(UTestThingChild, UTestThing, TestPackage)
};
IMPLEMENT_CLASS(UTestThingChild)

// A class of another branch, for the wrong-base case.
class UNotAThing : public UObject
{
    DECLARE_CLASS(UNotAThing, UObject, TestPackage)
};
IMPLEMENT_CLASS(UNotAThing)

namespace
{
void Answer(UObject* /*Self*/, void* Parms)
{
    *static_cast<INT*>(Parms) = 42;
}

const bool EventsAdded = (UTestThing::StaticClass()->AddEvent(FName(TEXT("Answer")), &Answer), true);
} // namespace
