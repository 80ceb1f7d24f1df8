// The UI data model's own files: the bonus needs, the missions, the gold-leaf
// costs, the new-player guide, the loading tips and the default window
// positions, read once at construction, and their look-ups; and the icon
// textures of the icon packages.
#include "ui/FZkGUIDataMgr.h"
#include "ui/UiDataFileReader.h"

#include "Engine.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "society/FXqSocietyMgr.h"

#include <cstdlib>
#include <cstring>

namespace
{
// The largest count a 16-bit header word can hold, so this limit never trims a file; only its real
// length does.
constexpr INT AnyCount = 65535;

// The record with ID: tried at ID - 1, then at ID, then every record from
// the first; null for ID 0.
template <class R> const R* FindByID(const TArray<R>& Records, WORD ID)
{
    if (ID == 0 || Records.Num() == 0)
        return nullptr;
    // With IDs running from 1 without gaps, ID 5 sits at index 4; with a record 0 in front, at
    // index 5. The ID is compared each time, so a gap or another order only costs the scan below.
    for (INT Position : {INT(ID) - 1, INT(ID)})
        if (Position < Records.Num() && Records(Position).ID == ID)
            return &Records(Position);
    for (const R& Record : Records)
        if (Record.ID == ID)
            return &Record;
    return nullptr;
}

// A null FileName skips the read, so Out keeps what it held; a file that cannot be opened leaves
// Out empty, because Read empties it first. Both are reported, the null name as an empty one.
template <class R> void LoadGuideFile(const char* FileName, TArray<R>& Out)
{
    WORD Header[2];
    if (!FileName || !UiDataFile::Read(FileName, Out, AnyCount, Header))
        UiDataFile::ReportMissing(TEXT("Can not open %s file!"), TEXT("Open %s error!"),
                                  FileName ? FileName : "");
}

// The size of the screen the GUI draws on: the client's first viewport.
bool ScreenSize(INT& Width, INT& Height)
{
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    if (!ZkUi::Present() || !Client || Client->Viewports.Num() == 0)
        return false;
    Width = Client->Viewports(0)->SizeX;
    Height = Client->Viewports(0)->SizeY;
    return true;
}
} // namespace

void FZkGUIDataMgr::ReadBonus()
{
    guard(FZkGUIDataMgr::ReadBonus);
    // Reset before the open, so a missing or too short file leaves no bonus needs to find.
    BonusHeader = BonusNum = 0;
    BonusHeld = 0;
    FILE* File = UiDataFile::Open("Bonus.dat");
    if (!File)
    {
        UiDataFile::ReportMissing(TEXT(" Can not open Bonus file!"), TEXT("Open Bonus.dat error!"));
        return;
    }
    WORD Header[2] = {0, 0};
    if (std::fread(Header, sizeof(WORD), 2, File) == 2)
    {
        BonusHeader = Header[0];
        BonusNum = Header[1];
        // The records run to the end of the file, whatever the count says.
        const INT Left = UiDataFile::RecordsLeft<BonusNeedRecord>(File);
        // The read is cut to BONUS_RECORDS, the room in BonusNeeds; BonusHeld then gets the number
        // of whole records really read.
        const INT Wanted = Left < BONUS_RECORDS ? Left : BONUS_RECORDS;
        BonusHeld = static_cast<INT>(std::fread(BonusNeeds, sizeof(BonusNeedRecord), Wanted, File));
    }
    std::fclose(File);
    unguard;
}

WORD FZkGUIDataMgr::GetBonusNeed(WORD ItemID) const
{
    // The header's count and the records read can differ either way, so the smaller bounds the
    // search: a count of 10 with 7 records held looks at 7, a count of 5 at 5. A result of 0 means
    // no need is listed.
    const INT Considered = BonusNum < BonusHeld ? BonusNum : BonusHeld;
    for (INT i = 0; i < Considered; i++)
        if (BonusNeeds[i].ItemID == ItemID)
            return BonusNeeds[i].Need;
    return 0;
}

WORD FZkGUIDataMgr::GetBonusNeedByIndex(WORD Index) const
{
    return Index < BONUS_ITEMS ? GetBonusNeed(BonusItemList[Index]) : 0;
}

void FZkGUIDataMgr::ReadMissionPrize()
{
    guard(FZkGUIDataMgr::ReadMissionPrize);
    WORD Header[2];
    if (!UiDataFile::Read("Mission.DAT", MissionPrize, AnyCount, Header))
    {
        UiDataFile::ReportMissing(TEXT("Can not open Mission.DAT file!"), TEXT("Open Mission.DAT error!"));
        return;
    }
    // One mission whose range runs backwards spoils the whole list.
    for (const MissionPrizeRecord& Mission : MissionPrize)
        if (Mission.RangeHigh < Mission.RangeLow)
        {
            // With the list empty, every position is out of range for IsMissionGuildOrAlly, which
            // then answers false.
            MissionPrize.Empty();
            return;
        }
    unguard;
}

