#pragma once
// The two languages the game speaks. English is the base: every text, style
// and picture a scene file gives is English unless its "ru" block overrides
// it, and a resource's Russian variant is its path with "_ru" appended.

#include <string>
#include <string_view>

namespace ll {

enum class Language { English = 0, Russian = 1 };

// The store key that holds the player's choice (0 English, 1 Russian).
inline constexpr std::string_view kLanguageKey = "langfordata";

// The language a locale value names ("ru_RU.UTF-8" is Russian), English for
// any other or none.
inline Language languageOfLocale(std::string_view locale) {
  return locale.size() >= 2 && locale.substr(0, 2) == "ru" && (locale.size() == 2 || locale[2] == '_' ||
                                                             locale[2] == '.' || locale[2] == '@')
             ? Language::Russian
             : Language::English;
}

// "Talk/talk_room" -> "Talk/talk_room_ru" in Russian.
inline std::string localizedPath(std::string_view path, Language l) {
  return std::string(path) + (l == Language::Russian ? "_ru" : "");
}

}  // namespace ll
