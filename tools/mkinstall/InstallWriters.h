// The writers of the sample installation, one for each kind of file. Each
// takes the folder it writes into (the installation's System or Data
// folder) and throws std::filesystem::filesystem_error when a file cannot
// be written.
#pragma once

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Choices of the installation that the command line can change.
struct FInstallOptions
{
    // [ZKGUI] "PlaySeconds": how long a run of the installation lasts (0: until
    // the player quits).
    double PlaySeconds = 5.0;
    // [ZKGUI.Autopilot] "Steps": the step groups the autopilot plays after
    // world entry, e.g. "scene,walk" (empty: the key is left out, all play).
    std::string Steps;
    // [ZKGUI.Autopilot] "CloseAtEnd": the game closes once the autopilot's
    // road is done (what `make play` wants of a road without "leave").
    bool bCloseAtEnd = false;
    // The address of every server of "Server.ini": the local server's.
    std::string ServerAddress = "127.0.0.1";
};

// System/: the program and its libraries from the built System folder.
void CopyProgram(const fs::path& Built, const fs::path& System);
void CopyLibraries(const fs::path& Built, const fs::path& System);
// System/: the ini files of a machine that has not run the game yet.
void WriteMainIni(const fs::path& System, const FInstallOptions& Options);
void WriteUserIni(const fs::path& System);
void WriteUserSettingIni(const fs::path& System);
// System/: the engine's content catalogue.
void WriteContentCatalogue(const fs::path& System);
// Data/: the server list, the version files, the title tables, the
// forbidden words and names, and every data table of the managers.
void WriteServerIni(const fs::path& Data, const std::string& Address);
void WriteVersionInfo(const fs::path& Data);
void WriteOfficialSetting(const fs::path& Data);
void WriteTitleTables(const fs::path& Data);
void WriteDirtyWords(const fs::path& Data);
void WriteDirtyNames(const fs::path& Data);
void WriteDataTables(const fs::path& Data);
// The equipment tables with real rows: the sword's refinement values.
void WriteEquipFiles(const fs::path& Data);
// The equipment effects of the sample role's coat (after the tables).
void WriteRoleEffectFiles(const fs::path& Data);
// Data/: the item manager's files (after the tables: its item effects
// replace theirs).
void WriteItemFiles(const fs::path& Data);
// Data/: the paragon entries and the celestial stones (after the tables).
void WriteAttributeFiles(const fs::path& Data);
// Data/: the fight manager's arts, formulas, martial tree, ribbons and books
// (after the tables: they replace the generic ones).
void WriteCombatFiles(const fs::path& Data);
// The content catalogue's lines of the cast bar's textures.
std::string CastBarContent();
// Data/: the pet tables with the sample pet's records (after the tables).
void WritePetFiles(const fs::path& Data);
// Data/: the UI data model's own files (after the tables: its suit theme
// replaces theirs).
void WriteUiDataFiles(const fs::path& Data);
// Data/: the new-player guide's lessons, hints and picture groups.
void WriteGuideFiles(const fs::path& Data);
// Data/: the question game's list and the OX quiz's questions.
void WriteQuestionFile(const fs::path& Data);
void WriteOXClientFile(const fs::path& Data);
// Data/: the slot machine's top prizes (after the tables).
void WriteSlotFiles(const fs::path& Data);
// Data/: the achievements, their mark groups, titles and channels (after
// the tables).
void WriteAchieveFiles(const fs::path& Data);
// Data/: the auction house's category tree.
void WriteAuctionFiles(const fs::path& Data);
// Data/: the treasure shop's catalogue (after the tables).
void WriteTreasureFiles(const fs::path& Data);
// Data/ZKLightData/: the field zone's six day captures.
void WriteLightFiles(const fs::path& Data);
// The scenes: map packs, scene records and their levels.
void WriteScenes(const fs::path& Target);
// The music files of the scenes.
void WriteMusic(const fs::path& Target);
// <target>/zkserver.ini: the local server's scenario for this installation.
void WriteServerScenario(const fs::path& Target);
// Save/: the sample role's blacklist (one blocked role).
void WriteBlackList(const fs::path& Save);

// Writes a whole file (text files are written as they are given: Big5 bytes
// where they carry Chinese, "\n" line ends).
void WriteWholeFile(const fs::path& Path, const std::string& Bytes);
