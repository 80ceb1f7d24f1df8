// The neighbours' services that the scene manager can already reach.
#include "world/SceneMgrServices.h"

#include "Font.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"

namespace
{
// The edition the event and map data mark their records with.
constexpr BYTE DataEdition = 5;

// The GUI's text font: its metrics measure the names of the world map.
UFont* GUIFont()
{
    const TCHAR Name[] = TEXT("ZkSceneFont");
    if (UObject* Found = StaticFindObject(UFont::StaticClass(), GetTransientPackage(), Name))
        return static_cast<UFont*>(Found);
    UFont* Font =
        static_cast<UFont*>(StaticConstructObject(UFont::StaticClass(), GetTransientPackage(), FName(Name)));
    Font->AddToRoot();
    return Font;
}
} // namespace

bool ZkSceneRegionApplies(WORD Region)
{
    if (!ZkGame::Root() || ZkGame::VornVersion() != DataEdition)
        return false;
    return Region == 0 || (Region & ZkGame::RegionValue() & 0xFF) != 0;
}

INT ZkSceneTextWidth(const TCHAR* Text)
{
    INT Width = 0, Height = 0;
    if (Text && *Text)
        GUIFont()->StringSize(Text, Width, Height);
    return Width;
}

FString ZkSceneEventText(WORD TextID)
{
    if (!ZkGame::Events())
        return FString();
    return ZkGame::Events()->EventStr->GetEventString(TextID);
}
