#pragma once
// The rewarded offers' rules, read once for the run (Rules/ad_places): for
// each place that offers ads, the key that counts down the talk refill's
// cool-down (its value when absent, what a refill sets it to, and when the
// offer's button shows once it has run out) and what the outing ad shortens
// there. Controllers reach them through adRules(*this); tests read the same
// table. The ad units are build settings (adUnit).

#include <string>
#include <string_view>
#include <vector>

namespace ll {

class Controller;
class Game;
class Resources;

struct AdPlace {
  std::string place;        // upper, lower, park, city
  std::string cooldownKey;  // seconds before the refill is offered again; below 0 it is
  int absent = 0;           // what an absent key counts as
  int refill = 180;         // what a refill sets it to
  // When the button shows once the count has run out: "always";
  // "outing_or_front" (on an outing or in the front view); "front_at_home"
  // (at home it follows the front view, on a park outing it is left alone).
  std::string button;
  std::string outingKey;  // what the outing ad lowers there, and to what
  int outingValue = 0;
};

struct AdRules {
  explicit AdRules(Game& game);
  explicit AdRules(const Resources& resources);
  std::vector<AdPlace> places;
  std::vector<std::string> problems;
  const AdPlace* place(std::string_view name) const;

 private:
  void read(const Resources& resources);
};

const AdRules& adRules(const Controller& c);

// The kinds of rewarded offer, each with its ad unit (a build setting).
inline constexpr std::string_view kAdKinds[] = {"talk", "outing", "milk", "sleep"};
std::string adUnit(std::string_view kind);

}  // namespace ll
