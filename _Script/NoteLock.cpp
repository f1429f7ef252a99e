/*
 * Makes and checks the Argon2id hashes of four-digit lock numbers through libsodium, with both
 * ways writing the number as the same text first.
 */
#include "_Script/NoteLock.h"

#include <sodium.h>

#include <atomic>
#include <cstdio>

namespace ll::notelock {

namespace {
std::atomic<Cost> gCost{Cost::Phone};

// The static runs sodium_init once; it returns 1 when already initialised, hence the test for >=
// 0.
bool ready() {
  static const bool ok = sodium_init() >= 0;
  return ok;
}

// Padded, so 7 is hashed and checked as "0007".
std::string digits(int number) {
  char s[8];
  std::snprintf(s, sizeof s, "%04d", number);
  return s;
}
}  // namespace

void setCost(Cost c) { gCost = c; }

std::string hash(int number) {
  if (!ready() || number < 0 || number > 9999) return {};
  const bool fast = gCost == Cost::Fast;
  const unsigned long long ops = fast ? crypto_pwhash_OPSLIMIT_MIN : 2;
  // 16 MiB; the cost is stored in the hash, so matches() needs no setting.
  const size_t mem = fast ? crypto_pwhash_MEMLIMIT_MIN : size_t(16) << 20;
  const std::string pw = digits(number);
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, pw.data(), pw.size(), ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0) return {};
  return out;
}

bool matches(std::string_view stored, int number) {
  if (!ready() || stored.empty() || stored.size() >= crypto_pwhash_STRBYTES || number < 0 || number > 9999)
    return false;
  const std::string s(stored);  // the library wants it terminated
  const std::string pw = digits(number);
  return crypto_pwhash_str_verify(s.c_str(), pw.data(), pw.size()) == 0;
}

}  // namespace ll::notelock
