/* Hostile input: every parser takes any bytes, ends inside the string and
   bounds its nesting.  Run under the sanitizers, any read past the end
   shows up here.  */
#include "catalog/format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

/* Parses S (copied to an exact-size heap block) in every language, as
   msgid and as translation; returns how many parses succeeded.  */
int
parse_everywhere (const std::string &s)
{
  int ok = 0;
  // The block ends exactly at the terminating NUL, so a read one byte further leaves the
  // allocation, where a sanitizer reports it; the std::string's own buffer might have spare room
  // that hides it.
  char *copy = static_cast<char *> (malloc (s.size () + 1));
  memcpy (copy, s.c_str (), s.size () + 1);
  char *fdi = static_cast<char *> (calloc (s.size () + 1, 1));
  for (size_t i = 0; i < NFORMATS; i++)
    for (int translated = 0; translated < 2; translated++)
      {
        formatstring_parser *parser = formatstring_parsers[i];
        char *reason = nullptr;
        memset (fdi, 0, s.size () + 1);
        // The empty string is the one input parsed without a marks array, which checks that a
        // parser copes with null there. For the others fdi is cleared, and reason is reset before
        // each parse, so nothing left by the previous language can satisfy the check on reason.
        void *d = parser->parse (copy, translated, s.empty () ? nullptr : fdi, &reason);
        if (d != nullptr)
          {
            EXPECT_GE (parser->get_number_of_directives (d), 0);
            /* A valid string passes its own comparison.  */
            EXPECT_FALSE (parser->check (d, d, true, nullptr, nullptr, "msgid", "msgstr"))
              << format_language[i] << ": " << s;
            if (parser->is_unlikely_intentional != nullptr)
              parser->is_unlikely_intentional (d);
            parser->free (d);
            ok++;
          }
        else
          {
            EXPECT_NE (reason, nullptr) << format_language[i] << ": " << s;
            free (reason);
          }
      }
  free (fdi);
  free (copy);
  return ok;
}

TEST (FormatRobustness, DeepNestingIsRefusedNotRecursed)
{
  for (const char *unit : { "~(", "~[", "~{", "~<", "{0,choice,1#", "{a:{", "%(" })
    {
      std::string s;
      for (int i = 0; i < 100000; i++)
        s += unit;
      parse_everywhere (s);
    }
  // The limit on nesting must leave room for real use: 40 levels of "~(" closed by 40 "~)" have to
  // parse, while the 100000 unclosed openers above have no such result asserted.
  std::string closed;
  for (int i = 0; i < 40; i++)
    closed += "~(";
  for (int i = 0; i < 40; i++)
    closed += "~)";
  char *reason = nullptr;
  void *d = formatstring_lisp.parse (closed.c_str (), false, nullptr, &reason);
  ASSERT_NE (d, nullptr) << reason;
  formatstring_lisp.free (d);
}

TEST (FormatRobustness, HugeNumbers)
{
  // 2147483648 is 2^31, one more than a 32-bit int holds, and 4294967297 is 2^32 + 1, which would
  // wrap to argument number 1 in 32 bits. No outcome is fixed here beyond the checks that
  // parse_everywhere makes.
  for (const char *s : { "%99999999999999999999$d", "%1$*99999999999999$d", "{99999999999999999999}",
                         "%99999999999999999999:d", "~99999999999999999999D", "~99999999999999999999@*~A",
                         "%999999999999999999999%", "%|99999999999999999999$d|",
                         "%2147483648$s", "%4294967297$s" })
    parse_everywhere (s);
}

TEST (FormatRobustness, TruncatedDirectives)
{
  /* Every prefix of strings full of directives.  */
  for (std::string full : { std::string ("%1$-+ #0'*2$.*3$lld %<PRId64> %Id %@ %(name)s"),
                            std::string ("{0,choice,0#a|1<{0,number,'#'}} {a.b[c]!r:{w}}"),
                            std::string ("~@[~A~] ~:{~A~^~} ~/f/ ~v,'x@A ${NAME} %|1$5d|"),
                            std::string ("\xff\xfe%\xc3\x28 {\x80} ~\xe2\x82") })
    for (size_t n = 0; n <= full.size (); n++)
      parse_everywhere (full.substr (0, n));
}

TEST (FormatRobustness, RandomBytes)
{
  std::mt19937 rng (12345);
  const char alphabet[] = "%$*.0123456789-+ #'<>{}[]()~:@;,|^/!?dsxXcfgeaPRIuUnNLlhqjzt\\\"\n\xc3\xa9\xff";
  for (int round = 0; round < 3000; round++)
    {
      std::string s;
      size_t len = rng () % 24;
      // The sizeof counts the NUL that ends the alphabet, so 1 is subtracted; a NUL drawn into s
      // would end the string early for the parsers.
      for (size_t i = 0; i < len; i++)
        s += alphabet[rng () % (sizeof alphabet - 1)];
      parse_everywhere (s);
    }
}

}
