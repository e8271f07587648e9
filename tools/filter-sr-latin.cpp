/* Transliteration of Serbian Cyrillic text into Latin script.  A letter
   is a two-byte UTF-8 sequence in U+0400..U+04EF with an entry in the
   table; anything else, invalid bytes included, is copied unchanged.  */
#include "tools/filters.h"
#include "support/xalloc.h"

#include <array>
#include <cstring>

namespace {

constexpr unsigned table_first = 0x0400;
constexpr unsigned table_size = 0x04F0 - table_first;

struct replacement
{
  unsigned code;
  const char *latin;
};

constexpr replacement replacements[] = {
  { 0x0400, "\xC3\x88" },     /* Ѐ È */
  { 0x0402, "\xC4\x90" },     /* Ђ Đ */
  { 0x0408, "J" },
  { 0x0409, "Lj" },
  { 0x040A, "Nj" },
  { 0x040B, "\xC4\x86" },     /* Ћ Ć */
  { 0x040D, "\xC3\x8C" },     /* Ѝ Ì */
  { 0x040F, "D\xC5\xBE" },    /* Џ Dž */
  { 0x0410, "A" }, { 0x0411, "B" }, { 0x0412, "V" }, { 0x0413, "G" },
  { 0x0414, "D" }, { 0x0415, "E" },
  { 0x0416, "\xC5\xBD" },     /* Ж Ž */
  { 0x0417, "Z" }, { 0x0418, "I" }, { 0x041A, "K" }, { 0x041B, "L" },
  { 0x041C, "M" }, { 0x041D, "N" }, { 0x041E, "O" }, { 0x041F, "P" },
  { 0x0420, "R" }, { 0x0421, "S" }, { 0x0422, "T" }, { 0x0423, "U" },
  { 0x0424, "F" }, { 0x0425, "H" }, { 0x0426, "C" },
  { 0x0427, "\xC4\x8C" },     /* Ч Č */
  { 0x0428, "\xC5\xA0" },     /* Ш Š */
  { 0x0430, "a" }, { 0x0431, "b" }, { 0x0432, "v" }, { 0x0433, "g" },
  { 0x0434, "d" }, { 0x0435, "e" },
  { 0x0436, "\xC5\xBE" },     /* ж ž */
  { 0x0437, "z" }, { 0x0438, "i" }, { 0x043A, "k" }, { 0x043B, "l" },
  { 0x043C, "m" }, { 0x043D, "n" }, { 0x043E, "o" }, { 0x043F, "p" },
  { 0x0440, "r" }, { 0x0441, "s" }, { 0x0442, "t" }, { 0x0443, "u" },
  { 0x0444, "f" }, { 0x0445, "h" }, { 0x0446, "c" },
  { 0x0447, "\xC4\x8D" },     /* ч č */
  { 0x0448, "\xC5\xA1" },     /* ш š */
  { 0x0450, "\xC3\xA8" },     /* ѐ è */
  { 0x0452, "\xC4\x91" },     /* ђ đ */
  { 0x0458, "j" },
  { 0x0459, "lj" },
  { 0x045A, "nj" },
  { 0x045B, "\xC4\x87" },     /* ћ ć */
  { 0x045D, "\xC3\xAC" },     /* ѝ ì */
  { 0x045F, "d\xC5\xBE" },    /* џ dž */
  { 0x04E2, "\xC4\xAA" },     /* Ӣ Ī */
  { 0x04E3, "\xC4\xAB" },     /* ӣ ī */
  { 0x04EE, "\xC5\xAA" },     /* Ӯ Ū */
  { 0x04EF, "\xC5\xAB" },     /* ӯ ū */
};

/* One entry per code point of the range: up to 3 bytes and a NUL; an
   empty entry means no replacement.  */
typedef std::array<std::array<char, 4>, table_size> latin_table;

constexpr latin_table
make_table ()
{
  latin_table t {};
  for (const replacement &r : replacements)
    for (size_t k = 0; r.latin[k] != '\0'; k++)
      t[r.code - table_first][k] = r.latin[k];
  return t;
}

constexpr latin_table table = make_table ();

/* Whether C0 C1 is a capital of the Cyrillic block: U+0400..U+042F, Ӣ
   or Ӯ.  */
bool
is_upper_pair (unsigned char c0, unsigned char c1)
{
  return (c0 == 0xD0 && c1 >= 0x80 && c1 <= 0xAF)
         || (c0 == 0xD3 && (c1 == 0xA2 || c1 == 0xAE));
}

bool
is_ascii_upper (unsigned char c)
{
  return c >= 'A' && c <= 'Z';
}

/* Whether the character after the letter ending before END, or else the
   one before the letter starting at START, is upper case.  */
bool
neighbour_is_upper (const unsigned char *in, size_t length, size_t start,
                    size_t end)
{
  if (end < length && is_ascii_upper (in[end]))
    return true;
  if (end + 1 < length && is_upper_pair (in[end], in[end + 1]))
    return true;
  if (start >= 1 && is_ascii_upper (in[start - 1]))
    return true;
  if (start >= 2 && is_upper_pair (in[start - 2], in[start - 1]))
    return true;
  return false;
}

} // namespace

void
serbian_to_latin (const char *input, size_t length,
                  char **resultp, size_t *lengthp)
{
  /* A two-byte letter gives at most three bytes.  */
  char *result = (char *) xmalloc (length + length / 2);
  const unsigned char *in = (const unsigned char *) input;
  size_t out = 0;
  for (size_t i = 0; i < length;)
    {
      unsigned char b0 = in[i];
      if (b0 >= 0xD0 && b0 <= 0xD3 && i + 1 < length
          && in[i + 1] >= 0x80 && in[i + 1] <= 0xBF)
        {
          unsigned code = ((b0 & 0x1F) << 6) | (in[i + 1] & 0x3F);
          if (code >= table_first && code < table_first + table_size
              && table[code - table_first][0] != '\0')
            {
              const char *latin = table[code - table_first].data ();
              if ((code == 0x0409 || code == 0x040A || code == 0x040F)
                  && neighbour_is_upper (in, length, i, i + 2))
                latin = (code == 0x0409 ? "LJ"
                         : code == 0x040A ? "NJ" : "D\xC5\xBD");
              size_t n = strlen (latin);
              memcpy (result + out, latin, n);
              out += n;
              i += 2;
              continue;
            }
        }
      result[out++] = (char) b0;
      i++;
    }
  *resultp = (char *) xrealloc (result, out);
  *lengthp = out;
}