// True means the role fails a society rule of the mission, not that it is a member. False covers
// rules that are met, a mission without any, a bad position and an absent society manager.
bool FZkGUIDataMgr::IsMissionGuildOrAlly(INT Position) const
{
    guard(FZkGUIDataMgr::IsGuildOrAlly);
    FXqSocietyMgr* Society = ZkGame::Society();
    if (!Society || Position < 0 || Position >= MissionPrize.Num())
        return false;
    const MissionPrizeRecord& Mission = MissionPrize(Position);
    const BYTE Kind = Mission.SocietyKind;
    // SOCIETY_Both runs this block and the ally block, and the first rule that fails decides. A
    // zero flag or level asks for nothing; with GuildLevel 3, a guild of level 2 gives true.
    if (Kind == MissionPrizeRecord::SOCIETY_Guild || Kind == MissionPrizeRecord::SOCIETY_Both)
    {
        const FXQ_RoleGuildDatum& Guild = Society->GetRoleGuildDatum();
        if (Guild.GuildID == 0)
            return true;
        if (Mission.GuildFlag != 0 && !IsSocietyStaticFlagSet(Guild.StaticFlag, Mission.GuildFlag))
            return true;
        if (Mission.GuildLevel != 0 && Guild.Level < Mission.GuildLevel)
            return true;
    }
    if (Kind == MissionPrizeRecord::SOCIETY_Ally || Kind == MissionPrizeRecord::SOCIETY_Both)
    {
        const FXQ_RoleAllyDatum& Ally = Society->GetRoleAllyDatum();
        if (Ally.AllyID == 0)
            return true;
        if (Mission.AllyFlag != 0 && !IsSocietyStaticFlagSet(Ally.StaticFlag, Mission.AllyFlag))
            return true;
        if (Mission.AllyLevel != 0 && Ally.Level < Mission.AllyLevel)
            return true;
    }
    return false;
    unguard;
}

void FZkGUIDataMgr::ReadCostGLeafData()
{
    guard(FZkGUIDataMgr::ReadCostGLeafData);
    std::memset(CostGleafData, 0, sizeof(CostGleafData));
    CostGleafCount = 0;
    TArray<sCostGleafData> Read;
    WORD Header[2];
    // GLEAF_RECORDS as the limit keeps the copy below within CostGleafData; a longer file loses
    // its tail.
    if (!UiDataFile::Read("RQGleaf.dat", Read, GLEAF_RECORDS, Header))
    {
        UiDataFile::ReportMissing(TEXT(" Can not open RQGleaf file!"), TEXT("Open RQGleaf.dat error!"));
        return;
    }
    CostGleafCount = static_cast<WORD>(Read.Num());
    if (Read.Num() > 0)
        std::memcpy(CostGleafData, Read.GetData(), Read.Num() * sizeof(sCostGleafData));
    unguard;
}

const sCostGleafData* FZkGUIDataMgr::GetCostGleafDataByFuncID(WORD Function) const
{
    // The result points into CostGleafData, which ReadCostGLeafData clears and refills. Null means
    // no cost is recorded, and MoneyQuestion then asks nothing.
    for (INT i = 0; i < CostGleafCount && i < GLEAF_RECORDS; i++)
        if (CostGleafData[i].FuncID == Function)
            return &CostGleafData[i];
    return nullptr;
}

const sCostGleafData* FZkGUIDataMgr::GetCostGleafDataByFuncID(eGLeafFunc Function) const
{
    return GetCostGleafDataByFuncID(static_cast<WORD>(Function));
}

void FZkGUIDataMgr::LoadRookieGuideTitleData(const char* FileName)
{
    guard(FZkGUIDataMgr::LoadRookieGuideTitleData);
    LoadGuideFile(FileName, RookieGuideTitles);
    unguard;
}

void FZkGUIDataMgr::LoadRookieGuideContentData(const char* FileName)
{
    guard(FZkGUIDataMgr::LoadRookieGuideContentData);
    LoadGuideFile(FileName, RookieGuideContents);
    unguard;
}

void FZkGUIDataMgr::LoadRandomTipsData(const char* FileName)
{
    guard(FZkGUIDataMgr::LoadRandomTipsData);
    LoadGuideFile(FileName, RandomTips);
    unguard;
}

// The look-ups by ID hand out pointers into these arrays, which must not be used after this. Until
// the files are loaded again those look-ups give null and RandomGetRandomTips an empty string.
void FZkGUIDataMgr::FreeRookieGuideAndTips()
{
    RookieGuideTitles.Empty();
    RookieGuideContents.Empty();
    RandomTips.Empty();
}

void FZkGUIDataMgr::FreeUIPosAndMissionPrize()
{
    DefUIPos.Empty();
    MissionPrize.Empty();
}

