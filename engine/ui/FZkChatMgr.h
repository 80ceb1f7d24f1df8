// The chat manager: the chat lines and stored messages the GUI package
// shows, the two custom channels the player may join with their members,
// the server's list of public channels, the words game masters push, the
// mails the client writes itself, and the emotions with their texts. State
// marked "GUI" is only made and cleared here; the script GUI package reads
// and writes it.
#pragma once

#include "Core.h"

#include <cstddef>

#include "data/MailRecord.h"
#include "ui/InfoCard.h"
#include "ui/RoleCard.h"
#include "ui/UiTables.h"

#pragma pack(push, 1)
// A custom chat room as the server's reply fills it; handed to the GUI
// package as it is.
struct sTChatListType
{
    enum
    {
        MEMBERS = 50,
        NAME_BYTES = 15,    // at most 14 and a zero
        PASSWORD_BYTES = 5, // at most 4 and a zero
    };
    WORD RoomID;    // 0: no room in this slot
    BYTE ChiefSlot; // member slot 1..50 of the chief
    DWORD ChiefID;
    BYTE Extra;
    char Name[NAME_BYTES];
    char Password[PASSWORD_BYTES];
    DWORD Members[MEMBERS]; // 0: a free slot
    char MemberNames[MEMBERS][NAME_BYTES];
};
// An entry of the server's list of public channels.
struct FZkPublicChannel
{
    WORD RoomID;
    BYTE Bytes[2];
    BYTE NameLength;
    char Name[15];
};
#pragma pack(pop)
static_assert(sizeof(sTChatListType) == 978);
static_assert(sizeof(FZkPublicChannel) == 20);

// A chat line of the GUI package; this manager clears it and reads only its
// channel type.
struct FZkChatLine
{
    FString Texts[3];
    DWORD Value = 0;
    BYTE Bytes40[40]{};
    BYTE Bytes12[12]{};
    BYTE Bytes60[60]{};
    BYTE Pair[2]{};
    BYTE Bytes8a[8]{};
    BYTE Bytes2a[2]{};
    BYTE Bytes8b[8]{};
    BYTE Bytes2b[2]{};
    BYTE Bytes3[3]{};
    BYTE ChannelType = 1;
    BYTE Last = 0;
};

// A temporary conversation slot (GUI).
struct FZkChatTemp
{
    FString Texts[2];
    BYTE A = 0;
    DWORD B = 0;
    BYTE C[2]{};
    BYTE D[2][10]{};
    BYTE E[2][3]{};
    DWORD F[3]{};
    BYTE G[3]{};
};

class ENGINE_API FZkChatMgr
{
public:
    enum
    {
        LINES = 200,
        QUEUE = 10,
        QUEUE_EMPTY = 255,
        TEMP_SLOTS = 25,
        ROOMS = 2,
        PUBLIC_CHANNELS = 300,
        STORE_CATEGORIES = 24,
        STORE_MESSAGES = 50,
        GM_WORDS = 100,
        GM_WORD_BYTES = 20,
        OWNED_POINTERS = 1000,
    };

    FZkChatMgr();
    ~FZkChatMgr();
    FZkChatMgr(const FZkChatMgr&) = delete;
    FZkChatMgr& operator=(const FZkChatMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);

    // --- Chat lines (FZkChatMgr.cpp).
    // Clears the lines and their bookkeeping (at every login).
    void ClearAllContent();
    void SetTempNull(INT Slot);
    // Refreshes the main menu for the lines queued during the map load.
    void CheckLoadMapMissMsg();
    // Points Text at "******" when one of its first Length bytes is ESC.
    static void FilterColorStrip(BYTE Length, char*& Text);
    // The sect rank 1..5 of a role; no role leads a sect here.
    INT CheckIsSectLeader(DWORD RoleID) const;
    // The store category of a channel type, -1 for none.
    static SWORD GetSaveIndex(BYTE ChannelType);
    // 1 once 20 messages or more are stored since the last clear.
    INT StoreChatMsg(BYTE ChannelType, FString& Message, BYTE Kind);
    void ClearStoreMsg(BYTE Category);
    void InitStoreMsg();

