/* Character iteration, counting, search and trimming in the C and the
   UTF-8 locale.  */
#include "support/mbchar.h"
#include "support/mbiter.h"
#include "support/mbstr.h"
#include "support/trim.h"

#include "test_locale.h"

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// Checks how text is classified, stepped through, counted, searched and trimmed when a character
// may span several bytes or be malformed. A test whose result depends on the locale sets a
// scoped_locale before the calls that need it, because the same bytes split into different
// characters in "C" and "C.UTF-8". Small helpers turn iterators, search pointers and allocated
// strings into values that can be compared. The search and trim suites take the locale name as a
// parameter and run the same bodies in both.
TEST (MbChar, BasicTable)
{
  int count = 0;
  for (int c = 0; c < 256; c++)
    {
      // The expected set is three control characters plus the 95 codes from space to '~' without
      // '$', '@' and '`': 3 + 95 - 3 = 95, the total checked after the loop.
      bool expected = c == '\t' || c == '\v' || c == '\f'
                      || (c >= ' ' && c <= '~' && c != '$' && c != '@' && c != '`');
      // Values from 128 up turn negative in the cast where char is signed, and the predicate still
      // has to answer false for them.
      EXPECT_EQ (is_basic (static_cast<char> (c)), expected) << c;
      count += is_basic (static_cast<char> (c));
    }
  EXPECT_EQ (count, 95);
  EXPECT_TRUE (is_basic ('A'));
  EXPECT_FALSE (is_basic ('$'));
  EXPECT_FALSE (is_basic ('\n'));
  EXPECT_FALSE (is_basic ('\0'));
}

TEST (MbStr, Strnlen1)
{
  // The result is the length including the terminator, capped at the second argument. "abc" has 4
  // bytes with its NUL, so a limit of 10 gives 4 and a limit of 2 gives 2.
  EXPECT_EQ (strnlen1 ("abc", 10), 4u);
  EXPECT_EQ (strnlen1 ("abc", 2), 2u);
  EXPECT_EQ (strnlen1 ("abc", 3), 3u);
  EXPECT_EQ (strnlen1 ("abc", 4), 4u);
  EXPECT_EQ (strnlen1 ("", 5), 1u);
}

/* The characters an iterator yields: their bytes and validity.  */
static std::vector<std::pair<std::string, bool>>
characters (const char *s)
{
  std::vector<std::pair<std::string, bool>> out;
  mbui_iterator it;
  // A character is read only between an mbui_avail that returned true and the following
  // mbui_advance. Its bytes are copied out, so the result does not depend on the iterator
  // afterwards.
  for (mbui_init (it, s); mbui_avail (it); mbui_advance (it))
    out.emplace_back (std::string (mbui_cur_ptr (it), mb_len (mbui_cur (it))),
                      mbui_cur (it).valid);
  return out;
}

TEST (MbIter, DecodesUtf8WithInvalidAndIncomplete)
{
  scoped_locale loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  using V = std::vector<std::pair<std::string, bool>>;
  // Two bytes that form one character come back as a single entry of length 2.
  EXPECT_EQ (characters ("a$\xc3\xa9"), (V { { "a", true }, { "$", true }, { "\xc3\xa9", true } }));
  // The literal is split because 'b' is a hex digit and would otherwise become part of the escape.
  // The invalid byte takes up one position and decoding resumes right after it.
  EXPECT_EQ (characters ("\xff" "b"), (V { { "\xff", false }, { "b", true } }));
  /* A lead byte cut off by the end is one invalid character.  */
  EXPECT_EQ (characters ("x\xc3"), (V { { "x", true }, { "\xc3", false } }));
  EXPECT_EQ (characters (""), V {});
}

TEST (MbIter, DollarGoesThroughTheConverter)
{
  scoped_locale loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  mbui_iterator it;
  // '$' is outside the basic set checked in BasicTable, while 'A' below is inside it, so the two
  // cover both kinds of character.
  mbui_init (it, "$");
  ASSERT_TRUE (mbui_avail (it));
  EXPECT_TRUE (mbui_cur (it).valid);
  EXPECT_EQ (mbui_cur (it).wc, L'$');
  /* After a complete character the shift state is initial again.  */
  EXPECT_FALSE (it.shifted);
  mbui_init (it, "A");
  ASSERT_TRUE (mbui_avail (it));
  EXPECT_EQ (mbui_cur (it).wc, L'A');
}

