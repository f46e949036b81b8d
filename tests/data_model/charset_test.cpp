// The data model handles texts as code page 932 bytes on every build.
#include <gtest/gtest.h>

#include <cstring>

TEST(Charset, LiteralsAreCp932Bytes) {
  struct Case {
    const char* text;
    unsigned char lead, trail;
  } cases[] = {{"ソ", 0x83, 0x5C}, {"表", 0x95, 0x5C}, {"エ", 0x83, 0x47}};
  for (const Case& c : cases) {
    ASSERT_EQ(std::strlen(c.text), 2u);
    EXPECT_EQ(static_cast<unsigned char>(c.text[0]), c.lead);
    EXPECT_EQ(static_cast<unsigned char>(c.text[1]), c.trail);
  }
}
