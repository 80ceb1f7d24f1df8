// "XQ_QA_C.dat": the question game's list, one 236-byte record a question
// of eight text fields, each stored byte-order reversed in the file.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
struct FXQ_QAWords
{
    char Number[5];
    char Question[69];
    char Answer[4][35];
    char Extra[2][11];
};
#pragma pack(pop)
static_assert(sizeof(FXQ_QAWords) == 236);