TEST (MbIter, BoundedStopsAtTheEndPointer)
{
  scoped_locale loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  // Four text bytes hold two characters of two bytes each. A limit of 3 leaves one whole character
  // and one lead byte.
  const char text[] = "\xc3\xa9\xc3\xa9";
  mbi_iterator it;
  std::vector<std::string> got;
  /* The end pointer cuts the second character in half.  */
  for (mbi_init (it, text, 3); mbi_avail (it); mbi_advance (it))
    got.emplace_back (mbi_cur_ptr (it), mb_len (mbi_cur (it)));
  // The cut character is still yielded, as a piece of one byte, and the byte beyond the limit is
  // not read into it.
  EXPECT_EQ (got, (std::vector<std::string> { "\xc3\xa9", "\xc3" }));
}

TEST (MbIter, CopyAndReloc)
{
  scoped_locale loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  char text[] = "\xc3\xa9z";
  mbui_iterator a, b;
  mbui_init (a, text);
  ASSERT_TRUE (mbui_avail (a));
  mbuiter_multi_copy (&b, &a);
  // The copied iterator refers to the same text as the original, and its current character is
  // already decoded.
  EXPECT_EQ (mbui_cur_ptr (b), text);
  EXPECT_TRUE (same_character (mbui_cur (a), mbui_cur (b)));

  // The second buffer holds the same text two bytes in, so a relocated iterator has to land at
  // offset 2.
  std::string moved = std::string ("..") + text;
  mbuiter_multi_reloc (&b, moved.data () + 2 - text);
  EXPECT_EQ (mbui_cur_ptr (b), moved.data () + 2);
  // Advancing after the move steps over the two bytes of the first character within the new buffer
  // and reaches 'z' there.
  mbui_advance (b);
  ASSERT_TRUE (mbui_avail (b));
  EXPECT_EQ (*mbui_cur_ptr (b), 'z');

  mbi_iterator c;
  mbi_init (c, text, 3);
  mbiter_multi_reloc (&c, moved.data () + 2 - text);
  // Relocation has to shift the end pointer as well: the limit was 3 bytes into the text, which
  // starts at offset 2, hence 5.
  EXPECT_EQ (c.limit, moved.data () + 5);
}

TEST (MbChar, CopyOwnsBufferedBytes)
{
  mbchar src;
  memcpy (src.buf, "\xc3\xa9", 2);
  // The character refers to its own buffer here, so a plain copy of the pointer would leave the
  // destination tied to src.
  src.ptr = src.buf;
  src.bytes = 2;
  src.valid = true;
  src.wc = 0xe9;
  mbchar dst;
  mb_copy (&dst, &src);
  // The copy has to point at its own buffer, or it would dangle once the source is gone.
  EXPECT_EQ (dst.ptr, dst.buf);
  EXPECT_EQ (memcmp (dst.buf, "\xc3\xa9", 2), 0);

  const char *outside = "xy";
  // Bytes that lie outside the buffer are not taken over; the copy keeps the same outside pointer.
  src.ptr = outside;
  mb_copy (&dst, &src);
  EXPECT_EQ (dst.ptr, outside);
}

TEST (MbChar, SameCharacter)
{
  mbchar a { "a", 1, true, L'a', {} };
  // Only the first byte belongs to this character, because the length is 1. The "bc" behind it
  // must not affect the comparison.
  mbchar a2 { "abc", 1, true, L'a', {} };
  mbchar b { "b", 1, true, L'b', {} };
  mbchar bad1 { "\xff", 1, false, 0, {} };
  mbchar bad2 { "\xff" "x", 1, false, 0, {} };
  mbchar bad3 { "\xfe", 1, false, 0, {} };
  EXPECT_TRUE (same_character (a, a2));
  EXPECT_FALSE (same_character (a, b));
  // Invalid characters have no usable wide code, so their bytes decide: \xff equals \xff but not
  // \xfe. An invalid character never equals the valid one.
  EXPECT_TRUE (same_character (bad1, bad2));
  EXPECT_FALSE (same_character (bad1, bad3));
  EXPECT_FALSE (same_character (bad1, a));
}

TEST (MbChar, WidthAux)
{
  scoped_locale loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  // The results cover one column, two columns and none.
  EXPECT_EQ (mb_width_aux (L'a'), 1);
  EXPECT_EQ (mb_width_aux (0x4e00), 2);
  EXPECT_EQ (mb_width_aux (0x0301), 0);
  EXPECT_EQ (mb_width_aux (0x07), 0);    /* control: no width, counts 0 */
}

TEST (MbStr, Mbslen)
{
  {
    scoped_locale loc ("C");
    // In the C locale each byte counts as a character: 2 + 1 + 2 = 5. The UTF-8 count of the same
    // bytes below is 3.
    EXPECT_EQ (mbslen ("\xc3\xa9t\xc3\xa9"), 5u);
  }
  scoped_locale loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  EXPECT_EQ (mbslen (""), 0u);
  EXPECT_EQ (mbslen ("\xc3\xa9t\xc3\xa9"), 3u);
  EXPECT_EQ (mbslen ("ab\xc3"), 3u);     /* first byte of a two-byte sequence */
  // Each invalid byte counts as one character of its own.
  EXPECT_EQ (mbslen ("\xff\xfe"), 2u);
}

