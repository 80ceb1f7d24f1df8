// The sample installation's new-player lessons: one shown in the world at
// once (it opens by itself), and a mail lesson that a level up to the
// sample role's next level brings (texts Big5 at run time). The server's
// lesson marks name neither.
#pragma once

#include <cstdint>

namespace ZkSampleGuide
{
constexpr std::uint16_t ShownLessonID = 1;
constexpr std::uint8_t ShownMark = 1;
constexpr std::uint16_t MailLessonID = 2;
constexpr std::uint8_t MailMark = 2;
// The sample role starts at level 10.
constexpr std::uint8_t MailLevel = 11;
constexpr const char* MailSender = "新手導師";
constexpr const char* MailTitle = "升級的禮物";
constexpr const char* MailBody = "恭喜你升到十一級，記得去學新的武學。";
} // namespace ZkSampleGuide
