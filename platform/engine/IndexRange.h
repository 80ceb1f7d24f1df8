// The least and the greatest of a draw's 16-bit indices, eight at a time
// where the processor has 16-byte registers: a trail's draw names a few
// thousand, scanned once a draw to bound the vertices it projects.
#pragma once

#include "EngineTypes.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Least and Most of Indices[0, Count); 0xFFFF and 0 when Count is 0.
inline void IndexRange(const WORD* Indices, INT Count, WORD& Least, WORD& Most)
{
    Least = 0xFFFF, Most = 0;
    INT i = 0;
#if defined(__SSE2__)
    if (Count >= 8)
    {
        // The registers hold signed words: each index less 32768 keeps the
        // order of the unsigned ones.
        const __m128i Flip = _mm_set1_epi16(short(0x8000));
        __m128i Low = _mm_set1_epi16(0x7FFF), High = _mm_set1_epi16(short(0x8000));
        for (; i + 8 <= Count; i += 8)
        {
            const __m128i V =
                _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Indices + i)), Flip);
            Low = _mm_min_epi16(Low, V), High = _mm_max_epi16(High, V);
        }
        alignas(16) WORD L[8], H[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(L), _mm_xor_si128(Low, Flip));
        _mm_store_si128(reinterpret_cast<__m128i*>(H), _mm_xor_si128(High, Flip));
        for (INT k = 0; k < 8; k++)
            Least = std::min(Least, L[k]), Most = std::max(Most, H[k]);
    }
#endif
    for (; i < Count; i++)
        Least = std::min(Least, Indices[i]), Most = std::max(Most, Indices[i]);
}
