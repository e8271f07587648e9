/* Speed of the pattern matchers as the selection tool uses them: each
   string of a generated catalog-like text (20 MB by default) is searched
   once.  Fixed strings with 1, 100 and 10,000 keywords, with and without
   case folding, and an extended regular expression made of an alternation
   of 50 words, under the C and the C.UTF-8 locale.  Prints MB/s of the
   search and the compile time beside the total keyword length, which
   should grow at most linearly.
   Usage: bench_libgrep [MEGABYTES]  */
#include "tools/libgrep/libgrep.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using bench_clock = std::chrono::steady_clock;

double
seconds_since (bench_clock::time_point t0)
{
  return std::chrono::duration<double> (bench_clock::now () - t0).count ();
}

/* A random lower-case word of 3 to 12 letters; one in twenty carries a
   two-byte UTF-8 letter.  */
std::string
random_word (std::mt19937 &rng)
{
  static const char *accented[] = { "\xc3\xa9", "\xc3\xbc", "\xc3\xa8", "\xc3\xb1" };
  std::string w;
  size_t n = 3 + rng () % 10;
  for (size_t i = 0; i < n; i++)
    w += static_cast<char> ('a' + rng () % 26);
  if (rng () % 20 == 0)
    w.insert (rng () % w.size (), accented[rng () % 4]);
  return w;
}

/* Strings of 1 to 30 words from a vocabulary, some capitalised, some with
   an embedded newline, like msgids and translations.  */
std::vector<std::string>
make_strings (size_t total_bytes, const std::vector<std::string> &vocabulary, std::mt19937 &rng)
{
  std::vector<std::string> strings;
  size_t total = 0;
  while (total < total_bytes)
    {
      std::string s;
      size_t words = 1 + rng () % 30;
      for (size_t i = 0; i < words; i++)
        {
          std::string w = vocabulary[rng () % vocabulary.size ()];
          if (rng () % 8 == 0)
            w[0] = static_cast<char> (w[0] - 'a' + 'A');
          if (i > 0)
            s += rng () % 25 == 0 ? '\n' : ' ';
          s += w;
        }
      if (rng () % 3 == 0)
        s += '.';
      total += s.size ();
      strings.push_back (std::move (s));
    }
  return strings;
}

struct run_result
{
  double compile_seconds;
  double search_seconds;
  size_t matched;
};

run_result
run (const matcher &m, const std::string &patterns, bool ignore_case,
     const std::vector<std::string> &strings)
{
  run_result r;
  bench_clock::time_point t0 = bench_clock::now ();
  void *compiled = m.compile (patterns.data (), patterns.size (), ignore_case, false, false, '\n');
  r.compile_seconds = seconds_since (t0);
  r.matched = 0;
  t0 = bench_clock::now ();
  for (const std::string &s : strings)
    {
      size_t line_length;
      if (m.execute (compiled, s.data (), s.size (), &line_length, false) != NO_MATCH)
        r.matched++;
    }
  r.search_seconds = seconds_since (t0);
  m.free (compiled);
  return r;
}

} // namespace

int
main (int argc, char **argv)
{
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  if (megabytes == 0)
    megabytes = 20;

  std::mt19937 rng (2024);
  std::vector<std::string> vocabulary;
  for (int i = 0; i < 5000; i++)
    vocabulary.push_back (random_word (rng));
  std::vector<std::string> strings = make_strings (megabytes << 20, vocabulary, rng);
  size_t bytes = 0;
  for (const std::string &s : strings)
    bytes += s.size ();
  double mb = bytes / 1048576.0;
  printf ("%zu strings, %.1f MB\n", strings.size (), mb);

  /* Keyword lists: mostly words absent from the text, a few present, so
     that most strings are searched to their end as in a real selection.  */
  auto keyword_list = [&] (size_t count) {
    std::mt19937 krng (static_cast<unsigned> (count));
    std::string patterns;
    for (size_t i = 0; i < count; i++)
      {
        if (i > 0)
          patterns += '\n';
        patterns += i % 50 == 49 ? vocabulary[krng () % vocabulary.size ()] : random_word (krng) + "q";
      }
    return patterns;
  };
  std::string alternation = "(";
  {
    std::mt19937 arng (50);
    for (int i = 0; i < 50; i++)
      alternation += (i ? "|" : "") + (i % 10 == 9 ? vocabulary[arng () % vocabulary.size ()]
                                                   : random_word (arng) + "q");
    alternation += ")";
  }

  for (const char *locale : { "C", "C.UTF-8" })
    {
      if (setlocale (LC_ALL, locale) == nullptr)
        {
          printf ("locale %s: not available\n", locale);
          continue;
        }
      for (size_t count : { 1, 100, 10000 })
        for (bool ignore_case : { false, true })
          {
            std::string patterns = keyword_list (count);
            run_result r = run (matcher_fgrep, patterns, ignore_case, strings);
            printf ("%-8s -F %5zu keywords %-3s  %8.1f MB/s  compile %7.2f ms for %6zu keyword bytes  %zu matched\n",
                    locale, count, ignore_case ? "-i" : "", mb / r.search_seconds,
                    r.compile_seconds * 1e3, patterns.size (), r.matched);
          }
      /* The plain alternation, and the same with an operator after it,
         which the regular-expression engine alone has to search.  */
      for (const std::string &pattern : { alternation, alternation + "s?" })
        for (bool ignore_case : { false, true })
          {
            run_result r = run (matcher_egrep, pattern, ignore_case, strings);
            printf ("%-8s -E 50-word alternation%-5s %-3s  %8.1f MB/s  compile %7.2f ms  %zu matched\n",
                    locale, pattern == alternation ? "" : " + s?", ignore_case ? "-i" : "",
                    mb / r.search_seconds, r.compile_seconds * 1e3, r.matched);
          }
      if (MB_CUR_MAX > 1)
        {
          /* A keyword byte found only inside characters, far from the
             search start: the time per byte must not grow with the
             distance.  */
          for (size_t n : { 1u << 18, 1u << 20, 1u << 22 })
            {
              std::vector<std::string> one (1, std::string (n, 'a') + "\xc3\xa9" + std::string (n, 'a')
                                                   + "\xc3\xa9");
              run_result r = run (matcher_fgrep, "\xa9", false, one);
              printf ("%-8s -F inside-character byte, %5zu KB string  %8.1f MB/s  %zu matched\n",
                      locale, 2 * n >> 10, 2 * n / 1048576.0 / r.search_seconds, r.matched);
            }
        }
    }
  return 0;
}
