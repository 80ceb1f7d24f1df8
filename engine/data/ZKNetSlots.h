// The forms in which the users of data/ZKNetSlots.inc read an entry's
// arguments, each argument being (Type, Name, Wire):
//   ZK_NET_EACH(ZK_NET_PARAM, __VA_ARGS__)  BYTE Kind, INT PointCount, ...
//   ZK_NET_EACH(ZK_NET_TYPE, __VA_ARGS__)   BYTE, INT, ...
//   ZK_NET_EACH(ZK_NET_NAME, __VA_ARGS__)   Kind, PointCount, ...
//   ZK_NET_EACH(ZK_NET_WIRE, __VA_ARGS__)   U8(), U8(), ...
// An entry without arguments gives nothing.
#pragma once

#define ZK_NET_PARAM(Type, Name, Wire) Type Name
#define ZK_NET_TYPE(Type, Name, Wire) Type
#define ZK_NET_NAME(Type, Name, Wire) Name
#define ZK_NET_WIRE(Type, Name, Wire) Wire

// Form applied to every argument, the results separated by commas. Each
// ZK_NET_EACH_AGAIN is expanded by one more scan; the 16 scans of
// ZK_NET_EXPAND cover the 9 arguments of the longest slot with room.
#define ZK_NET_EACH(Form, ...) __VA_OPT__(ZK_NET_EXPAND(ZK_NET_EACH_STEP(Form, __VA_ARGS__)))
#define ZK_NET_EACH_STEP(Form, Argument, ...)                                                                \
    Form Argument __VA_OPT__(, ZK_NET_EACH_AGAIN ZK_NET_PARENS(Form, __VA_ARGS__))
#define ZK_NET_EACH_AGAIN() ZK_NET_EACH_STEP
#define ZK_NET_PARENS ()
#define ZK_NET_EXPAND(...) ZK_NET_EXPAND4(ZK_NET_EXPAND4(ZK_NET_EXPAND4(ZK_NET_EXPAND4(__VA_ARGS__))))
#define ZK_NET_EXPAND4(...) ZK_NET_EXPAND1(ZK_NET_EXPAND1(ZK_NET_EXPAND1(ZK_NET_EXPAND1(__VA_ARGS__))))
#define ZK_NET_EXPAND1(...) __VA_ARGS__
