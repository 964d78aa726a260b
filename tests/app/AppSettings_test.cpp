#include "app/AppSettings.h"

#include <gtest/gtest.h>

#include <string>

// The build's addresses: empty (the web action is off) or web pages; the scrambled digits are
// appended to the score page, so when it is set it ends with the empty "e" key.
TEST(AppSettings, BuildPagesAreEmptyOrWebAddresses) {
  const settings::WebPages& pages = settings::MakerPages();
  for (const std::string& url : {pages.catalogue, pages.score}) {
    EXPECT_TRUE(url.empty() || url.starts_with("http://") || url.starts_with("https://")) << url;
  }
  EXPECT_TRUE(pages.score.empty() || pages.score.ends_with("e=")) << pages.score;
}
