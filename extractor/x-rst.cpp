/* Resource string tables, the files a Pascal compiler writes to list the
   resource strings of a program: "IDENTIFIER=EXPRESSION" lines, where the
   expression joins quoted pieces, "#NNN" character codes and "+"
   continuations.  Every string becomes a msgid whose position is the
   identifier, with no line number.  */

#include "extractor/x-rst.h"

#include "extractor/xv-message.h"
#include "support/c-ctype.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

FILE *fp;
const char *real_file_name;
const char *logical_file_name;
int line_number;

char *buffer;
size_t bufmax;
size_t buflen;

/* Identifiers stand in for file names in the positions of the run.  */
std::vector<char *> identifiers;

void
buffer_add (int c)
{
  if (buflen >= bufmax)
    {
      bufmax = 2 * bufmax + 10;
      buffer = static_cast<char *> (xrealloc (buffer, bufmax));
    }
  buffer[buflen++] = (char) c;
}

int
read_char ()
{
  int c = getc (fp);
  if (c == EOF && ferror (fp))
    error (EXIT_FAILURE, errno, _("error while reading \"%s\""), real_file_name);
  return c;
}

[[noreturn]] void
fatal_at_line (const char *format)
{
  error_with_progname = false;
  error (EXIT_FAILURE, 0, format, logical_file_name, line_number);
  abort ();
}

/* Reads the expression after "=" into the buffer; true when it ended at
   the end of the file.  */
bool
read_string_expression ()
{
  for (;;)
    {
      int c = read_char ();
      switch (c)
        {
        case EOF:
          return true;
        case '\n':
          line_number++;
          return false;
        case '\'':
          for (;;)
            {
              c = read_char ();
              if (c == EOF)
                return true;
              if (c == '\n')
                {
                  line_number++;
                  return false;
                }
              if (c == '\'')
                break;
              buffer_add (c);
            }
          break;
        case '#':
          {
            c = read_char ();
            if (!c_isdigit (c))
              fatal_at_line (_("%s:%d: missing number after #"));
            /* Only the value modulo 256 is kept, so it never grows.  */
            int value = 0;
            do
              {
                value = (value * 10 + (c - '0')) % 256;
                c = read_char ();
              }
            while (c_isdigit (c));
            buffer_add (value);
            if (c == EOF)
              return true;
            ungetc (c, fp);
          }
          break;
        case '+':
          c = read_char ();
          if (c == EOF)
            return true;
          if (c == '\n')
            line_number++;
          else
            ungetc (c, fp);
          break;
        default:
          fatal_at_line (_("%s:%d: invalid string expression"));
        }
    }
}

} // namespace

void
extract_rst (FILE *f, const char *real_filename, const char *logical_filename,
             flag_context_list_table_ty *, msgdomain_list *mdlp)
{
  message_list *mlp = mdlp->item[0]->messages;
  fp = f;
  real_file_name = real_filename;
  logical_file_name = logical_filename;
  line_number = 1;

  for (;;)
    {
      int c = read_char ();
      if (c == EOF)
        break;
      if (c == '\n')
        {
          line_number++;
          continue;
        }
      if (c == '#')
        {
          do
            c = read_char ();
          while (c != '\n' && c != EOF);
          if (c == EOF)
            break;
          line_number++;
          continue;
        }

      buflen = 0;
      while (c != '=')
        {
          if (c == '\n' || c == EOF)
            fatal_at_line (_("%s:%d: invalid string definition"));
          buffer_add (c);
          c = read_char ();
        }
      buffer_add ('\0');
      char *identifier = xstrdup (buffer);
      identifiers.push_back (identifier);

      buflen = 0;
      bool at_eof = read_string_expression ();
      buffer_add ('\0');

      filepos pos = { identifier, (size_t) -1 };
      remember_a_message (mlp, nullptr, xstrdup (buffer), null_context, &pos,
                          nullptr, nullptr);
      if (at_eof)
        break;
    }

  fp = nullptr;
  real_file_name = nullptr;
  logical_file_name = nullptr;
}
