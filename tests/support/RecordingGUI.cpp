/*
 * Turns each page event and controller call the game makes into text entries and kept values that
 * a test can read afterwards. The event handlers are plain functions, registered by name on the
 * class during static initialisation. Each casts the untyped parameter block to its event's
 * record, writes to the controller's public fields and puts any answer in the record's
 * ReturnValue. Some answers come from fields a test fills beforehand, others from what earlier
 * events left there. Forget returns one controller to its starting state for another run.
 */
#include "RecordingGUI.h"

#include "game/hooks/GUIEventRecords.h"
#include "ui/FZkChatMgr.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_CLASS(URecordingGUI)

std::string ZkTest::Big5(const FString& Text)
{
    // Two bytes for each character and one for the terminator, so three characters get seven
    // bytes. The buffer starts zeroed, and the strlen below cuts the unused tail, which would
    // otherwise stay in the string and make comparisons with literals fail.
    std::string Out(Text.Len() * 2 + 1, '\0');
    winToANSI(Out.data(), *Text, static_cast<INT>(Out.size()));
    Out.resize(std::strlen(Out.c_str()));
    return Out;
}

namespace
{
using ZkTest::Big5;

URecordingGUI* Self(UObject* Object)
{
    // An unchecked cast: it holds because the handlers are registered on URecordingGUI's own
    // class.
    return static_cast<URecordingGUI*>(Object);
}

void OnOpenMenu(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenu*>(Parms);
    Self(Object)->Log.push_back("open " + Big5(P->Menu) + " " + Big5(P->Param1) + " " + Big5(P->Param2));
    // No check for duplicates: a page opened twice is listed twice, and both places count in what
    // OnFindZKUI answers for later pages.
    Self(Object)->OpenPages.push_back(Big5(P->Menu));
    Self(Object)->OpenedFirst.push_back(P->Param1);
    P->ReturnValue = 1;
}

void OnCloseZKMenu(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenuRetBool*>(Parms);
    Self(Object)->Log.push_back("close " + Big5(P->Menu));
    auto& Pages = Self(Object)->OpenPages;
    // Takes out each copy of the name, so one close undoes repeated opens. Closing a page that is
    // not open changes no list but is still logged and answered with 1.
    Pages.erase(std::remove(Pages.begin(), Pages.end(), Big5(P->Menu)), Pages.end());
    P->ReturnValue = 1;
}

void OnFindZKUI(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenuRetInt*>(Parms);
    const auto& Pages = Self(Object)->OpenPages;
    const auto It = std::find(Pages.begin(), Pages.end(), Big5(P->Menu));
    // With pages A and B open, B answers 1 and an unlisted page -1. Under bEveryPageOpen the
    // unlisted page answers 0, while a listed one keeps its real place.
    P->ReturnValue = It != Pages.end()              ? static_cast<INT>(It - Pages.begin())
                     : Self(Object)->bEveryPageOpen ? 0
                                                    : -1;
}

void OnSetModal(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventModal*>(Parms);
    Self(Object)->Log.push_back("modal " + Big5(P->Menu) + " " + Big5(P->Param));
    P->ReturnValue = 1;
}

void OnCloseAll(UObject* Object, void*)
{
    Self(Object)->Log.push_back("closeall");
    Self(Object)->OpenPages.clear();
}

// The travel's closing of the old map's pages is left unrecorded: the
// tests open no page that belongs to a map.
void Ignore(UObject*, void*) {}

void OnSetVisible(UObject* Object, void* Parms)
{
    Self(Object)->Log.push_back("visible " + std::to_string(static_cast<FGUIEventBool*>(Parms)->Value));
}

void OnVisibleAll(UObject* Object, void* Parms)
{
    Self(Object)->Log.push_back("visibleall " + std::to_string(static_cast<FGUIEventBool*>(Parms)->Value));
}

// A colour code as "<R,G,B>", so that the texts built with it can be read.
void OnMakeColorCode(UObject*, void* Parms)
{
    auto* P = static_cast<FGUIEventMakeColor*>(Parms);
    P->ReturnValue = FString::Printf(TEXT("<%d,%d,%d>"), P->Color.R, P->Color.G, P->Color.B);
}

void OnSwitchOpenMenu(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventMenu*>(Parms);
    // Logged only: OpenPages stays as it was, so a switched page is not found open by OnFindZKUI.
    Self(Object)->Log.push_back("switch " + Big5(P->Menu));
    P->ReturnValue = 1;
}

// The bag page's marks of a slot.
void OnSetLockItem(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventTwoBytes*>(Parms);
    Self(Object)->Log.push_back("lock " + std::to_string(P->First) + " " + std::to_string(P->Second));
    // A second lock of the same slot replaces its kind; OnGetLockEID reads this map back.
    Self(Object)->LockKinds[P->First] = P->Second;
}

void OnRemoveLockItem(UObject* Object, void* Parms)
{
    const BYTE Slot = static_cast<FGUIEventByte*>(Parms)->Value;
    Self(Object)->Log.push_back("unlock " + std::to_string(Slot));
    Self(Object)->LockKinds.erase(Slot);
}

// The release of a lock kind's slots (the safe trade's end releases kind 1).
void OnRemoveLockItemByEID(UObject* Object, void* Parms)
{
    Self(Object)->Log.push_back("unlockeid " + std::to_string(static_cast<FGUIEventByte*>(Parms)->Value));
}

// The world entry's fresh start of the marks (not logged in Log).
void OnClearLockItem(UObject* Object, void*)
{
    Self(Object)->LockKinds.clear();
    Self(Object)->Resets.push_back("ClearLockItem");
}

// One body serves several events, with the event's name as template argument. A string literal
// cannot be such an argument, which is why the names below are named arrays.
template <const char* Name> void OnReset(UObject* Object, void*)
{
    Self(Object)->Resets.push_back(Name);
}
constexpr char ClearPersistentStack[] = "ClearPersistentStack";
constexpr char ClearAllIndex[] = "ClearAllIndex";
constexpr char ClearTrack[] = "ClearTrack";

void OnGetSellIndex(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventByteRetByte*>(Parms);
    P->ReturnValue = Self(Object)->SellSlots.count(P->Slot) ? 1 : 0;
}

void OnGetLockEID(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventByteRetByte*>(Parms);
    const auto It = Self(Object)->LockKinds.find(P->Slot);
    // Looked up with find and not with operator[], so that asking about a slot adds no mark. An
    // unmarked slot answers 0, the same as one marked with kind 0.
    P->ReturnValue = It == Self(Object)->LockKinds.end() ? 0 : static_cast<BYTE>(It->second);
}

void OnGetbSetRedIndex(UObject* Object, void* Parms)
{
    static_cast<FGUIEventRetDword*>(Parms)->ReturnValue = Self(Object)->bRedIndex ? 1 : 0;
}

// The society's hints: "queue <text> <second text>".
void OnSetMessageBoxQueue(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventTwoStrings*>(Parms);
    Self(Object)->Log.push_back("queue " + Big5(P->First) + " " + Big5(P->Second));
}

void OnSetPagBounds(UObject* Object, void* Parms)
{
    auto* P = static_cast<FGUIEventPagBounds*>(Parms);
    // Room enough: %g gives at most 13 characters, so four numbers with their spaces, the flag's
    // ten digits and its space, and the terminator need 68 bytes.
    char Line[96];
    snprintf(Line, sizeof(Line), " %g %g %g %g %u", P->X, P->Y, P->W, P->H, P->bFlag);
    Self(Object)->Log.push_back("bounds " + Big5(P->Page) + Line);
}

// The lambda runs once, when this constant is initialised; the constant exists only to make that
// happen. A new handler has no effect until it is added here under the exact event name.
const bool Registered = []
{
    UClass* C = URecordingGUI::StaticClass();
    C->AddEvent(FName(TEXT("OpenMenu")), &OnOpenMenu);
    C->AddEvent(FName(TEXT("CloseZKMenu")), &OnCloseZKMenu);
    C->AddEvent(FName(TEXT("FindZKUI")), &OnFindZKUI);
    C->AddEvent(FName(TEXT("CloseAll")), &OnCloseAll);
    C->AddEvent(FName(TEXT("SetModal")), &OnSetModal);
    C->AddEvent(FName(TEXT("SetPagBounds")), &OnSetPagBounds);
    C->AddEvent(FName(TEXT("SetVisible")), &OnSetVisible);
    C->AddEvent(FName(TEXT("VisibleAll")), &OnVisibleAll);
    C->AddEvent(FName(TEXT("LoadMapCloseUI")), &Ignore);
    C->AddEvent(FName(TEXT("MakeColorCode")), &OnMakeColorCode);
    C->AddEvent(FName(TEXT("SwitchOpenMenu")), &OnSwitchOpenMenu);
    C->AddEvent(FName(TEXT("SetLockItem")), &OnSetLockItem);
    C->AddEvent(FName(TEXT("RemoveLockItem")), &OnRemoveLockItem);
    C->AddEvent(FName(TEXT("RemoveLockItemByEID")), &OnRemoveLockItemByEID);
    C->AddEvent(FName(TEXT("ClearLockItem")), &OnClearLockItem);
    C->AddEvent(FName(TEXT("ClearPersistentStack")), &OnReset<ClearPersistentStack>);
    C->AddEvent(FName(TEXT("ClearAllIndex")), &OnReset<ClearAllIndex>);
    C->AddEvent(FName(TEXT("ClearTrack")), &OnReset<ClearTrack>);
    C->AddEvent(FName(TEXT("GetSellIndex")), &OnGetSellIndex);
    C->AddEvent(FName(TEXT("GetLockEID")), &OnGetLockEID);
    C->AddEvent(FName(TEXT("GetbSetRedIndex")), &OnGetbSetRedIndex);
    C->AddEvent(FName(TEXT("SetMessageBoxQueue")), &OnSetMessageBoxQueue);
    return true;
}();
} // namespace

