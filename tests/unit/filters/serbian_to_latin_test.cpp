// The transliteration of Serbian Cyrillic into Latin script.
#include "tools/filters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string
translit (const std::string &in)
{
  char *result;
  size_t length;
  serbian_to_latin (in.data (), in.size (), &result, &length);
  std::string out (result, length);
  free (result);
  return out;
}

struct translit_case
{
  const char *input;
  const char *expected;
};

const translit_case cases[] = {
  { "", "" },
  { "plain ASCII, kept", "plain ASCII, kept" },
  { "Љубав", "Ljubav" },
  { "ЉУБАВ", "LJUBAV" },
  { " Џ ", " Dž " },
  { "ЏИН", "DŽIN" },
  { "AЉ", "ALJ" },                // previous character an ASCII capital
  { "ЉA", "LJA" },                // next character an ASCII capital
  { "aЉb", "aLjb" },
  { "ЊӢ", "NJĪ" },               // Ӣ counts as a capital
  { "ӮЊ", "ŪNJ" },
  { "ЖЏ", "ŽDŽ" },               // a capital before, from the Cyrillic block
  { "јЊ", "jNj" },               // a small letter before
  { "љубав њива џеп", "ljubav njiva džep" },
  { "Ђорђе Ћирић Чича Шишмиш Жижа", "Đorđe Ćirić Čiča Šišmiš Žiža" },
  { "Ѐѐ Ѝѝ Ӣӣ Ӯӯ", "Èè Ìì Īī Ūū" },
  // Letters without an entry stay in Cyrillic, byte for byte.
  { "Й ы э ю я Ё щ", "Й ы э ю я Ё щ" },
  // Not a letter: a lone lead byte, a lead byte before a non-continuation
  // byte, invalid bytes, and other two-byte characters.
  { "a\xD0", "a\xD0" },
  { "\xD0" "a\xD1", "\xD0" "a\xD1" },
  { "\xFF\xFE\x80", "\xFF\xFE\x80" },
  { "é ß Ω", "é ß Ω" },
  { "д\xD0", "d\xD0" },
};

TEST (SerbianToLatin, Table)
{
  for (const translit_case &c : cases)
    EXPECT_EQ (translit (c.input), c.expected) << c.input;
}

TEST (SerbianToLatin, EveryLetterOfTheAlphabet)
{
  EXPECT_EQ (translit ("АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ"),
             "ABVGDĐEŽZIJKLLJMNNJOPRSTĆUFHCČDŽŠ");
  EXPECT_EQ (translit ("абвгдђежзијклљмнњопрстћуфхцчџш"),
             "abvgdđežzijklljmnnjoprstćufhcčdžš");
}

TEST (SerbianToLatin, InputIsOnlyTheGivenBytes)
{
  // The byte after the given length is not looked at: the lead byte
  // stays alone, and Љ followed by a capital beyond the end is "Lj".
  std::string text = "aд";
  char *result;
  size_t length;
  serbian_to_latin (text.data (), 2, &result, &length);
  EXPECT_EQ (std::string (result, length), "a\xD0");
  free (result);
  std::string lj = "ЉA";
  serbian_to_latin (lj.data (), 2, &result, &length);
  EXPECT_EQ (std::string (result, length), "Lj");
  free (result);
}

TEST (SerbianToLatin, LongTextOfThreeByteReplacements)
{
  // The worst case for the result size: every letter grows by half.
  std::string in, expected;
  for (int i = 0; i < 10000; i++)
    {
      in += "џ";
      expected += "dž";
    }
  EXPECT_EQ (translit (in), expected);
}

} // namespace
