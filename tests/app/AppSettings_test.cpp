#include "app/AppSettings.h"

#include <gtest/gtest.h>

#include <string>

TEST(AppSettings, ScorePageCarriesTheGameIdentifierAndAnEmptyResultKey) {
  const std::string url(settings::ScorePageUrl);
  EXPECT_NE(url.find("/cgi-bin/gameres.pl?"), std::string::npos);
  EXPECT_NE(url.find("g=" + std::string(settings::GameIdentifier)), std::string::npos);
  // The scrambled digits are appended, so the address must end with the empty "e" key.
  EXPECT_TRUE(url.ends_with("&e="));
}
