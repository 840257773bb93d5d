// A typed search text in the form the record classes give the data in.
#include <gtest/gtest.h>

#include "base/ZoekVorm.h"

namespace {

TEST(ZoekVorm, IsTheTypedTextAsItReadsOnceStoredAndTrimmed) {
  const struct {
    const char* getypt;
    const char* vorm;
  } gevallen[] = {
      // A curly apostrophe is stored straight.
      {"\x92s-Hertogenbosch", "'s-Hertogenbosch"},
      // "ã" is stored as a tilde and "a", and the stored tilde reads as the
      // small tilde (\230), as a typed one does.
      {"S\xE3o", "S\230ao"},
      {"S~ao", "S\230ao"},
      // A no-break space is stored as a blank, so at an end it goes too.
      {" \xA0Jan\xA0", "Jan"},
      // A blank before a trailing star stays.
      {"Jan *", "Jan *"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(ZoekVorm(g.getypt), g.vorm) << g.getypt;
}

}  // namespace
