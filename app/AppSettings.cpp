/*
 * Keeps the maker's pages in one function-local static, built from the build-set addresses.
 */
#include "app/AppSettings.h"

#include "app/WebPages.h"

namespace settings {

WebPages& MakerPages() {
  static WebPages pages{kBuildCataloguePageUrl, kBuildScorePageUrl};
  return pages;
}

}  // namespace settings
