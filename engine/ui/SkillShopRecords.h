// The records of the two skill-shop files and the client's scrambling of
// them. "npcteacher.dat" holds the martial-art teachers, "Trainer.dat" the
// pet trainers; both are stored with their ID and five groups of further
// fields masked by one fixed 16-bit XOR, which the same routine removes.
#pragma once

#include "Core.h"

#pragma pack(push, 1)
// A teacher: 42 words, the first the teacher ID (0 = empty place); the rest
// is the teaching window's.
struct TIlvo_LearnWugon
{
    WORD Words[42];
};
// A pet trainer: 12 words, the second (byte 2) the trainer ID (0 = empty).
struct PTIlvo_LearnWugon
{
    WORD Words[12];
};
#pragma pack(pop)
static_assert(sizeof(TIlvo_LearnWugon) == 84);
static_assert(sizeof(PTIlvo_LearnWugon) == 24);

namespace SkillShopScramble
{
constexpr WORD TeacherMask = 0x6B2D;
constexpr WORD TrainerMask = 0x39A7;

// A group of masked fields: its first word and its number of words.
struct FGroup
{
    BYTE First;
    BYTE Count;
};
constexpr FGroup TeacherGroups[5] = {{1, 3}, {4, 8}, {12, 10}, {22, 10}, {32, 10}};
constexpr FGroup TrainerGroups[5] = {{0, 1}, {2, 2}, {4, 2}, {6, 3}, {9, 3}};

template <size_t N> void Apply(WORD (&Words)[N], size_t IDWord, const FGroup (&Groups)[5], WORD Mask)
{
    if (Words[IDWord] == 0)
        return; // an empty place stays as it is
    Words[IDWord] ^= Mask;
    for (const FGroup& Group : Groups)
        for (size_t w = Group.First; w < size_t(Group.First + Group.Count) && w < N; w++)
            Words[w] ^= Mask;
}

// Scrambles a used record, or unscrambles a scrambled one: the XOR is its
// own inverse.
inline void Teacher(TIlvo_LearnWugon& Record)
{
    Apply(Record.Words, 0, TeacherGroups, TeacherMask);
}
inline void Trainer(PTIlvo_LearnWugon& Record)
{
    Apply(Record.Words, 1, TrainerGroups, TrainerMask);
}
} // namespace SkillShopScramble
