// The operation byte of a game master's one-word update of the chat
// filter's word list.
#pragma once

#include "CoreTypes.h"

enum class EGMWordOp : BYTE
{
    Add = 1,
    Remove = 2,
};