void URecordingGUI::AddHUDMsg(FColor Color, FLOAT Seconds, FString Text)
{
    // Colour and text are pushed together with the "hud" entry, so the same index in HudColours
    // and HudTexts belongs to the same message.
    HudColours.push_back(Color);
    HudTexts.push_back(Text);
    // The seconds lose their fraction: 2.5 is logged as 2.
    Log.push_back("hud " + Big5(Text) + " " + std::to_string(static_cast<int>(Seconds)));
}

void URecordingGUI::AddHUDMsg_CheckLatestMsg(FColor, FLOAT Seconds, FString Text)
{
    // Colour and raw text are not kept here, since an extra element would shift HudColours and
    // HudTexts against the "hud" entries.
    Log.push_back("latest " + Big5(Text) + " " + std::to_string(static_cast<int>(Seconds)));
}

void URecordingGUI::UpDateUI(FString Page, INT Value)
{
    Log.push_back("update " + Big5(Page) + " " + std::to_string(Value));
}

bool URecordingGUI::MsgRcv(const FChatWindowLine& Line0)
{
    const TCHAR* Text = Line0.Text;
    const BYTE Kind = Line0.Kind, LinkCount = Line0.LinkCount;
    const DWORD SpeakerID = Line0.SpeakerID;
    const TCHAR* Speaker = Line0.Speaker;
    const BYTE* Links = Line0.Links;
    const BYTE* LinkKinds = Line0.LinkKinds;
    std::string Line = std::to_string(Kind) + " " + Big5(FString(Text));
    // The speaker's ID decides the suffix, not the kind: kind 5, text "hi" and ID 7 give "5 hi by
    // 7", and ID 0 gives "5 hi".
    if (SpeakerID)
        Line += " by " + std::to_string(SpeakerID);
    Chat.push_back(Line);
    // Filled by position, so the order here must follow the fields of FChatCall. A null speaker
    // becomes an empty text.
    FChatCall Call{Kind,
                   SpeakerID,
                   Speaker ? Big5(FString(Speaker)) : std::string(),
                   Big5(FString(Text)),
                   Line0.ExtCount,
                   LinkCount,
                   {},
                   {},
                   Line0.bShowSpeaker,
                   Line0.Colour};
    // Each link takes 20 bytes, so two links copy 40. The explicit length keeps zero bytes inside
    // the links, and a null pointer leaves the text empty whatever LinkCount says.
    if (Links)
        Call.Links.assign(reinterpret_cast<const char*>(Links), LinkCount * 20u);
    if (LinkKinds)
        Call.LinkKinds.assign(reinterpret_cast<const char*>(LinkKinds), LinkCount);
    ChatCalls.push_back(Call);
    return true;
}

