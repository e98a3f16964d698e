#pragma once

/// Lets the values of an enumeration be combined as bits. Write it after the enumeration, in its namespace.
#define ZARVO_FLAGS(Type)                                                                                           \
  constexpr Type operator|(Type a, Type b) { return static_cast<Type>(static_cast<int>(a) | static_cast<int>(b)); } \
  constexpr Type operator&(Type a, Type b) { return static_cast<Type>(static_cast<int>(a) & static_cast<int>(b)); } \
  constexpr Type operator~(Type a) { return static_cast<Type>(~static_cast<int>(a)); }