/* mbsstr against std::string::find; for valid UTF-8 a byte match is a
   character match.  */
static void
check_search (const std::string &hay, const std::string &needle)
{
  const char *r = mbsstr (hay.c_str (), needle.c_str ());
  // find reports the first occurrence, so mbsstr has to return a pointer to the first match and
  // not just to some match.
  size_t pos = hay.find (needle);
  if (pos == std::string::npos)
    EXPECT_EQ (r, nullptr) << hay.size () << " / " << needle;
  else
    EXPECT_EQ (r, hay.c_str () + pos) << hay.size () << " / " << needle;
}

// The parameter is the locale name; each TEST_P below runs once for every name given at the
// instantiation.
class MbsstrBothLocales : public ::testing::TestWithParam<const char *> {};

TEST_P (MbsstrBothLocales, EdgeCases)
{
  scoped_locale loc (GetParam ());
  ASSERT_TRUE (loc.ok);
  const char *h = "haystack";
  // An empty needle matches at the very start, and this holds for an empty haystack too.
  EXPECT_EQ (mbsstr (h, ""), h);
  EXPECT_EQ (mbsstr ("", "a"), nullptr);
  const char *empty = "";
  EXPECT_EQ (mbsstr (empty, ""), empty);
  EXPECT_EQ (mbsstr (h, "stack"), h + 3);
  EXPECT_EQ (mbsstr (h, "haystacks"), nullptr);
  EXPECT_EQ (mbsstr (h, "k"), h + 7);
}

TEST_P (MbsstrBothLocales, LongNearMatchesSwitchToTableSearch)
{
  scoped_locale loc (GetParam ());
  ASSERT_TRUE (loc.ok);
  // Each pair gives the number of 'a's in the haystack and in the needle; a 'b' is appended to the
  // needle. Nearly every start position matches a long run before it fails, the worst case for a
  // naive search.
  struct { size_t hay_a, needle_a; } cases[] = {
    { 1000, 10 }, { 5000, 300 }, { 3000, 700 } /* table above the stack limit */,
    { 50, 49 }, { 12, 11 },
  };
  for (auto c : cases)
    {
      std::string needle = std::string (c.needle_a, 'a') + "b";
      // The match lies at hay_a - needle_a, for instance 1000 - 10 = 990.
      check_search (std::string (c.hay_a, 'a') + "b", needle);
      // The haystack holds a second match further on, and the first one must still be the one
      // returned.
      check_search (std::string (c.hay_a, 'a') + "b" + std::string (c.hay_a, 'a') + "b", needle);
      check_search (std::string (c.hay_a, 'a'), needle);   /* not present */
      // The extra 'a' moves the match one place to 991 for the first pair, and more text follows
      // it.
      check_search (std::string (c.hay_a, 'a') + "ab" + "aaaa", needle);
    }
  /* A periodic needle, where the table matters.  */
  std::string hay;
  for (int i = 0; i < 400; i++)
    hay += "abaabaab";
  // The 'X' occurs only at the end, so the sole match starts at 400 * 8 = 3200, after many partial
  // matches.
  check_search (hay + "abaabaabaabX", "abaabaabaabX");
  check_search (hay, "abaabaabaabaaX");
}

TEST_P (MbsstrBothLocales, RandomTextsAgreeWithPlainFind)
{
  scoped_locale loc (GetParam ());
  ASSERT_TRUE (loc.ok);
  // The fixed seed makes every run produce the same texts, so a failure can be repeated.
  std::mt19937 rng (12345);
  const char *alphabet[] = { "a", "b", "\xc3\xa9" };
  auto make = [&] (size_t len, int letters)
    {
      std::string s;
      for (size_t i = 0; i < len; i++)
        s += alphabet[rng () % letters];
      return s;
    };
  for (int round = 0; round < 2000; round++)
    {
      // The count selects how much of the alphabet is used: 1 gives runs of "a" only, 3 adds the
      // two-byte letter. Few letters make matches and near matches frequent.
      int letters = 1 + rng () % 3;
      std::string hay = make (rng () % 200, letters);
      // The needle has 1 to 20 letters and is never empty, while the haystack may be.
      std::string needle = make (1 + rng () % 20, letters);
      check_search (hay, needle);
    }
}

INSTANTIATE_TEST_SUITE_P (Locales, MbsstrBothLocales, ::testing::Values ("C", "C.UTF-8"));

