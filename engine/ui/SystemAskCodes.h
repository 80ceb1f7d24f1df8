// The answers the GUI data model's system pages receive: the picture quiz's
// result and the martial-art deletion's lock code and result.
#pragma once

#include "CoreTypes.h"

namespace ZkSystemAskCode
{
// The picture quiz: answered right, or wrong (with the tries left).
constexpr BYTE QuizRight = 0;
constexpr BYTE QuizWrong = 1;

// The deletion's lock code: right or wrong, and the confirmation that sends
// the deletion.
constexpr BYTE LockCodeRight = 0;
constexpr BYTE LockCodeWrong = 1;
constexpr BYTE DeletionConfirmed = 1;

// The deletion: done, or failed.
constexpr BYTE ArtDeleted = 0;
constexpr BYTE ArtNotDeleted = 1;
} // namespace ZkSystemAskCode