// Also resets the answers a test has set, such as SellSlots and RoleSavePath, so they must be set
// again afterwards. A field added to the class needs its line here, or its value leaks into the
// next run.
void URecordingGUI::Forget()
{
    Log.clear();
    OpenPages.clear();
    bEveryPageOpen = false;
    OpenedFirst.clear();
    HudColours.clear();
    HudTexts.clear();
    Chat.clear();
    ChatCalls.clear();
    LockKinds.clear();
    SellSlots.clear();
    bRedIndex = false;
    Resets.clear();
    RoleSavePath = FString();
    Mails.clear();
}

std::vector<std::string> URecordingGUI::Of(const std::string& Prefix) const
{
    std::vector<std::string> Found;
    for (const std::string& Entry : Log)
        if (Entry.rfind(Prefix, 0) == 0)
            Found.push_back(Entry);
    return Found;
}

bool URecordingGUI::Saw(const std::string& Entry) const
{
    // Compares the whole entry, parameters included; use Of for a partial match.
    return std::find(Log.begin(), Log.end(), Entry) != Log.end();
}

namespace
{
// A UTF-16 field of a mail record as Big5, up to its first zero.
std::string MailText(const void* Field, INT Chars)
{
    // One character longer than the body and zeroed, so a field filled to its last character,
    // without a terminator, still ends.
    TCHAR Buffer[MailStructType::BODY_CHARS + 1]{};
    std::memcpy(Buffer, Field, std::min<INT>(Chars, MailStructType::BODY_CHARS) * sizeof(TCHAR));
    return Big5(FString(Buffer));
}

URecordingGUI::FMail Recorded(const char* Call, const MailStructType& M)
{
    // Filled by position in the order of FMail's fields. The texts are copies, so the entry does
    // not change if the caller reuses its record.
    return {Call,
            M.RoleID,
            M.Year,
            MailText(M.Sender, MailStructType::SENDER_CHARS),
            MailText(M.Title, MailStructType::TITLE_CHARS),
            MailText(M.Body, MailStructType::BODY_CHARS),
            M.BodyBytes};
}
} // namespace

INT URecordingGUI::MailToFile(MailStructType* Mail)
{
    Mails.push_back(Recorded("MailToFile", *Mail));
    return 1;
}

INT URecordingGUI::MailToFileA(MailStructType* Mail)
{
    Mails.push_back(Recorded("MailToFileA", *Mail));
    return 1;
}
