/* Character names through ICU: the Unicode names, algorithmic ones
   (Hangul syllables, CJK ideographs) included, then the formal name
   aliases.

   ICU finds the character of a name by going through its whole name
   table, a fraction of a millisecond per name; a source that asks for a
   million names would take minutes.  So the names are looked up in an
   index built from ICU's table on first use (some 45,000 names, a few
   milliseconds): every name and alias but those that end in their own
   code point in hex (CJK UNIFIED IDEOGRAPH-4E00 and the like, about
   100,000), which are checked by asking ICU for the name of that code
   point instead.  */
#include "support/uniname.h"
#include "support/c-ctype.h"

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unicode/uchar.h>
#include <vector>

namespace {

struct name_entry
{
  uint32_t offset;              /* into name_index::text */
  uint32_t length;
  ucs4_t uc;
};

struct name_index
{
  std::string text;
  /* Sorted by name; of equal names the first added (names before
     aliases) comes first.  */
  std::vector<name_entry> entries;

  std::string_view
  name (const name_entry &e) const
  {
    return std::string_view (text.data () + e.offset, e.length);
  }
};

/* The length of the "-" and hex digits of UC that end NAME, or 0.  */
size_t
own_hex_suffix (std::string_view name, ucs4_t uc)
{
  char suffix[16];
  int n = snprintf (suffix, sizeof suffix, "-%04X", (unsigned int) uc);
  if (n <= 0 || name.size () <= (size_t) n
      || name.substr (name.size () - n) != std::string_view (suffix, n))
    return 0;
  return (size_t) n;
}

UBool
add_name (void *context, UChar32 code, UCharNameChoice, const char *name, int32_t length)
{
  name_index *index = static_cast<name_index *> (context);
  std::string_view text (name, (size_t) length);
  if (own_hex_suffix (text, (ucs4_t) code) == 0)
    {
      index->entries.push_back (
        name_entry { (uint32_t) index->text.size (), (uint32_t) length, (ucs4_t) code });
      index->text.append (text);
    }
  return true;
}

const name_index &
the_index ()
{
  static const name_index index = [] {
    name_index built;
    for (UCharNameChoice choice : { U_UNICODE_CHAR_NAME, U_CHAR_NAME_ALIAS })
      {
        UErrorCode err = U_ZERO_ERROR;
        u_enumCharNames (0, 0x110000, add_name, &built, choice, &err);
      }
    std::stable_sort (built.entries.begin (), built.entries.end (),
                      [&built] (const name_entry &a, const name_entry &b) {
                        return built.name (a) < built.name (b);
                      });
    return built;
  }();
  return index;
}

} // namespace

ucs4_t
unicode_name_character (const char *name)
{
  size_t len = strlen (name);
  if (len >= UNINAME_MAX)
    return UNINAME_INVALID;
  /* Letter case does not matter.  */
  char upper[UNINAME_MAX];
  for (size_t i = 0; i < len; i++)
    upper[i] = (char) c_toupper ((unsigned char) name[i]);
  std::string_view key (upper, len);

  const name_index &index = the_index ();
  auto it = std::lower_bound (index.entries.begin (), index.entries.end (), key,
                              [&index] (const name_entry &e, std::string_view k) {
                                return index.name (e) < k;
                              });
  if (it != index.entries.end () && index.name (*it) == key)
    return it->uc;

  /* A name that ends in hex digits: the name of that code point?  */
  size_t digits = 0;
  while (digits < len && digits < 6 && c_isxdigit ((unsigned char) upper[len - 1 - digits]))
    digits++;
  if (digits >= 4 && digits < len && upper[len - 1 - digits] == '-')
    {
      ucs4_t uc = 0;
      for (size_t i = len - digits; i < len; i++)
        uc = uc * 16 + (ucs4_t) c_hex_value ((unsigned char) upper[i]);
      char buf[UNINAME_MAX];
      if (unicode_character_name (uc, buf) != nullptr && key == buf)
        return uc;
    }
  return UNINAME_INVALID;
}

char *
unicode_character_name (ucs4_t uc, char *buf)
{
  if (uc > 0x10FFFF)
    return nullptr;
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = u_charName (static_cast<UChar32> (uc), U_UNICODE_CHAR_NAME,
                            buf, UNINAME_MAX, &err);
  if (U_FAILURE (err) || len <= 0 || len >= UNINAME_MAX)
    return nullptr;
  buf[len] = '\0';
  return buf;
}
