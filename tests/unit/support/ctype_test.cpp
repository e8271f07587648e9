/*
 * Checks that the c_ character functions agree with the C library for ASCII and reject or leave
 * alone other values, and that the string comparisons ignore ASCII case.
 */
#include "support/c-ctype.h"
#include "support/c-strcase.h"

#include <gtest/gtest.h>
#include <cctype>
#include <cstdio>

TEST (CCtype, AsciiOnlyWhateverTheLocale)
{
  // Covers EOF, which is -1 here, and each unsigned char value, the range for which the C library
  // functions are defined.
  for (int c = -1; c < 256; c++)
    {
      bool ascii = c >= 0 && c < 128;
      EXPECT_EQ (c_isalpha (c), ascii && isalpha (c) != 0) << c;
      EXPECT_EQ (c_isdigit (c), ascii && isdigit (c) != 0) << c;
      EXPECT_EQ (c_isspace (c), ascii && isspace (c) != 0) << c;
      EXPECT_EQ (c_ispunct (c), ascii && ispunct (c) != 0) << c;
      EXPECT_EQ (c_iscntrl (c), ascii && iscntrl (c) != 0) << c;
      EXPECT_EQ (c_isxdigit (c), ascii && isxdigit (c) != 0) << c;
      EXPECT_EQ (c_isprint (c), ascii && isprint (c) != 0) << c;
    }
  EXPECT_FALSE (c_isalpha (0xC1));
  EXPECT_EQ (c_tolower (EOF), EOF);
  EXPECT_EQ (c_toupper ('q'), 'Q');
  EXPECT_EQ (c_tolower (0xC1), 0xC1);
}

TEST (CStrcase, Compare)
{
  EXPECT_EQ (c_strcasecmp ("ASCII", "ascii"), 0);
  EXPECT_LT (c_strcasecmp ("abc", "abd"), 0);
  EXPECT_GT (c_strcasecmp ("abc", "ab"), 0);
  EXPECT_EQ (c_strncasecmp ("UTF-8x", "utf-8y", 5), 0);
  EXPECT_NE (c_strncasecmp ("UTF-8x", "utf-8y", 6), 0);
}
