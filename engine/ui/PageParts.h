// The parts of the GUI package's pages that a refresh names (UpDateUI's
// second argument): which of a page's views the package draws again. The
// numbers are the package's; the names say what the sender changed. One
// namespace per page; 0, the whole page, stays a plain 0.
#pragma once

#include "CoreTypes.h"

// "ZKGUI.XQ_Item", the bag.
namespace ZkBagPage
{
constexpr INT Size = 1;         // the bag's size and weight
constexpr INT Items = 2;        // the bag's contents
constexpr INT Money = 3;        // the money and the item-shop values beside it
constexpr INT ItemCounts = 5;   // the item counts after an allowance changed
constexpr INT RequestTaken = 6; // the world click the window waited for came
constexpr INT Locks = 9;        // the locked slots
constexpr INT SlotBase = 999;   // + a 1-based bag slot: that slot's lock
} // namespace ZkBagPage

// The bag page's lock kinds (eventSetLockItem, eventRemoveLockItemByEID).
namespace ZkBagLockKind
{
constexpr BYTE PetTransfer = 6; // the items a pet transfer page holds
} // namespace ZkBagLockKind

// "ZKGUI.XQ_Bank", the warehouse.
namespace ZkBankPage
{
constexpr INT RentedPlaces = 2; // the rented places opened
} // namespace ZkBankPage

// "ZKGUI.ZK_MainMenu".
namespace ZkMainMenuPage
{
constexpr INT QuickBar = 8;            // the quick bar's item counts (as after a bag sort)
constexpr INT Level = 9;               // the own level
constexpr INT Equipment = 15;          // the equipment's marks (as after a repair)
constexpr INT StateText = 88;          // the state text
constexpr INT LearnedArts = 100;       // the learned martial arts
constexpr INT Membership = 203;        // the own sect, guild or alliance joined or left
constexpr INT LessonsIcons = 218;      // after the rookie guide's lesson icons opened
constexpr INT ChatRoomFirst = 250;     // + a room slot joined (the second follows)
constexpr INT ChatRoomLeftFirst = 252; // + a room slot left
constexpr INT Mail = 300;              // a new mail
constexpr INT PointsNotice = 306;      // points to spend (the own role's or a pet's)
constexpr INT Level20 = 307;           // level 20 reached
constexpr INT LookBonus = 309;         // the looks' bonus
constexpr INT FirstLimit = 310;        // the treasure shop's two limited goods
constexpr INT SecondLimit = 311;
constexpr INT Shop = 320;            // the item shop's flags and quest
constexpr INT ActivityButtons = 400; // the activity's buttons
constexpr INT StoredDrugs = 500;     // the stored drugs
constexpr INT Convening = 501;       // the guild's convening order's minutes went down
constexpr INT SummonedPet = 608;     // the summoned pet's bag slot
constexpr INT Mounted = 613;         // mounted or dismounted
constexpr INT Henshin = 615;         // the transformation's form
constexpr INT ActivityOn = 616;      // on world entry: the activity's flag set
constexpr INT ActivityOff = 617;     // on world entry: not set
} // namespace ZkMainMenuPage

// "ZKGUI.JQ_RoleAttr", the attributes.
namespace ZkRoleAttrPage
{
constexpr INT RequestTaken = 1; // the world click the window waited for came
constexpr INT Points = 2;       // the points to allocate
constexpr INT Attributes = 3;   // the attributes computed anew
constexpr INT Looks = 4;        // the looks (after worn items changed)
constexpr INT PageValue = 5;    // the page's value
constexpr INT PageTable = 7;    // the page's table and pairs
constexpr INT Opened = 1000;    // the page as on opening
constexpr INT Titles = 2000;    // the titles owned
} // namespace ZkRoleAttrPage

// "ZKGUI.JQ_Synthesize", the synthesis.
namespace ZkSynthesizePage
{
constexpr INT DeathMenu = 2; // the death menu opened over it
constexpr INT First = 98;    // the first synthesis page is open
constexpr INT Second = 99;   // the second
} // namespace ZkSynthesizePage

// "ZKGUI.ZK_Synthesize", the bag's items the synthesis offers.
namespace ZkSynthesizeBagPage
{
constexpr INT Items = 9;
} // namespace ZkSynthesizeBagPage

// "ZKGUI.XQ_SkillShop".
namespace ZkSkillShopPage
{
constexpr INT ArtDeleted = 1; // a martial art was deleted
constexpr INT Values = 3;     // the item-shop values and the cast level it shows
} // namespace ZkSkillShopPage

// "ZKGUI.VORN_QuestBook".
namespace ZkQuestBookPage
{
constexpr INT Quests = 1;  // a quest taken, changed or dropped
constexpr INT Details = 2; // a quest's step or its items
} // namespace ZkQuestBookPage

// "ZKGUI.XQ_ScenarioTree": the quest marks and event flags.
namespace ZkScenarioTreePage
{
constexpr INT Marks = 1;
} // namespace ZkScenarioTreePage

// "ZKGUI.ZK_TeamMemberStatus", the team window.
namespace ZkTeamWindowPage
{
constexpr INT Values = 2; // the members' values (HP, level, scene)
constexpr INT Online = 3; // their online marks
} // namespace ZkTeamWindowPage

