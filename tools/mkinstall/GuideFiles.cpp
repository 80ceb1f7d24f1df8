// Data/: the new-player guide's tables: the two sample lessons, a main-menu
// hint and a picture group (the pages read their texts).
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleGuide.h"

#include "society/guide/GuideRecords.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// Copies at most N - 1 bytes and writes no terminator itself, so the field must be zeroed
// beforehand: a ten-byte text in a char[8] gives seven bytes and the zero already there.
template <size_t N> void Put(char (&Field)[N], const char* Text)
{
    std::memcpy(Field, Text, std::min(std::strlen(Text), N - 1));
}

std::vector<RookieGuideLessonDataType> Lessons()
{
    using namespace ZkSampleGuide;
    // The braces zero the whole record: the level and the mail texts, not set for this lesson,
    // stay zero.
    RookieGuideLessonDataType Shown{};
    Shown.ID = ShownLessonID;
    Shown.Mark = ShownMark;
    Shown.DisplayKind = 1;
    // Zeroing matters here too, as Put relies on it to end the three mail texts.
    RookieGuideLessonDataType Mail{};
    Mail.ID = MailLessonID;
    Mail.Mark = MailMark;
    Mail.MinLevel = MailLevel;
    Mail.DisplayKind = RookieGuideMailLesson;
    Put(Mail.MailSender, MailSender);
    Put(Mail.MailTitle, MailTitle);
    Put(Mail.MailBody, MailBody);
    return {Shown, Mail};
}
} // namespace

void WriteGuideFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "RookieGuideLesson.dat", CountedFile(Lessons()));
    // A table of one record, zero except for its ID, as is the picture group below.
    MainMenuHintDataType Hint{};
    Hint.ID = 1;
    WriteWholeFile(Data / "MainMenuHint.dat", CountedFile(std::vector<MainMenuHintDataType>{Hint}));
    PictureGroupDataType Pictures{};
    Pictures.ID = 1;
    WriteWholeFile(Data / "PictureGroup.dat", CountedFile(std::vector<PictureGroupDataType>{Pictures}));
}