    // --- Custom channels (FZkChatMgrRooms.cpp).
    INT GetChatRoomIndexByID(WORD RoomID) const;
    sTChatListType* GetChatRoomInfoByID(WORD RoomID);
    FString GetRoomMemberNameByID(WORD RoomID, INT RoleID);
    INT GetRoomMemberIndexByID(WORD RoomID, INT RoleID);
    void EnterChatRoom(WORD RoomID, INT RoleID, const char* Name);
    void LeaveChatRoom(WORD RoomID, INT RoleID, INT NewChiefID);
    void InitChatRoom();
    // After the channel list came: joins or creates the next saved channel.
    void AutoMakeOrJoinRoom();
    void ClearTempFlag();
    INT GetSimpleChatRoomIndexByName(const char* Name) const;
    WORD GetSimpleChatRoomIDByName(const char* Name) const;
    INT GetSimpleChatRoomIndexByID(WORD RoomID) const;
    const char* GetSimpleChatRoomNameByID(WORD RoomID) const;

    // --- Game masters' words (FZkChatMgrGMWords.cpp).
    // The whole list: a 16-bit count, then per word a length byte and the
    // bytes; Length is the payload's size, beyond which nothing is read.
    void RcvGMFilterString(const char* Payload, INT Length);
    // One word added (1) or removed (2).
    void UpdateGMFilterString(const char* Payload, INT Length);

    // --- Mails the client writes (FZkChatMgrMail.cpp).
    void GotClientMail(const char* Sender, const char* Title, const char* Body);

    // --- Emotions (ChatEmotions.cpp).
    // The chat line of an emotion ActorID performed at TargetID (0: nobody).
    void ShowEmotionStr(BYTE Emotion, INT ByPosition, DWORD ActorID, DWORD TargetID);
    const _EMOTION_INFO* GetEmotion(BYTE EmotionID) const;

    // ------------------------------------------------------------------
    FZkChatLine Lines[LINES];
    BYTE CurrentLine = LINES - 1;
    BYTE LineCount = 0;
    BYTE QueuedCount = 0;
    BYTE Queue[QUEUE]{};
    // GUI: three rows of 60 bytes per line index, and three values.
    BYTE LineTables[3][LINES][60]{};
    WORD LineValues[3]{};
    // GUI texts.
    FString Texts20[20];
    FString Text1;
    FString Records100[100];
    FString Records50[50];
    FString Records220[220];
    FString Texts2[2];
    FString Texts5[5];
    FString Texts150[150];
    FZkChatTemp Temps[TEMP_SLOTS];
    BYTE GUIBytes[7]{};

    sTChatListType Rooms[ROOMS]{};
    WORD PublicCount = 0;
    FZkPublicChannel PublicChannels[PUBLIC_CHANNELS]{};
    // The channel AutoMakeOrJoinRoom asks the server to create.
    BYTE CreateFlag = 0;
    char CreateName[15]{};
    char CreatePassword[15]{};
    DWORD CreateValue = 0;
    // 0, 1 or 2: how many saved channels were tried.
    BYTE AutoJoinState = 0;
    // The invitation the yes/no box asks about.
    WORD InviteRoomID = 0;
    char InviteName[15]{};
    char InvitePassword[5]{};
    // The new password a leader typed, until the server confirms it.
    char PendingPassword[5]{};

    FString StoredMsgs[STORE_CATEGORIES][STORE_MESSAGES];
    SWORD StoreCount[STORE_CATEGORIES]{};
    DWORD StoreCounter[STORE_CATEGORIES]{};

    WORD GMWordCount = 0;
    FString GMWords[GM_WORDS];     // upper case
    FString GMWordsBare[GM_WORDS]; // and without separators

    // GUI: owned buffers, freed at destruction.
    BYTE OwnedFlag = 0;
    BYTE* OwnedPointer = nullptr;
    BYTE* OwnedPointers[OWNED_POINTERS]{};

    VORN_EmotionStrDataTable* m_EmotionTable{};

    MailStructType ClientMail{};
    // The mail the client prepares for the send-mail page to show (the
    // delivery's error report): its text (Big5, zero-terminated), a flag (1
    // while prepared) and its kind (5 the delivery's report).
    enum
    {
        PREPARED_MAIL_BYTES = 400,
    };
    char PreparedMailText[PREPARED_MAIL_BYTES]{};
    BYTE PreparedMailFlag = 0;
    WORD MailWord = 0;
    BYTE PreparedMailKind = 0;
    BYTE MailByte = 0;

    // The card of the role the player looks at; the fate proposals fill it.
    FZkRoleCard ShownCard{};
    // The information card of another player, for "ZKGUI.JQ_CardInfo".
    FZkInfoCard InfoCard{};

private:
    void ShowLine(const FString& Text, BYTE Channel = 0) const;
    void ResetQueue();
};
