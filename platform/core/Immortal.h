// Storage for an object that is built at compile time and never destroyed:
// the core's devices, which code may use during static start-up and after
// static destruction has begun.
#pragma once

template <class T> union TImmortal
{
    constexpr TImmortal() : Value() {}
    ~TImmortal() {}
    T Value;
};
