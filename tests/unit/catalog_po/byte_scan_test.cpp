/* The block scans of the PO lexer and writer against a byte-by-byte
   reference: every stop byte at every place of texts long enough for the
   block loops and their tails, with bytes of 0x80 and above before and
   after it, in the vector form and in the portable word form alike.  */
#include "catalog/byte-scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct scan_result
{
  size_t stop;
  bool high;
  bool operator== (const scan_result &o) const { return stop == o.stop && high == o.high; }
};

std::ostream &
operator<< (std::ostream &out, const scan_result &r)
{
  return out << "stop " << r.stop << (r.high ? " high" : " ascii");
}

template <typename IsStop>
scan_result
reference (const std::string &s, IsStop is_stop)
{
  scan_result r = { s.size (), false };
  for (size_t i = 0; i < s.size (); i++)
    {
      if (is_stop ((unsigned char) s[i]))
        {
          r.stop = i;
          return r;
        }
      if ((unsigned char) s[i] >= 0x80)
        r.high = true;
    }
  return r;
}

/* The scans under test, each a name and a function.  */
struct scan
{
  const char *name;
  const char *(*find) (const char *p, const char *end, bool *high);
  bool (*is_stop) (unsigned char c);
};

const char *
string_words (const char *p, const char *end, bool *high)
{
  return byte_scan::find_words (p, end, high, byte_scan::string_stops, byte_scan::is_string_stop);
}

const char *
escape_words (const char *p, const char *end, bool *high)
{
  return byte_scan::find_words (p, end, high, byte_scan::escape_stops, byte_scan::is_escape_stop);
}

const scan scans[] = {
  { "string", byte_scan::find_string_stop, byte_scan::is_string_stop },
  { "string words", string_words, byte_scan::is_string_stop },
  { "escape", byte_scan::find_escape_stop, byte_scan::is_escape_stop },
  { "escape words", escape_words, byte_scan::is_escape_stop },
};

scan_result
run (const scan &sc, const std::string &s)
{
  /* A copy of its own size, so that a read past the end is caught by the
     sanitizer.  */
  char *copy = new char[s.size () + 1];
  memcpy (copy, s.data (), s.size ());
  bool high = false;
  const char *at = sc.find (copy, copy + s.size (), &high);
  scan_result r = { (size_t) (at - copy), high };
  delete[] copy;
  return r;
}

TEST (ByteScanTest, TheStopSetsAreTheLexersAndTheWritersOwn)
{
  for (unsigned c = 0; c < 256; c++)
    {
      EXPECT_EQ (byte_scan::is_string_stop (c), c == '"' || c == '\\' || c == '\n') << c;
      EXPECT_EQ (byte_scan::is_escape_stop (c), c < 0x20 || c == 0x7F || c == '"' || c == '\\')
        << c;
    }
}

TEST (ByteScanTest, EveryByteAsAStopAtEveryPlace)
{
  for (const scan &sc : scans)
    for (unsigned c = 0; c < 256; c++)
      for (size_t len : { 0, 1, 7, 8, 9, 15, 16, 17, 31, 33, 40 })
        for (size_t at = 0; at <= len; at++)
          {
            /* Plain letters, C at AT (unless AT is the end).  */
            std::string s (len, 'a');
            if (at < len)
              s[at] = (char) c;
            EXPECT_EQ (run (sc, s), reference (s, sc.is_stop))
              << sc.name << ": byte " << c << " at " << at << " of " << len;
          }
}

TEST (ByteScanTest, HighBytesBeforeAndAfterTheStop)
{
  for (const scan &sc : scans)
    for (size_t len : { 5, 8, 16, 24, 40 })
      for (size_t stop = 0; stop <= len; stop++)
        for (size_t high = 0; high < len; high++)
          {
            std::string s (len, 'x');
            s[high] = '\xC3';
            if (stop < len)
              s[stop] = '"';
            EXPECT_EQ (run (sc, s), reference (s, sc.is_stop))
              << sc.name << ": stop " << stop << ", high byte " << high << " of " << len;
          }
}

TEST (ByteScanTest, RandomTexts)
{
  std::mt19937 gen (28);
  /* Mostly letters, some high bytes, a few of anything.  */
  std::uniform_int_distribution<int> kind (0, 99), any (0, 255), letter ('a', 'z'),
    high (0x80, 0xFF);
  for (int round = 0; round < 4000; round++)
    {
      std::string s (round % 97, ' ');
      for (char &ch : s)
        {
          int k = kind (gen);
          ch = (char) (k < 80 ? letter (gen) : k < 95 ? high (gen) : any (gen));
        }
      for (const scan &sc : scans)
        EXPECT_EQ (run (sc, s), reference (s, sc.is_stop)) << sc.name << ": round " << round;
    }
}

} // namespace
