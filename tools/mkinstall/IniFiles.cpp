// The ini files of System/ on a machine that has not run the game yet. Keys
// the client writes back with their defaults on its first start (such as
// [ZKGameSetting] "SpeechCullDist" of the main ini, or most user settings)
// are left out, so that a run shows them written.
#include "InstallWriters.h"
#include "SampleAccount.h"
#include "SampleActivity.h"
#include "SampleArts.h"
#include "SampleAutoPlay.h"
#include "SampleBag.h"
#include "SampleEvents.h"
#include "SampleShop.h"
#include "SampleTrade.h"

#include <cstdio>

namespace
{
// The GUI stand-in plays the login road with the sample account: the first
// server of the list, the account's role, then, once the role stands in its
// scene, two chat lines in one second (the second draws the flood guard's
// warning), two clicks on the ground and the request to leave, which it
// answers yes as it answers every box; with Steps only the step groups
// named, and with bCloseAtEnd the game closes once they are done.
std::string AutopilotSection(const std::string& Steps, bool bCloseAtEnd)
{
    return std::string("\n[ZKGUI.Autopilot]\n"
                       "Server=1\n"
                       "Account=") +
           SampleAccount::ID + "\nPassword=" + SampleAccount::Password +
           "\nRoleSlot=" + std::to_string(SampleAccount::RoleSlot) +
           // Inside the closed ring (cell 70,430), then across the field's wall
           // through its gap and round the teeth of the comb behind it (cell
           // 300,256): a route of more turns than one chunk to the server
           // holds. The start is cell 64,256 of scene 1201 (see
           // SceneFiles.cpp); a cell is 16 units.
           "\nClickSpots=1128,6888;4808,4104\n"
           "ClickDelay=1\n"
           "Say=Hello|Hello again\n"
           // The skill bar's arts: the one not learned, the attack art
           // with nothing selected, the self art.
           "Arts=" +
           std::to_string(ZkSampleArts::Unlearned) + "," + std::to_string(ZkSampleArts::Attack) + "," +
           std::to_string(ZkSampleArts::Self) +
           // The bag slots "items" uses: the medicine twice, the item above
           // the role's level.
           "\nUseSlots=" + ZkSampleBag::UseSlots() +
           // The bag slot "equip" puts on: the sword.
           "\nEquipSlots=" + ZkSampleBag::EquipSlots() +
           // The activity "activity" attends once the server announces it.
           "\nAttend=" + std::to_string(ZkSampleActivity::ActivityID) + "\nAnswer=Yes\n" +
           // The money "trade" offers and the shop entries it buys.
           ZkSampleTrade::AutopilotKeys() +
           // The trade lock code "shop" types.
           ZkSampleShop::AutopilotKeys() + ZkSampleEvents::AutopilotKeys() +
           // The seconds of automatic play "autoplay" looks on.
           ZkSampleAutoPlay::AutopilotKeys() + (Steps.empty() ? std::string() : "Steps=" + Steps + "\n") +
           (bCloseAtEnd ? "CloseAtEnd=1\n" : "");
}
} // namespace

void WriteMainIni(const fs::path& System, const FInstallOptions& Options)
{
    char PlaySeconds[32];
    std::snprintf(PlaySeconds, sizeof(PlaySeconds), "%g", Options.PlaySeconds);
    // No [URL] section: the game's URL defaults write the current opening
    // set and its newest opening, whose map becomes the default local map.
    WriteWholeFile(System / "main.ini", std::string("[FirstRun]\n"
                                                    "FirstRun=0\n"
                                                    "\n"
                                                    "[ZKGUI]\n"
                                                    "PlaySeconds=") +
                                            PlaySeconds + "\n" +
                                            AutopilotSection(Options.Steps, Options.bCloseAtEnd));
}

void WriteUserIni(const fs::path& System)
{
    WriteWholeFile(System / "User.ini", "[DefaultPlayer]\n"
                                        "Name=Player\n"
                                        "\n"
                                        "[CosoleMode]\n"
                                        "PawnMountID=0\n");
}

// A player's choices on the settings page (every other player shown); the
// rest take their defaults.
void WriteUserSettingIni(const fs::path& System)
{
    WriteWholeFile(System / "UserSetting.ini", "[ZKGameSetting]\n"
                                               "LightBloom=1\n"
                                               "Ribbon=1\n"
                                               "SceneDetail=2\n"
                                               "DetailRange=2\n"
                                               "ViewRange=2\n"
                                               "ShowPlayer=2\n"
                                               "ShowPlayerName=1\n"
                                               "ShowNPCName=1\n"
                                               "ShowPetName=1\n"
                                               "ShowBloodNum=1\n"
                                               "CameraDist=0.5\n"
                                               "CameraSpeed=0.5\n");
}
