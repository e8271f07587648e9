/* Times the fuzzy message index: building it and searching it, on a real
   catalog pair (git.it.po searched with the msgids of git.pot that it lacks)
   and on a generated 50,000-message catalog, with 1 to 8 threads sharing
   one index.  Usage: bench_fuzzy_index [CORPUS-DIR [QUERIES]]: QUERIES (default 15000)
   generated queries, two thirds edited msgids and one third new ones.  */
#include "merge/fuzzy-index.h"

#include "catalog/fuzzy-score.h"
#include "support/xalloc.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog-abstract.h"
#include "catalog/read-catalog.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <random>
#include <sys/resource.h>
#include <string>
#include <thread>
#include <vector>

namespace
{

double
seconds_since (std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
}

/* Searches every query on THREADS threads sharing FINDEX; returns the wall
   time and counts the matches.  */
double
search_all (const message_fuzzy_index *findex, const std::vector<const char *> &queries,
            unsigned threads, bool heuristic, size_t *matches)
{
  // Both counters are shared by the threads. Since next.fetch_add hands out each index once, no
  // query is searched twice, and a thread that drew slow queries simply takes fewer of them.
  std::atomic<size_t> next{0}, found{0};
  auto start = std::chrono::steady_clock::now ();
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; t++)
    pool.emplace_back ([&] () {
      // Matches are counted per thread and added to the shared total once at the end, so the
      // threads do not contend for found on each hit.
      size_t local = 0;
      for (size_t i; (i = next.fetch_add (1)) < queries.size ();)
        if (message_fuzzy_index_search (findex, nullptr, queries[i],
                                        FUZZY_MATCH_THRESHOLD, heuristic))
          local++;
      found += local;
    });
  // The joins must come before found is read and before the function returns, because the threads
  // hold references to its locals. The time returned therefore includes starting and joining the
  // threads.
  for (auto &th : pool)
    th.join ();
  *matches = found;
  return seconds_since (start);
}

// Builds the index three times, keeping the best time and the last index, then searches that one
// index in all eight combinations of heuristic and thread count. QUERIES holds borrowed pointers,
// so their strings must outlive the call.
void
run (const char *title, const message_list *catalog, const std::vector<const char *> &queries,
     const char *charset)
{
  std::printf ("%s: %zu messages, %zu queries\n", title, catalog->nitems, queries.size ());
  double best_build = 1e9;
  message_fuzzy_index *findex = nullptr;
  size_t index_bytes = 0;
  for (int rep = 0; rep < 3; rep++)
    {
      // The previous index goes before the heap is read, otherwise its release during the measured
      // span would distort index_bytes.
      if (findex)
        message_fuzzy_index_free (findex);
      size_t before = mallinfo2 ().uordblks;
      auto start = std::chrono::steady_clock::now ();
      findex = message_fuzzy_index_alloc (catalog, charset);
      best_build = std::min (best_build, seconds_since (start));
      index_bytes = mallinfo2 ().uordblks - before;
    }
  size_t msgid_bytes = 0;
  for (size_t i = 0; i < catalog->nitems; i++)
    msgid_bytes += strlen (catalog->item[i]->msgid) + 1;
  std::printf ("  build: %.3f s, index %.1f MB for %.1f MB of msgids\n", best_build,
               index_bytes / 1e6, msgid_bytes / 1e6);
  for (bool heuristic : { false, true })
    for (unsigned threads : { 1u, 2u, 4u, 8u })
      {
        size_t matches = 0;
        // std::clock adds up the processor time of all threads, so four threads busy for 1 s of
        // wall time show about 4 s of CPU. Comparing the two figures shows what sharing the index
        // costs.
        std::clock_t cpu_start = std::clock ();
        double t = search_all (findex, queries, threads, heuristic, &matches);
        double cpu = (double) (std::clock () - cpu_start) / CLOCKS_PER_SEC;
        std::printf ("  search%s, %u thread%s: %.3f s, cpu %.3f s (%zu matches)\n",
                     heuristic ? " with heuristic" : "", threads, threads > 1 ? "s" : "",
                     t, cpu, matches);
      }
  message_fuzzy_index_free (findex);
}

// Both strings are duplicated, so callers may pass temporaries. The msgstr length includes the
// terminating NUL.
message *
new_message (const std::string &msgid, const std::string &msgstr)
{
  return message_alloc (nullptr, xstrdup (msgid.c_str ()), nullptr,
                        static_cast<const char *> (xmemdup (msgstr.c_str (), msgstr.size () + 1)),
                        msgstr.size () + 1, nullptr);
}

/* Words of the real template, so that the generated msgids have a
   realistic vocabulary and 4-gram distribution.  */
std::vector<std::string>
vocabulary_of (const message_list *mlp)
{
  // Repeated words stay in the list, so a uniform pick from it favours the words that are frequent
  // in the template.
  std::vector<std::string> words;
  for (size_t i = 0; i < mlp->nitems; i++)
    {
      std::string w;
      // The loop has no condition of its own because the final NUL must pass through the separator
      // branch first, which stores the last word before breaking out. Runs of separators yield no
      // empty words.
      for (const char *p = mlp->item[i]->msgid;; p++)
        {
          if (*p != '\0' && *p != ' ' && *p != '\n')
            w += *p;
          else
            {
              if (!w.empty ())
                words.push_back (w);
              w.clear ();
              if (*p == '\0')
                break;
            }
        }
    }
  return words;
}

} // namespace

