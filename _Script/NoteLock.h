#pragma once
// A notebook's lock number is the player's password: the store keeps only a
// salted Argon2id hash of it (libsodium's crypto_pwhash_str, whose string
// carries its salt and its cost), never the number.

#include <string>
#include <string_view>

namespace ll::notelock {

// The cost a new hash is made at. The phone setting keeps a check near
// 100 ms on a mid-range phone; tests make theirs at the library's least.
enum class Cost { Phone, Fast };
void setCost(Cost c);

// The stored form of a four-digit number (0 to 9999); "" if hashing failed.
std::string hash(int number);
// Whether a number is the one a stored hash was made of. An empty or
// unreadable stored value matches nothing.
bool matches(std::string_view stored, int number);

}  // namespace ll::notelock
