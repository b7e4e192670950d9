/*
 * Checks that LinkText::Scheme returns only what stands before a link's colon, and an empty string
 * for text that has no scheme.
 */
#include <gtest/gtest.h>

#include "engine/platform/LinkText.h"

namespace engine {
namespace {

struct LinkCase {
  const char* url;
  const char* scheme;
};

TEST(LinkTextTest, OnlyTheSchemeOfALinkIsToldAndNothingAfterIt) {
  // A colon alone is not enough: ":nothing" and "@secret:x" both give an empty scheme.
  const LinkCase cases[] = {
      {"mailto:support@example.com?subject=Q&body=AdID:38400000-8cf0-11bd", "mailto"},
      {"https://host.example/lucky/spin.html?google_adv_id=38400000", "https"},
      {"market://details?id=com.example", "market"},
      {"player@example.com", ""},
      {"@secret:x", ""},
      {":nothing", ""},
      {"", ""},
      {"no scheme at all", ""},
  };
  for (const LinkCase& c : cases) EXPECT_EQ(LinkText::Scheme(c.url), c.scheme) << c.url;
}

}  // namespace
}  // namespace engine
