// The game's texts as the frame reads them: the interface texts it draws (the title's and the
// menus' buttons, the messages) and the language they are shown in. The one a game holds is the
// text catalogue (conversation/catalogue.h), which the conversation folder puts in `Game::texts`
// at install; the frame never sees the other tables.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "frame/game_state.h"

namespace lira {

// The language every key is written in first: today's texts, and what a missing text shows.
inline constexpr std::string_view kBaseLanguage = "es";

class Texts {
 public:
  virtual ~Texts() = default;
  // The interface text of `key` in the language shown, {1}... filled from `values`; a missing key
  // shows the key itself, with one line on stderr the first time.
  virtual std::string interface_text(std::string_view key, const GameState& state,
                                     const std::vector<std::string>& values) const = 0;
  // The languages there are texts in, the base one first; the one shown; showing another (false,
  // nothing changed, for a language with no texts).
  virtual std::vector<std::string> languages() const = 0;
  virtual const std::string& language() const = 0;
  virtual bool set_language(std::string_view language) = 0;
  // Once every folder has installed: every rule points at texts that exist. Throws otherwise.
  virtual void check() const = 0;
};

}  // namespace lira
