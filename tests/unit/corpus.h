/* Where the unit tests find the shared corpus of real catalogs: the
   directory named by $VOX_CORPUS_DIR when that is set, else the build's
   VOX_CORPUS_DIR.  The tests that read it belong to test suites named
   Corpus..., which CTest runs as tests of their own, and begin with
   REQUIRE_CORPUS (), which skips them when the corpus is absent.  */
#ifndef VOX_TESTS_UNIT_CORPUS_H
#define VOX_TESTS_UNIT_CORPUS_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

inline std::string
corpus_dir ()
{
  const char *dir = std::getenv ("VOX_CORPUS_DIR");
  return dir != nullptr && dir[0] != '\0' ? dir : VOX_CORPUS_DIR;
}

inline bool
corpus_present ()
{
  struct stat st;
  return stat (corpus_dir ().c_str (), &st) == 0 && S_ISDIR (st.st_mode);
}

#define REQUIRE_CORPUS()                                                        \
  do                                                                            \
    if (!corpus_present ())                                                     \
      GTEST_SKIP () << "no corpus at " << corpus_dir ()                         \
                    << ": point VOX_CORPUS_DIR at it (cmake -DVOX_CORPUS_DIR=DIR," \
                    << " or in the environment)";                               \
  while (0)

#endif
