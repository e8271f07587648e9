/* The shared effects of the catalog tools' input and output options.  */
#include "catalog/output-options.h"
#include "catalog/catalog-sort.h"
#include "catalog/write-catalog.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progstart.h"

#include <getopt.h>
#include <cstdlib>

namespace {

// The first call has status 0 and so returns; ending the program is left to usage_hint, on which
// the noreturn promise rests.
[[noreturn]] void
too_many_inputs ()
{
  error (0, 0, _("at most one input file allowed"));
  usage_hint (EXIT_FAILURE);
}

} // namespace

void
handle_output_width_option (const char *arg)
{
  char *end;
  long value = strtol (arg, &end, 10);
  // strtol leaves end at arg when it finds no digits: "72x" gives 72, "0" is passed on as 0, while
  // "abc" and "-5" change nothing.
  if (end != arg && value >= 0)
    message_page_width_set ((size_t) value);
}

void
handle_add_location_option (const char *arg)
{
  if (handle_filepos_comment_option (arg) != 0)
    {
      error (0, 0, _("option '%s': invalid argument '%s'"), "--add-location", arg);
      usage_hint (EXIT_FAILURE);
    }
}

void
handle_color_output_option (const char *arg, bool test_allowed)
{
  // The option must be handled first, since that call may set the color_test_mode read after it.
  if (handle_color_option (arg) || (color_test_mode && !test_allowed))
    usage_hint (EXIT_FAILURE);
}

void
check_sort_options (bool sort_by_msgid, bool sort_by_filepos)
{
  if (sort_by_msgid && sort_by_filepos)
    error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"),
           "--sort-output", "--sort-by-file");
}

void
msgdomain_list_sort_as_requested (msgdomain_list *mdlp, bool sort_by_msgid,
                                  bool sort_by_filepos)
{
  if (sort_by_filepos)
    msgdomain_list_sort_by_filepos (mdlp);
  else if (sort_by_msgid)
    msgdomain_list_sort_by_msgid (mdlp);
}

void
handle_input_file_option (const char **input_file, const char *arg)
{
  // A non-null pointer marks an earlier use, so the caller must start with null. The argument is
  // stored, not copied.
  if (*input_file != nullptr)
    too_many_inputs ();
  *input_file = arg;
}

const char *
single_input_operand (int argc, char **argv)
{
  if (optind == argc)
    return "-";
  // With argc 3 and optind 2, 2 + 1 equals 3 and argv[2] is the sole operand.
  if (optind + 1 != argc)
    too_many_inputs ();
  return argv[optind];
}