// The six member status pages (ZkTeam::MemberStatusPage).
namespace ZkMemberStatusPage
{
constexpr INT Updated = 0; // the members' statuses changed
constexpr INT Rebuilt = 1; // the member list was made anew
} // namespace ZkMemberStatusPage

// "ZKGUI.ZK_NewSmallMap".
namespace ZkSmallMapPage
{
constexpr INT TeamSOS = 1;      // the team's call for help
constexpr INT Guild = 1;        // the guild's marks (its record, the convening orders)
constexpr INT Flags = 3;        // the flags and the social-link button
constexpr INT MissionHints = 4; // the NPCs' mission hints
constexpr INT Activity = 5;     // the activity's marks
} // namespace ZkSmallMapPage

// "ZKGUI.XQ_TargetStatusArrayGUI": another actor selected.
namespace ZkTargetStatusPage
{
constexpr INT Selection = 1;
} // namespace ZkTargetStatusPage

// "ZKGUI.JQ_ChannelMember_List" and "ZKGUI.VORN_ChannelSelect".
namespace ZkChannelPage
{
// The member list: a room slot's new chief is its slot; a room joined is
// its slot after this.
constexpr INT MemberListJoinedFirst = 2;
constexpr INT SelectRooms = 1; // the channel selection's rooms
} // namespace ZkChannelPage

// "ZKGUI.JQ_TransItem", the transfer page.
namespace ZkTransItemPage
{
constexpr INT Failed = 1;
constexpr INT ConvertFirst = 2;
constexpr INT ConvertSecond = 3;
constexpr INT Replaced = 6;
constexpr INT Durability = 7; // a bag slot's durability changed
} // namespace ZkTransItemPage

// "ZKGUI.JQ_Closet", the wardrobe.
namespace ZkClosetPage
{
constexpr INT Pieces = 2;
constexpr INT LockKinds = 5;
constexpr INT NumberBase = 100; // + the wardrobe number just added
} // namespace ZkClosetPage

// "ZKGUI.XQ_NPCShop".
namespace ZkNpcShopPage
{
constexpr INT ItemUsed = 103;
constexpr INT Repaired = 500;
} // namespace ZkNpcShopPage

// "ZKGUI.XQ_AddWDPoint" and its continuous variant.
namespace ZkAddPointPage
{
// The item shop's flag bit set or cleared.
constexpr INT ShopBitOn = 98;
constexpr INT ShopBitOff = 99;
constexpr INT NextSlotBase = 100;  // + the 0-based bag place enhanced next
constexpr INT ContinuousItems = 1; // "ZKGUI.XQ_AddWDPoint_Continuous": its items
} // namespace ZkAddPointPage

// "ZKGUI.JQ_Treasure": the item shop's flags.
namespace ZkTreasurePage
{
constexpr INT ShopFlags = 30;
} // namespace ZkTreasurePage

// "ZKGUI.ZK_StoreCard" and "ZKGUI.XQ_StoreCardSuccess": the card's value.
namespace ZkStoreCardPage
{
constexpr INT Value = 1;
} // namespace ZkStoreCardPage

// "ZKGUI.VORN_ItemLock": the locked items' list.
namespace ZkItemLockPage
{
constexpr INT List = 1;
} // namespace ZkItemLockPage

// "ZKGUI.XQ_Pet_Feed_Auto": the feeding values.
namespace ZkPetFeedAutoPage
{
constexpr INT Values = 2;
} // namespace ZkPetFeedAutoPage

// "ZKGUI.UI_ParagonLevels".
namespace ZkParagonPage
{
constexpr INT Points = 1; // the points to spend
constexpr INT Attributes = 2;
} // namespace ZkParagonPage

// "ZKGUI.XQ_ActionInfoUI": the page just opened at level 10.
namespace ZkActionInfoPage
{
constexpr INT Opened = 3;
} // namespace ZkActionInfoPage

// "ZKGUI.VORN_WugonBook" and "ZKGUI.VORN_PetWugonBook".
namespace ZkWugonBookPage
{
constexpr INT Changed = 1;  // the books changed
constexpr INT Upgraded = 2; // an art upgraded from the books
} // namespace ZkWugonBookPage

// "ZKGUI.XQ_Mission_Seller": a hunting order went out.
namespace ZkMissionSellerPage
{
constexpr INT Hunted = 255;
} // namespace ZkMissionSellerPage

// "ZKGUI.XQ_SystemAsk": a wrong answer, asked again.
namespace ZkSystemAskPage
{
constexpr INT Retry = 1;
} // namespace ZkSystemAskPage

// The inlay page: the inlay failed.
namespace ZkInlayPage
{
constexpr INT Failed = 1;
} // namespace ZkInlayPage

// The updates of the GUI package as a whole (ZKGUI_UpDate).
namespace ZkGuiUpdate
{
constexpr INT WornOut = 1; // a bag item's durability reached 0
// The two the world entry asks for after the bag.
constexpr INT WorldEntryA = 3;
constexpr INT WorldEntryB = 4;
} // namespace ZkGuiUpdate

// FZkGUIDataMgr::FContinuousWait::State from which a continuous use waits
// for its item.
namespace ZkContinuousUse
{
constexpr BYTE Waiting = 2;
} // namespace ZkContinuousUse
