/* voxtranslit: copies standard input to standard output line by line,
   transliterating Serbian Cyrillic into Latin script.  In a locale whose
   encoding is not UTF-8, each line goes through UTF-8 and back.  */
#include "tools/filters.h"
#include "support/c-strcase.h"
#include "support/error.h"
#include "support/localcharset.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"
#include "support/striconv.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <getopt.h>
#include <iconv.h>

namespace {

// Uses the same letters as the short options, so main's switch needs one case for both spellings.
const struct option long_options[] = {
  { "help", no_argument, nullptr, 'h' },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

// Never returns, which main relies on: its default case has no break. A failure status goes to
// usage_hint before anything is printed here.
[[noreturn]] void
usage (int status)
{
  if (status != EXIT_SUCCESS)
    usage_hint (status);
  printf (_("Usage: %s [OPTION]\n"), program_name);
  printf ("\n");
  printf (_("Recode Serbian text from Cyrillic to Latin script.\n"));
  printf (_("The input text is read from standard input.  The converted text is output to\n"
            "standard output.\n"));
  printf ("\n");
  printf (_("Informative output:\n"));
  printf (_("  -h, --help                  display this help and exit\n"));
  printf (_("  -V, --version               output version information and exit\n"));
  printf ("\n");
  print_report_address ();
  exit (status);
}

/* One line of input: LENGTH bytes at BYTES, the newline included when
   there was one; not NUL-terminated.  */
struct linebuffer
{
  // Allocated size of the block, at least as large as length. It is kept from one line to the
  // next, so a later line allocates only if it is longer than the block.
  size_t capacity;
  size_t length;
  char *bytes;
};

// Must run before the first read. Zero capacity makes the first byte trigger an allocation, and
// xrealloc on a null pointer acts as malloc.
void
init_linebuffer (linebuffer *buffer)
{
  buffer->capacity = 0;
  buffer->length = 0;
  buffer->bytes = nullptr;
}

/* The next line of STREAM, or none at the end of the input or after a
   read error.  */
linebuffer *
read_linebuffer (linebuffer *buffer, FILE *stream)
{
  // After a last line without a newline the end-of-file mark is already set, so this ends the loop
  // without another read, which on a terminal could wait for more input.
  if (feof (stream))
    return nullptr;
  size_t n = 0;
  for (;;)
    {
      int c = getc (stream);
      if (c == EOF)
        {
          // Without bytes there is no line to return, and after a read error a partial line is
          // dropped. Otherwise the end of input completes a last line that has no newline.
          if (n == 0 || ferror (stream))
            return nullptr;
          break;
        }
      if (n == buffer->capacity)
        {
          // Doubling plus 40 lets an empty buffer grow too: the sizes run 0, 40, 120, 280. The
          // growing step keeps the number of reallocations low for long lines.
          buffer->capacity = xsum (xsum (buffer->capacity, buffer->capacity), 40);
          buffer->bytes = (char *) xrealloc (buffer->bytes, buffer->capacity);
        }
      buffer->bytes[n++] = (char) c;
      if (c == '\n')
        break;
    }
  buffer->length = n;
  return buffer;
}

// Also works if no line was ever read, as free accepts null. The fields keep their old values, so
// the buffer needs init_linebuffer before another use.
void
destroy_linebuffer (linebuffer *buffer)
{
  free (buffer->bytes);
}

/* Converts the LENGTH bytes at SRC with CD into the reusable block
   *BUF of *CAPACITY bytes; gives the converted length, or -1 with errno.  */
ssize_t
convert_line (iconv_t cd, const char *src, size_t length,
              char **buf, size_t *capacity)
{
  // Offers the existing block to the conversion, which may use it or put a different one in
  // result. On failure the caller's block and capacity are left as they were.
  char *result = *buf;
  size_t result_length = *capacity;
  if (xmem_cd_iconv (src, length, cd, &result, &result_length) < 0)
    return -1;
  // An empty result returns early, so the block and its capacity stay available for the next line.
  if (result_length == 0)
    return 0;
  // If the block was reused, its capacity stays: 6 bytes written into a block of 10 return 6 and
  // leave 10. A new block of 25 bytes replaces the old one, and 25 becomes the capacity.
  if (result != *buf)
    {
      free (*buf);
      *buf = result;
      *capacity = result_length;
    }
  return (ssize_t) result_length;
}

void
process (FILE *stream)
{
  const char *encoding = locale_charset ();
  // The comparison ignores case without depending on the locale, so "utf-8" also counts as UTF-8
  // and skips both conversions.
  bool need_conversion = c_strcasecmp (encoding, "UTF-8") != 0;
  // The value iconv_open gives on failure serves as "not open" here; the descriptors are used and
  // closed only if need_conversion is set.
  iconv_t to_utf8 = (iconv_t) -1, from_utf8 = (iconv_t) -1;
  if (need_conversion)
    {
      const char *cannot = _("Cannot convert from \"%s\" to \"%s\". %s relies on iconv(), and iconv() does not support this conversion.");
      // iconv_open takes the target encoding first. Both directions are opened before any input is
      // read, so an unsupported encoding stops the program before it writes output.
      to_utf8 = iconv_open ("UTF-8", encoding);
      if (to_utf8 == (iconv_t) -1)
        error (EXIT_FAILURE, 0, cannot, encoding, "UTF-8",
               brenx_basename (program_name));
      from_utf8 = iconv_open (encoding, "UTF-8");
      if (from_utf8 == (iconv_t) -1)
        error (EXIT_FAILURE, 0, cannot, "UTF-8", encoding,
               brenx_basename (program_name));
    }

  // Each direction has its own block, reused across lines and freed after the loop. Null with
  // capacity 0 makes the first conversion supply a block.
  char *utf8_buf = nullptr, *back_buf = nullptr;
  size_t utf8_capacity = 0, back_capacity = 0;
  linebuffer buffer;
  init_linebuffer (&buffer);
  while (read_linebuffer (&buffer, stream) != nullptr)
    {
      // Points into a reused buffer, the input line or its UTF-8 form, and is valid only until the
      // next line is read or converted.
      const char *line = buffer.bytes;
      size_t length = buffer.length;
      if (need_conversion)
        {
          ssize_t n = convert_line (to_utf8, line, length, &utf8_buf,
                                    &utf8_capacity);
          if (n < 0)
            error (EXIT_FAILURE, errno,
                   _("input is not valid in \"%s\" encoding"), encoding);
          line = utf8_buf;
          length = (size_t) n;
        }
      char *latin;
      size_t latin_length;
      // Takes the length explicitly because the line has no terminator. The result is a new block
      // for each line, freed at the end of the pass, whereas the conversion buffers are kept.
      serbian_to_latin (line, length, &latin, &latin_length);
      const char *out = latin;
      size_t out_length = latin_length;
      if (need_conversion)
        {
          ssize_t n = convert_line (from_utf8, latin, latin_length, &back_buf,
                                    &back_capacity);
          // Fails, for instance, if the locale's encoding has no code for a letter of the result.
          // Lines handled before this one have already been passed to stdout.
          if (n < 0)
            error (EXIT_FAILURE, errno,
                   _("error while converting from \"%s\" encoding to \"%s\" encoding"),
                   "UTF-8", encoding);
          out = back_buf;
          out_length = (size_t) n;
        }
      // Writing by length keeps NUL bytes within a line and needs no terminator; the newline, if
      // there was one, is part of the data.
      fwrite (out, 1, out_length, stdout);
      free (latin);
    }
  // read_linebuffer returns null both at the end of input and after an error, so the two cases are
  // told apart here.
  if (ferror (stream))
    error (EXIT_FAILURE, errno, _("error while reading \"%s\""),
           _("standard input"));

  if (need_conversion)
    {
      iconv_close (to_utf8);
      iconv_close (from_utf8);
    }
  free (utf8_buf);
  free (back_buf);
  destroy_linebuffer (&buffer);
}

} // namespace

int
main (int argc, char **argv)
{
  program_setup setup = { TOOLS_TEXTDOMAIN, false, false };
  program_startup (argv[0], setup);

  // Requests are noted first and acted on after the loop, so an invalid option still fails, and
  // "-h -V" prints the version whichever comes first.
  bool do_help = false, do_version = false;
  int opt;
  while ((opt = getopt_long (argc, argv, "hV", long_options, nullptr)) != EOF)
    switch (opt)
      {
      case 'h':
        do_help = true;
        break;
      case 'V':
        do_version = true;
        break;
      default:
        usage (EXIT_FAILURE);
      }

  if (do_version)
    {
      print_version_2 (TOOLS_PACKAGE,
                       proper_name_utf8 ("Mira Jovanovic", "Mira Jovanovi\xC4\x87"),
                       proper_name ("Tomas Ferrer"));
      exit (EXIT_SUCCESS);
    }
  if (do_help)
    usage (EXIT_SUCCESS);

  // Input comes from standard input alone, so an argument left after the options, such as a file
  // name, is an error.
  if (optind < argc)
    error (EXIT_FAILURE, 0, _("too many arguments"));

  process (stdin);
  exit (EXIT_SUCCESS);
}
