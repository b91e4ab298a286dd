// The redirect rule of media downloads that no test server can show without TLS: a transfer on
// https is never sent back to plain http.
#include "UrlRules.h"

#include <gtest/gtest.h>

namespace {

TEST(MediaRedirectRuleTest, OnlyALocationFromHttpsToHttpIsRefused) {
  const struct {
    const char* current;
    const char* header;
    bool refused;
  } cases[] = {
      {"https://media.example/k", "Location: http://media.example/k\r\n", true},
      {"HTTPS://media.example/k", "location:HTTP://other.example/k", true},
      {"https://media.example/k", "Location: https://media.example/k\r\n", false},
      {"https://media.example/k", "Location: /elsewhere/k\r\n", false},
      {"https://media.example/k", "Location: //cdn.example/k\r\n", false},
      {"http://media.example/k", "Location: http://other.example/k\r\n", false},
      {"http://media.example/k", "Location: https://media.example/k\r\n", false},
      {"https://media.example/k", "Content-Location: http://media.example/k\r\n", false},
      {"https://media.example/k", "X-Note: Location: http://x/\r\n", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bvnote_download::isDowngradingRedirect(c.current, c.header), c.refused)
        << c.current << " " << c.header;
}

}  // namespace
