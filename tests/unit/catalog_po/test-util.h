/* Helpers of the catalog tests: temporary files and a diagnostics hook
   that records instead of printing (and never ends the program).  */
#ifndef VOX_TESTS_CATALOG_PO_TEST_UTIL_H
#define VOX_TESTS_CATALOG_PO_TEST_UTIL_H

#include "catalog/xerror.h"
#include "support/error.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace test_util {

/* Diagnostics as "SEVERITY|FILE:LINE|TEXT".  */
inline std::vector<std::string> diagnostics;

inline void
record_xerror (int severity, const message *, const char *filename, size_t lineno, size_t,
               int, const char *text)
{
  std::string s = std::to_string (severity) + "|";
  if (filename)
    {
      s += filename;
      if (lineno != (size_t) -1)
        s += ":" + std::to_string (lineno);
    }
  s += "|";
  s += text;
  diagnostics.push_back (s);
  /* Counted as the default hook counts.  */
  if (severity != PO_SEVERITY_WARNING)
    ++rpl_error_message_count;
}

inline void
record_xerror2 (int severity, const message *mp1, const char *f1, size_t l1, size_t c1, int m1,
                const char *t1, const message *mp2, const char *f2, size_t l2, size_t c2,
                int m2, const char *t2)
{
  record_xerror (severity, mp1, f1, l1, c1, m1, t1);
  record_xerror (severity, mp2, f2, l2, c2, m2, t2);
  --rpl_error_message_count;
}

/* Installs the recording hooks for the lifetime of the object.  */
struct recording
{
  po_xerror_fn *saved1 = po_xerror;
  po_xerror2_fn *saved2 = po_xerror2;
  recording ()
  {
    diagnostics.clear ();
    po_xerror = record_xerror;
    po_xerror2 = record_xerror2;
  }
  ~recording ()
  {
    po_xerror = saved1;
    po_xerror2 = saved2;
  }
};

inline std::string
temp_dir ()
{
  static std::string dir;
  if (dir.empty ())
    {
      char tmpl[] = "/tmp/vox-catalog-test-XXXXXX";
      dir = mkdtemp (tmpl);
    }
  return dir;
}

/* Writes CONTENT to a file NAME in the temporary directory; its path.  */
inline std::string
write_file (const std::string &name, const std::string &content)
{
  std::string path = temp_dir () + "/" + name;
  std::ofstream (path, std::ios::binary) << content;
  return path;
}

inline std::string
read_file (const std::string &path)
{
  std::ifstream in (path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf ();
  return s.str ();
}

} // namespace test_util

#endif
