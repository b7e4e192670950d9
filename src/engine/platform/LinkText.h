#pragma once

#include <string>
#include <string_view>

namespace engine {

// What may be said about a link in the log. The rest of a link (a mail's address and body, a
// page's path and query) can carry the player's ids and accounts, so it is never logged.
class LinkText {
 public:
  // "mailto" of "mailto:someone@example.com?body=..."; "" when the link has no valid scheme.
  static std::string Scheme(std::string_view url);
};

}  // namespace engine