TEST (MbStr, MultibyteSearchMatchesCharactersNotBytes)
{
  scoped_locale loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  /* "\xa9" alone is an invalid character; it does not match the second
     byte of the valid character "\xc3\xa9".  */
  const char *h = "\xc3\xa9 \xa9";
  // The byte at offset 1 belongs to a valid character and is skipped; the lone one at offset 3
  // matches.
  EXPECT_EQ (mbsstr (h, "\xa9"), h + 3);
  // From here the C locale applies, where every byte is a character, so the same search stops at
  // offset 1.
  scoped_locale c ("C");
  EXPECT_EQ (mbsstr (h, "\xa9"), h + 1);
}

TEST (MbStr, KnuthMorrisPratt)
{
  // An expected value of -1 stands for a null result. In the first row five characters match, then
  // 'c' meets 'd'; the "ab" just read is also the start of the needle, so the search goes on from
  // there and matches at 3.
  struct { const char *hay, *needle; long expected; } cases[] = {
    { "abcabcabd", "abcabd", 3 },
    { "aaaaab", "aab", 3 },
    { "ababababc", "ababc", 4 },
    { "abc", "abcd", -1 },
    { "abc", "c", 2 },
    { "", "a", -1 },
    { "xyzxyzxyq", "xyq", 6 },
  };
  for (auto c : cases)
    {
      // The preset value is neither null nor a place in the haystack, so a search that never
      // stores its result is noticed.
      const char *result = reinterpret_cast<const char *> (1);
      // The return value says only that the search could be carried out; a missing needle still
      // returns true, with a null result.
      ASSERT_TRUE (knuth_morris_pratt (c.hay, c.needle, strlen (c.needle), &result));
      EXPECT_EQ (result == nullptr ? -1 : result - c.hay, c.expected) << c.hay << " " << c.needle;
      scoped_locale loc ("C.UTF-8");
      ASSERT_TRUE (knuth_morris_pratt_multibyte (c.hay, c.needle, &result));
      EXPECT_EQ (result == nullptr ? -1 : result - c.hay, c.expected) << c.hay << " " << c.needle;
    }
  scoped_locale loc ("C.UTF-8");
  const char *h = "\xc3\xa9\xc3\xa9\xc3\xa8\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa8!";
  const char *result;
  ASSERT_TRUE (knuth_morris_pratt_multibyte (h, "\xc3\xa9\xc3\xa9\xc3\xa8", &result));
  EXPECT_EQ (result, h);
  // This needle starts at the fourth character. Three characters of two bytes precede it, so the
  // byte offset is 6.
  ASSERT_TRUE (knuth_morris_pratt_multibyte (h, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa8", &result));
  EXPECT_EQ (result, h + 6);
}

static std::string
trimmed (const char *s, int how)
{
  // trim2 returns an allocated string that the caller owns, so it is copied and then freed.
  char *t = trim2 (s, how);
  std::string r (t);
  free (t);
  return r;
}

class TrimBothLocales : public ::testing::TestWithParam<const char *> {};

TEST_P (TrimBothLocales, Modes)
{
  scoped_locale loc (GetParam ());
  ASSERT_TRUE (loc.ok);
  // White space between words stays in every mode. Text made only of white space becomes empty
  // even when just the leading side is trimmed.
  struct { const char *in; int how; const char *out; } cases[] = {
    { "  a b \t\n", TRIM_BOTH, "a b" },
    { "  a b \t\n", TRIM_LEADING, "a b \t\n" },
    { "  a b \t\n", TRIM_TRAILING, "  a b" },
    { " \t  ", TRIM_BOTH, "" },
    { " \t  ", TRIM_LEADING, "" },
    { "", TRIM_BOTH, "" },
    { "x", TRIM_BOTH, "x" },
    { "\xc3\xa9 ", TRIM_BOTH, "\xc3\xa9" },
  };
  for (auto c : cases)
    EXPECT_EQ (trimmed (c.in, c.how), c.out) << '"' << c.in << "\" " << c.how;
}

INSTANTIATE_TEST_SUITE_P (Locales, TrimBothLocales, ::testing::Values ("C", "C.UTF-8"));

TEST (Trim, MultibyteWhiteSpaceAndInvalidBytes)
{
  scoped_locale loc ("C.UTF-8");
  ASSERT_TRUE (loc.ok);
  /* U+3000 IDEOGRAPHIC SPACE is white space; an invalid byte is not.  */
  EXPECT_EQ (trimmed ("\xe3\x80\x80x\xe3\x80\x80", TRIM_BOTH), "x");
  // The invalid bytes at both ends stop the trimming, so the space between them is kept.
  EXPECT_EQ (trimmed ("\xff \xff", TRIM_BOTH), "\xff \xff");
  // Trimming from the end removes one space and stops at the invalid byte, leaving the space
  // before it.
  EXPECT_EQ (trimmed ("a \xff ", TRIM_TRAILING), "a \xff");
}