int
main (int argc, char **argv)
{
  setvbuf (stdout, nullptr, _IOLBF, 0);
  std::string dir = argc > 1 ? argv[1] : VOX_CORPUS_DIR;
  auto start = std::chrono::steady_clock::now ();
  message_list *def = read_catalog_file ((dir + "/po/git.it.po").c_str (), &input_format_po)
                        ->item[0]->messages;
  message_list *ref = read_catalog_file ((dir + "/pot/git.pot").c_str (), &input_format_po)
                        ->item[0]->messages;
  std::printf ("reading both catalogs: %.3f s\n", seconds_since (start));
  std::vector<const char *> queries;
  // The queries point into the messages of ref, which therefore has to stay allocated; its msgids
  // also feed the huge message and the vocabulary below.
  for (size_t j = 0; j < ref->nitems; j++)
    if (message_list_search (def, ref->item[j]->msgctxt, ref->item[j]->msgid) == nullptr)
      queries.push_back (ref->item[j]->msgid);
  run ("git.it.po searched with git.pot", def, queries, po_charset_utf8);

  /* A 10 MB msgid: in the catalog, and as a query (one that nearly
     matches it, and one unlike anything).  */
  {
    std::string huge;
    // Steps through the template seven messages at a time, wrapping at its end: with 10 messages
    // the order would be 0, 7, 4, 1, 8 and so on.
    for (size_t j = 0; huge.size () < 10000000; j = (j + 7) % ref->nitems)
      huge += std::string (ref->item[j]->msgid) + " ";
    message_list *with_huge = message_list_alloc (false);
    for (size_t i = 0; i < def->nitems; i++)
      message_list_append (with_huge, def->item[i]);
    message_list_append (with_huge, new_message (huge, "t"));
    auto start = std::chrono::steady_clock::now ();
    message_fuzzy_index *findex = message_fuzzy_index_alloc (with_huge, po_charset_utf8);
    std::printf ("10 MB msgid: build %.3f s", seconds_since (start));
    std::string near = huge;
    // One changed byte in the middle keeps the length equal but rules out an exact match.
    near[near.size () / 2] = '#';
    start = std::chrono::steady_clock::now ();
    message *found = message_fuzzy_index_search (findex, nullptr, near.c_str (),
                                                 FUZZY_MATCH_THRESHOLD, false);
    std::printf (", near query %.3f s (%s)", seconds_since (start), found ? "found" : "none");
    std::string unlike (10000000, 'x');
    // Every third byte is overwritten, giving "axxdxxgxx..." with a period of 78 bytes and no
    // spaces.
    for (size_t k = 0; k < unlike.size (); k += 3)
      unlike[k] = (char) ('a' + k % 26);
    start = std::chrono::steady_clock::now ();
    found = message_fuzzy_index_search (findex, nullptr, unlike.c_str (),
                                        FUZZY_MATCH_THRESHOLD, false);
    std::printf (", unlike query %.3f s (%s)\n", seconds_since (start), found ? "found" : "none");
    message_fuzzy_index_free (findex);
    // Only the last message was made for this list; the others are shared with def. It is freed
    // alone, and the list is released with 1, unlike big below, whose messages are all its own.
    message_free (with_huge->item[with_huge->nitems - 1]);
    message_list_free (with_huge, 1);
  }

  /* A generated catalog of 50,000 messages of 1 to 20 words; the queries
     are 20% of them edited by one word and 10% new ones.  */
  std::vector<std::string> words = vocabulary_of (ref);
  std::mt19937 rng (20261221);
  auto random_msgid = [&] () {
    size_t n = 1 + rng () % 20;
    std::string s;
    for (size_t k = 0; k < n; k++)
      s += (k ? " " : "") + words[rng () % words.size ()];
    return s;
  };
  message_list *big = message_list_alloc (false);
  std::vector<std::string> msgids;
  // The msgids are also kept as strings, to be edited into queries later. Short ones may repeat,
  // as nothing here checks for duplicates.
  for (size_t i = 0; i < 50000; i++)
    {
      msgids.push_back (random_msgid ());
      message_list_append (big, new_message (msgids.back (), "t " + msgids.back ()));
    }
  std::vector<std::string> query_text;
  size_t nqueries = argc > 2 ? (size_t) atol (argv[2]) : 15000;
  // With the default 15000 this makes 10000 edited queries, and the next loop adds 5000 new ones.
  for (size_t i = 0; i < nqueries * 2 / 3; i++)
    {
      std::string s = msgids[rng () % msgids.size ()];
      // Looks for a space from a random position on and inserts a word before it: "open file now"
      // with the space at 4 becomes "open WORD file now". When no space follows, the word is
      // appended. The modulo needs a non-empty msgid, which holds because each has at least one
      // non-empty word.
      size_t at = s.find (' ', rng () % (s.size ()));
      if (at == std::string::npos)
        s += " " + words[rng () % words.size ()];
      else
        s.insert (at, " " + words[rng () % words.size ()]);
      query_text.push_back (s);
    }
  for (size_t i = nqueries * 2 / 3; i < nqueries; i++)
    query_text.push_back (random_msgid ());
  // The pointers are taken only once query_text is complete, since its growth can move the strings
  // and leave earlier c_str results dangling.
  std::vector<const char *> big_queries;
  for (const std::string &q : query_text)
    big_queries.push_back (q.c_str ());
  run ("generated catalog", big, big_queries, po_charset_utf8);

  message_list_free (big, 0);
  // The peak covers the whole process, including the 10 MB msgid part. Linux reports ru_maxrss in
  // kilobytes, hence the division by 1024.
  struct rusage usage;
  getrusage (RUSAGE_SELF, &usage);
  std::printf ("peak resident memory: %ld MB\n", usage.ru_maxrss / 1024);
  return 0;
}
