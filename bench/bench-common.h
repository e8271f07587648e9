/* What the extraction benchmarks (bench_xvoxlate and the bench_x_* ones)
   share: seeded random words and sentences for their generated sources,
   the directory the sources go to, trees of generated files of a given
   size, and the timed run of one scanner over a tree.  Each benchmark
   draws all its text from one std::mt19937 with a fixed seed, so its
   trees, and with them its figures, stay the same from run to run; the
   helpers here draw in the order the benchmarks always drew.  */
#ifndef VOX_BENCH_BENCH_COMMON_H
#define VOX_BENCH_BENCH_COMMON_H

#include "extractor/xvoxlate.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <random>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

using bench_clock = std::chrono::steady_clock;

inline double
seconds_since (bench_clock::time_point t0)
{
  return std::chrono::duration<double> (bench_clock::now () - t0).count ();
}

/* A word of 2 to 10 lower-case letters.  */
inline std::string
random_word (std::mt19937 &rng)
{
  std::string w;
  size_t n = 2 + rng () % 9;
  for (size_t i = 0; i < n; i++)
    w += static_cast<char> ('a' + rng () % 26);
  return w;
}

/* COUNT words from WORD, one space between two.  */
template <typename Word>
std::string
joined_words (size_t count, Word word)
{
  std::string s;
  for (size_t i = 0; i < count; i++)
    {
      if (i > 0)
        s += ' ';
      s += word ();
    }
  return s;
}

using word_source = std::string (*) (std::mt19937 &);

inline std::string
random_sentence (std::mt19937 &rng, size_t words, word_source word = random_word)
{
  return joined_words (words, [&] { return word (rng); });
}

/* COUNT sentences of MIN_WORDS to MAX_WORDS words, the messages a
   generated tree marks for translation.  */
inline std::vector<std::string>
random_messages (std::mt19937 &rng, size_t count, size_t min_words, size_t max_words,
                 word_source word = random_word)
{
  std::vector<std::string> messages;
  for (size_t i = 0; i < count; i++)
    {
      size_t words = min_words + rng () % (max_words - min_words + 1);
      messages.push_back (random_sentence (rng, words, word));
    }
  return messages;
}

/* One of MESSAGES, chosen at random.  */
inline const std::string &
pick_message (std::mt19937 &rng, const std::vector<std::string> &messages)
{
  return messages[rng () % messages.size ()];
}

/* Writes TEXT into the file NAME; false after a message when it cannot.  */
inline bool
write_file (const std::string &name, const std::string &text)
{
  FILE *fp = fopen (name.c_str (), "w");
  bool ok = fp != nullptr && fwrite (text.data (), 1, text.size (), fp) == text.size ();
  if (fp != nullptr && fclose (fp) != 0)
    ok = false;
  if (!ok)
    perror (name.c_str ());
  return ok;
}

/* Writes the names of FILES into the file NAME, one a line, for
   "xvoxlate -f NAME".  */
inline bool
write_file_list (const std::string &name, const std::vector<std::string> &files)
{
  std::string list;
  for (const std::string &file : files)
    list += file + "\n";
  return write_file (name, list);
}

inline void
remove_files (const std::vector<std::string> &files)
{
  for (const std::string &file : files)
    unlink (file.c_str ());
}

/* The directory a benchmark writes its trees into: GIVEN when the user
   named one, which is kept with what the benchmark leaves there, else a
   fresh NAME.XXXXXX under $TMPDIR or /tmp, removed with its files when
   the benchmark ends.  PATH is empty (after a message) when no
   temporary directory could be made.  */
struct bench_dir
{
  std::string path;
  bool keep;

  bench_dir (const char *given, const char *name) : keep (given != nullptr)
  {
    if (keep)
      {
        path = given;
        return;
      }
    const char *tmpdir = getenv ("TMPDIR");
    std::string pattern = std::string (tmpdir ? tmpdir : "/tmp") + "/" + name + ".XXXXXX";
    std::vector<char> buf (pattern.begin (), pattern.end ());
    buf.push_back ('\0');
    if (mkdtemp (buf.data ()) == nullptr)
      perror ("mkdtemp");
    else
      path = buf.data ();
  }

  ~bench_dir ()
  {
    if (keep || path.empty ())
      return;
    /* The names first: a directory is not changed while it is read.  */
    std::vector<std::string> files;
    if (DIR *d = opendir (path.c_str ()))
      {
        while (const dirent *entry = readdir (d))
          if (strcmp (entry->d_name, ".") != 0 && strcmp (entry->d_name, "..") != 0)
            files.push_back (path + "/" + entry->d_name);
        closedir (d);
      }
    remove_files (files);
    rmdir (path.c_str ());
  }

  bench_dir (const bench_dir &) = delete;
  bench_dir &operator= (const bench_dir &) = delete;
};

/* The files of one generated tree and their total size in bytes.  */
struct bench_tree
{
  std::vector<std::string> files;
  size_t bytes = 0;
};

/* Adds the files STEM0SUFFIX, STEM1SUFFIX, ... to TREE, each holding what
   GENERATE returns, until TREE holds MEGABYTES millions of bytes; false
   after a message when a file cannot be written.  */
template <typename Generate>
bool
write_tree (bench_tree &tree, const std::string &stem, const std::string &suffix,
            size_t megabytes, Generate generate)
{
  while (tree.bytes < megabytes * 1000000)
    {
      std::string text = generate ();
      std::string name = stem + std::to_string (tree.files.size ()) + suffix;
      if (!write_file (name, text))
        return false;
      tree.files.push_back (name);
      tree.bytes += text.size ();
    }
  return true;
}

/* One timed run of the scanner of LANGUAGE over FILES, as xvoxlate
   extracts them into one catalog.  */
struct extraction_run
{
  msgdomain_list *mdlp;
  double seconds;
  size_t messages;
};

inline extraction_run
time_extraction (std::span<const std::string> files, const char *language)
{
  extractor ex = language_to_extractor (language);
  extraction_run run;
  run.mdlp = msgdomain_list_alloc (true);
  auto t0 = bench_clock::now ();
  for (const std::string &file : files)
    extract_from_file (file.c_str (), ex, run.mdlp);
  run.seconds = seconds_since (t0);
  run.messages = run.mdlp->item[0]->messages->nitems;
  return run;
}

#endif