const RookieGuideTitleDataType* FZkGUIDataMgr::GetRookieGuideTitleData(WORD ID) const
{
    return FindByID(RookieGuideTitles, ID);
}

const RookieGuideContentDataType* FZkGUIDataMgr::GetRookieGuideContentData(WORD ID) const
{
    return FindByID(RookieGuideContents, ID);
}

const RandomTipsDataType* FZkGUIDataMgr::GetRandomTipsData(WORD ID) const
{
    return FindByID(RandomTips, ID);
}

FString FZkGUIDataMgr::RandomGetRandomTips() const
{
    guard(FZkGUIDataMgr::RandomGetRandomTips);
    if (RandomTips.Num() == 0 || !ZkUi::Present())
        return FString();
    INT Position = std::rand() % RandomTips.Num();
    if (Position < 0 || Position >= RandomTips.Num())
        Position = 0;
    // The tip's field need not hold a terminator: decode a terminated copy.
    ANSICHAR Text[sizeof(RandomTipsDataType::Text) + 1] = {};
    // Text has 201 zeroed bytes and the copy fills the first 200, so the last one stays a
    // terminator.
    std::memcpy(Text, RandomTips(Position).Text, sizeof(RandomTipsDataType::Text));
    return ZkUi::DecodeColorCode(Text);
    unguard;
}

void FZkGUIDataMgr::LoadDefUIPos()
{
    guard(FZkGUIDataMgr::LoadDefUIPos);
    WORD Header[2];
    if (!UiDataFile::Read("UIPos.dat", DefUIPos, AnyCount, Header))
        UiDataFile::ReportMissing(TEXT("Can not open UIPos.dat file!"), TEXT("Open UIPos.dat error!"));
    unguard;
}

INT FZkGUIDataMgr::ScreenClassOf(INT Width, INT Height)
{
    // Both sides must fit, and the classes are tried from the smallest: 1024 x 600 is too wide for
    // class 1 and gives 2, 1366 x 768 is too wide for class 3 and gives 4.
    if (Width <= 800 && Height <= 600)
        return 1;
    if (Width <= 1024 && Height <= 768)
        return 2;
    if (Width <= 1280 && Height <= 1024)
        return 3;
    return 4;
}

INT FZkGUIDataMgr::GetDefaultUIPos(BYTE WindowID, FLOAT& X, FLOAT& Y, INT& ScreenClass) const
{
    guard(FZkGUIDataMgr::GetDefaultUIPos);
    const UIPosRecord* Record = nullptr;
    if (WindowID != 0 && DefUIPos.Num() > 0)
    {
        for (INT Position : {INT(WindowID) - 1, INT(WindowID)})
            if (!Record && Position < DefUIPos.Num() && DefUIPos(Position).WindowID == WindowID)
                Record = &DefUIPos(Position);
        for (INT i = 0; !Record && i < DefUIPos.Num(); i++)
            if (DefUIPos(i).WindowID == WindowID)
                Record = &DefUIPos(i);
    }
    // Without a record X, Y and ScreenClass stay as the caller passed them; they are filled only
    // when 1 is returned.
    if (!Record)
        return 0;
    INT Width = 0, Height = 0;
    // When there is no viewport the size stays 0 x 0, which gives class 1. ScreenClassOf returns 1
    // to 4, so one less is a valid index into Pos.
    ScreenSize(Width, Height);
    ScreenClass = ScreenClassOf(Width, Height);
    X = static_cast<FLOAT>(Record->Pos[ScreenClass - 1].X);
    Y = static_cast<FLOAT>(Record->Pos[ScreenClass - 1].Y);
    return 1;
    unguard;
}

UTexture* FZkGUIDataMgr::LoadWSIconPic(BYTE Package, FString Name)
{
    guard(FZkGUIDataMgr::LoadWSIconPic);
    FString Path, File;
    // Packages 1 to 30 put a P before the name: package 5 with name 12 loads UI05_RQ.P12 from
    // UI05_RQ.utx. Packages 31 to 99 count from 1 again without the P: 31 loads PI01.12 from
    // PI01.utx. Other numbers get one fixed texture, whatever Name is.
    if (Package >= 1 && Package <= 30)
    {
        Path = FString::Printf(TEXT("UI%02d_RQ.P%s"), Package, *Name);
        File = FString::Printf(TEXT("UI%02d_RQ.utx"), Package);
    }
    else if (Package >= 31 && Package <= 99)
    {
        Path = FString::Printf(TEXT("PI%02d.%s"), Package - 30, *Name);
        File = FString::Printf(TEXT("PI%02d.utx"), Package - 30);
    }
    else
    {
        Path = TEXT("PI01.65535");
        File = TEXT("PI01.utx");
    }
    return LoadObject<UTexture>(nullptr, *Path, *File, LOAD_NoWarn);
    unguard;
}
