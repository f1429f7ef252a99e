#pragma once
// A store key with its type and its default, written once:
//
//   inline constexpr IntKey kTalk{"talk", 5};
//   store.get(kTalk);        // 5 when never set
//   store.set(kTalk, 4);
//
// The game's keys live in _Script/Keys.h.

#include <cstdint>
#include <string_view>

namespace ll {

template <class T>
struct StoreKey {
  std::string_view name;
  T def{};
};
using IntKey = StoreKey<std::int32_t>;
using FloatKey = StoreKey<float>;
using StringKey = StoreKey<std::string_view>;

}  // namespace ll
