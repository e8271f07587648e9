/* Reading a list of file names, one a line.  */
#include "catalog/file-list.h"
#include "support/error.h"
#include "support/nls.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Collects bytes into one line buffer; at each newline flush_line trims it, appends it to the
// result unless it is to be skipped, and clears it for the next line.
string_list *
read_names_from_file (const char *file_name)
{
  bool use_stdin = strcmp (file_name, "-") == 0;
  FILE *fp = use_stdin ? stdin : fopen (file_name, "r");
  if (fp == nullptr)
    error (EXIT_FAILURE, errno, _("error while opening \"%s\" for reading"), file_name);

  string_list *result = string_list_alloc ();
  std::string line;
  auto flush_line = [&] () {
    size_t n = line.size ();
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t' || line[n - 1] == '\r'
                     || line[n - 1] == '\f' || line[n - 1] == '\v'))
      n--;
    line.resize (n);
    // Leading blanks were not cut, so " #x" counts as a name.
    if (!line.empty () && line[0] != '#')
      string_list_append (result, line.c_str ());
    line.clear ();
  };
  for (int c; (c = getc (fp)) != EOF;)
    {
      if (c == '\n')
        flush_line ();
      else
        line.push_back (static_cast<char> (c));
    }
  // Handles a last line without a newline; after a final newline the buffer is empty and adds
  // nothing.
  flush_line ();
  if (ferror (fp))
    error (EXIT_FAILURE, errno, _("error while reading \"%s\""), file_name);
  if (!use_stdin)
    fclose (fp);
  return result;
}
