/* voxsift: keeps the messages of a catalog that come from given source
   files or domains, or whose context, msgid, translation or comments match
   given patterns, and writes them in any of the catalog syntaxes.  */
#include "catalog/catalog-iconv.h"
#include "catalog/catalog-options.h"
#include "catalog/message.h"
#include "catalog/read-catalog.h"
#include "catalog/str-list.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progstart.h"
#include "support/xalloc.h"
#include "tools/libgrep/libgrep.h"

#include <fnmatch.h>
#include <getopt.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

/* One pattern task: the patterns for one kind of text of a message.  */
struct grep_task
{
  // Starts as matcher_grep in main and is replaced by -E or -F, the later one winning. Compiling
  // and matching both go through it, so it must not change once the patterns are compiled.
  const ::matcher *matcher;
  unsigned int pattern_count;   /* -e and -f options; 0: the task is off */
  std::string patterns;         /* each pattern followed by a newline */
  bool ignore_case;
  // Set in main after parsing, and only for tasks that have a pattern option; is_string_selected
  // checks the count before using it.
  void *compiled_patterns;
};

/* 0 context (-J), 1 msgid and plural msgid (-K), 2 translation (-T),
   3 translator comments (-C), 4 extracted comments (-X).  */
grep_task grep_task[5];

// Both lists are allocated in main before parsing, because own_option appends to them. The entries
// of location_files are wildcard patterns, those of domain_names plain names.
string_list *location_files;
string_list *domain_names;
// Reverses the verdict of the criteria on a message, but not the rule that keeps the header.
bool invert_match;
/* The shared options; the table's --force-po row sets its flag.  */
catalog_options options;

enum
{
  // Short options are ASCII letters, at most 127, so codes from 128 up cannot collide with them.
  OPT_NO_ESCAPE = 128,
  OPT_ESCAPE,
  OPT_INDENT,
  OPT_NO_LOCATION,
  OPT_NO_WRAP,
  OPT_SORT_OUTPUT,
  OPT_SORT_BY_FILE,
  OPT_STRINGTABLE_INPUT,
  OPT_STRINGTABLE_OUTPUT,
  OPT_COLOR,
  OPT_STYLE
};

// Most rows make getopt_long return their last column. The "force-po" row has a flag address
// instead, so getopt_long stores 1 there and returns 0; options therefore has to be declared
// before this table. The row of nulls marks the end and must stay last.
const struct option long_options[] = {
  { "add-location", optional_argument, nullptr, 'n' },
  { "color", optional_argument, nullptr, OPT_COLOR },
  { "comment", no_argument, nullptr, 'C' },
  { "directory", required_argument, nullptr, 'D' },
  { "domain", required_argument, nullptr, 'M' },
  { "escape", no_argument, nullptr, OPT_ESCAPE },
  { "extended-regexp", no_argument, nullptr, 'E' },
  { "extracted-comment", no_argument, nullptr, 'X' },
  { "file", required_argument, nullptr, 'f' },
  { "fixed-strings", no_argument, nullptr, 'F' },
  { "force-po", no_argument, &options.force_po, 1 },
  { "help", no_argument, nullptr, 'h' },
  { "ignore-case", no_argument, nullptr, 'i' },
  { "indent", no_argument, nullptr, OPT_INDENT },
  { "invert-match", no_argument, nullptr, 'v' },
  { "location", required_argument, nullptr, 'N' },
  { "msgctxt", no_argument, nullptr, 'J' },
  { "msgid", no_argument, nullptr, 'K' },
  { "msgstr", no_argument, nullptr, 'T' },
  { "no-escape", no_argument, nullptr, OPT_NO_ESCAPE },
  { "no-location", no_argument, nullptr, OPT_NO_LOCATION },
  { "no-wrap", no_argument, nullptr, OPT_NO_WRAP },
  { "output-file", required_argument, nullptr, 'o' },
  { "properties-input", no_argument, nullptr, 'P' },
  { "properties-output", no_argument, nullptr, 'p' },
  { "regexp", required_argument, nullptr, 'e' },
  { "sort-by-file", no_argument, nullptr, OPT_SORT_BY_FILE },
  { "sort-output", no_argument, nullptr, OPT_SORT_OUTPUT },
  { "strict", no_argument, nullptr, 'S' },
  { "stringtable-input", no_argument, nullptr, OPT_STRINGTABLE_INPUT },
  { "stringtable-output", no_argument, nullptr, OPT_STRINGTABLE_OUTPUT },
  { "style", required_argument, nullptr, OPT_STYLE },
  { "version", no_argument, nullptr, 'V' },
  { "width", required_argument, nullptr, 'w' },
  { nullptr, 0, nullptr, 0 }
};

void
print_help ()
{
  catalog_help_head (_("Usage: %s [OPTION] [INPUTFILE]\n"),
                     _("Extracts all messages of a translation catalog that match a given pattern\n"
                       "or belong to some given source files.\n"));
  fputs (_("Input file location:\n"), stdout);
  fputs (_("  INPUTFILE                   input PO file\n"), stdout);
  catalog_help ({ help_directory, help_stdin_default });
  printf ("\n");
  catalog_help_output_location ();
  printf (_("Message selection:\n"
            "  [-N SOURCEFILE]... [-M DOMAINNAME]...\n"
            "  [-J MSGCTXT-PATTERN] [-K MSGID-PATTERN] [-T MSGSTR-PATTERN]\n"
            "  [-C COMMENT-PATTERN] [-X EXTRACTED-COMMENT-PATTERN]\n"
            "A message is selected if it comes from one of the specified source files,\n"
            "or if it comes from one of the specified domains,\n"
            "or if -J is given and its context (msgctxt) matches MSGCTXT-PATTERN,\n"
            "or if -K is given and its key (msgid or msgid_plural) matches MSGID-PATTERN,\n"
            "or if -T is given and its translation (msgstr) matches MSGSTR-PATTERN,\n"
            "or if -C is given and the translator's comment matches COMMENT-PATTERN,\n"
            "or if -X is given and the extracted comment matches\n"
            "EXTRACTED-COMMENT-PATTERN.\n"
            "\n"
            "When more than one selection criterion is specified, the set of selected\n"
            "messages is the union of the selected messages of each criterion.\n"
            "\n"
            "MSGCTXT-PATTERN or MSGID-PATTERN or MSGSTR-PATTERN or COMMENT-PATTERN or\n"
            "EXTRACTED-COMMENT-PATTERN syntax:\n"
            "  [-E | -F] [-e PATTERN | -f FILE]...\n"
            "PATTERNs are basic regular expressions by default, or extended regular\n"
            "expressions if -E is given, or fixed strings if -F is given.\n"
            "\n"));
  printf (_("  -N, --location=SOURCEFILE   select messages extracted from SOURCEFILE\n"));
  printf (_("  -M, --domain=DOMAINNAME     select messages belonging to domain DOMAINNAME\n"));
  printf (_("  -J, --msgctxt               start of patterns for the msgctxt\n"));
  printf (_("  -K, --msgid                 start of patterns for the msgid\n"));
  printf (_("  -T, --msgstr                start of patterns for the msgstr\n"));
  printf (_("  -C, --comment               start of patterns for the translator's comment\n"));
  printf (_("  -X, --extracted-comment     start of patterns for the extracted comment\n"));
  printf (_("  -E, --extended-regexp       PATTERN is an extended regular expression\n"));
  printf (_("  -F, --fixed-strings         PATTERN is a set of newline-separated strings\n"));
  printf (_("  -e, --regexp=PATTERN        use PATTERN as a regular expression\n"));
  printf (_("  -f, --file=FILE             obtain PATTERN from FILE\n"));
  printf (_("  -i, --ignore-case           ignore case distinctions\n"));
  printf (_("  -v, --invert-match          output only the messages that do not match any\n"
            "                              selection criterion\n"));
  printf ("\n");
  catalog_help_input_syntax (false);
  fputs (_("Output details:\n"), stdout);
  catalog_help ({ help_color_brief, help_style, help_no_escape_long, help_escape_long,
                  help_force_po, help_indent_style_long, help_no_location_style,
                  help_add_location_type, help_strict_style, help_properties_output,
                  help_stringtable_output, help_width, help_no_wrap, help_sort_output_long,
                  help_sort_by_file_long });
  printf ("\n");
  catalog_help_informative ({});
}

/* A pattern option given before any task was chosen.  */
[[noreturn]] void
no_pass (int opt)
{
  // With status 0 error only prints, so usage_hint has to end the program; the function is
  // declared not to return.
  error (0, 0, _("option '%c' cannot be used before 'J' or 'K' or 'T' or 'C' or 'X' has been specified"),
         opt);
  usage_hint (EXIT_FAILURE);
}

/* Appends the whole of the pattern file FILE_NAME to TASK's patterns,
   making sure they end with a newline.  */
void
read_pattern_file (struct grep_task *task, const char *file_name)
{
  FILE *fp = fopen (file_name, "r");
  if (fp == nullptr)
    error (EXIT_FAILURE, errno, _("error while opening \"%s\" for reading"), file_name);
  char chunk[4096];
  for (;;)
    {
      // The bytes are appended with their count, so null bytes in the file are kept as well.
      size_t count = fread (chunk, 1, sizeof chunk, fp);
      task->patterns.append (chunk, count);
      // A short count means either the end of the file or a read error, and the two are told apart
      // here. A file of exactly 4096 bytes takes a second round, which reads nothing and then
      // finds the end.
      if (count < sizeof chunk)
        {
          if (ferror (fp))
            error (EXIT_FAILURE, errno, _("error while reading \"%s\""), file_name);
          if (feof (fp))
            break;
        }
    }
  // A file holding "a\nb" becomes "a\nb\n", so a following -e pattern starts on its own line
  // instead of running on after b. An empty file adds nothing, and the first test avoids calling
  // back on an empty string.
  if (!task->patterns.empty () && task->patterns.back () != '\n')
    task->patterns.push_back ('\n');
  fclose (fp);
}

bool
filename_list_match (const string_list *slp, const char *file_name)
{
  for (size_t i = 0; i < slp->nitems; i++)
    if (fnmatch (slp->item[i], file_name, FNM_PATHNAME) == 0)
      return true;
  return false;
}

// Runs one text through one task. The length is passed along, so the text need not end with a null
// byte. A task without patterns selects nothing, and its compiled form, which is not set, is never
// touched.
bool
is_string_selected (int task_index, const char *text, size_t length)
{
  // The array grep_task hides the type of the same name, so the type has to be written with struct
  // from its declaration on.
  struct grep_task *task = &grep_task[task_index];
  if (task->pattern_count == 0)
    return false;
  // The matcher's interface wants a place for the length of the match; only whether there was one
  // is used.
  size_t match_size;
  return task->matcher->execute (task->compiled_patterns, text, length, &match_size, false)
         != NO_MATCH;
}

/* The lines of LINES joined, each followed by a newline, tested by the
   task TASK_INDEX.  */
bool
are_lines_selected (int task_index, const string_list *lines)
{
  // First pass: one extra byte for the newline after each line, so "ab" and "c" need 3 + 2 = 5
  // bytes. The sums use xsum because a plain addition could wrap around and yield a buffer too
  // small for the copying below.
  size_t total = 0;
  for (size_t i = 0; i < lines->nitems; i++)
    total = xsum (total, xsum (strlen (lines->item[i]), 1));

  /* Short texts are joined on the stack, long ones in a scratch block.  */
  char small[SAFE_ALLOCA_MAX];
  // Must agree with the release below: whatever is not the stack array came from xmmalloca and has
  // to go back through freea.
  char *buffer = total < sizeof small ? small : static_cast<char *> (xmmalloca (total));
  char *p = buffer;
  // Second pass, filling exactly the bytes counted above: "ab" and "c" become "ab\nc\n". No null
  // byte is added, since the length is handed to the matcher.
  for (size_t i = 0; i < lines->nitems; i++)
    {
      size_t len = strlen (lines->item[i]);
      memcpy (p, lines->item[i], len);
      p += len;
      *p++ = '\n';
    }
  bool selected = is_string_selected (task_index, buffer, total);
  // The verdict is held in a variable because the block can be released only after matching.
  if (buffer != small)
    freea (buffer);
  return selected;
}

// The criteria form a union: the first that applies returns true and the rest are not tried. A
// criterion that was not requested contributes nothing, so with none given the answer is false for
// every message.
bool
is_message_selected_no_invert (const message *mp)
{
  // One matching source reference is enough, even if the message also occurs in other files.
  // Messages without references cannot be selected this way.
  if (location_files->nitems > 0)
    for (size_t i = 0; i < mp->filepos_count; i++)
      if (filename_list_match (location_files, mp->filepos_list[i].file_name))
        return true;

  // A message without a context is not tested at all, which differs from testing an empty context.
  if (mp->msgctxt != nullptr && is_string_selected (0, mp->msgctxt, strlen (mp->msgctxt)))
    return true;

  if (is_string_selected (1, mp->msgid, strlen (mp->msgid)))
    return true;
  // The plural msgid shares task 1 with the singular, so a match in either selects the message.
  if (mp->msgid_plural != nullptr
      && is_string_selected (1, mp->msgid_plural, strlen (mp->msgid_plural)))
    return true;

  // Checking the count here saves walking through the forms when the task is off.
  if (grep_task[2].pattern_count > 0)
    {
      const char *end = mp->msgstr + mp->msgstr_len;
      // Each plural form is tested by itself, so no match spans two of them. For "un\0deux\0" with
      // msgstr_len 8, p starts at 0 with length 2, moves to 3 with length 4, then reaches 8 and
      // stops. strnlen keeps the scan within msgstr_len even if the last form lacks its
      // terminator.
      for (const char *p = mp->msgstr; p < end;)
        {
          size_t len = strnlen (p, end - p);
          if (is_string_selected (2, p, len))
            return true;
          p += len + 1;
        }
    }

  // Missing and empty comment lists are passed over before any joining; are_lines_selected itself
  // does not check for null.
  if (grep_task[3].pattern_count > 0 && mp->translator_comments != nullptr
      && mp->translator_comments->nitems > 0
      && are_lines_selected (3, mp->translator_comments))
    return true;

  if (grep_task[4].pattern_count > 0 && mp->comment_dot != nullptr
      && mp->comment_dot->nitems > 0
      && are_lines_selected (4, mp->comment_dot))
    return true;

  return false;
}

bool
is_message_selected (const message *mp)
{
  // Decided before the inversion, so the header is kept with and without -v.
  if (is_header (mp))
    return true;
  bool selected = is_message_selected_no_invert (mp);
  return invert_match ? !selected : selected;
}

// A domain named with -M is kept whole, without testing its messages. In the other domains only
// the selected messages stay.
void
process_message_list (const char *domain, message_list *mlp)
{
  if (string_list_member (domain_names, domain))
    return;
  message_list_remove_if_not (mlp, is_message_selected);
}

// Filters each domain in place and returns the same list; a domain left without messages is not
// taken out here.
msgdomain_list *
process_msgdomain_list (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    process_message_list (mdlp->item[k]->domain, mdlp->item[k]->messages);
  return mdlp;
}

/* The task that -e, -E, -f, -F and -i apply to: the last one chosen.  */
struct grep_task *current_task;

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  // Tested ahead of the switch because the cases for these letters use current_task, which is null
  // until one of J, K, T, C or X has been seen.
  bool pattern_option = code == 'e' || code == 'E' || code == 'f' || code == 'F' || code == 'i';
  if (pattern_option && current_task == nullptr)
    no_pass (code);
  switch (code)
    {
    // Choosing a task does not reset it, so coming back to one chosen earlier adds to the patterns
    // it already has.
    case 'J': current_task = &grep_task[0]; break;
    case 'K': current_task = &grep_task[1]; break;
    case 'T': current_task = &grep_task[2]; break;
    case 'C': current_task = &grep_task[3]; break;
    case 'X': current_task = &grep_task[4]; break;
    // The patterns are alternatives, one on each line: -e foo -e bar collects "foo\nbar\n". An
    // empty pattern still adds its newline.
    case 'e':
      current_task->patterns.append (arg);
      current_task->patterns.push_back ('\n');
      current_task->pattern_count++;
      break;
    case 'E':
      // Applies to the whole task, including patterns given before it, because nothing is compiled
      // until parsing is over.
      current_task->matcher = &matcher_egrep;
      break;
    case 'f':
      read_pattern_file (current_task, arg);
      // Counted even if the file was empty, so the task is switched on all the same.
      current_task->pattern_count++;
      break;
    case 'F':
      current_task->matcher = &matcher_fgrep;
      break;
    case 'i':
      current_task->ignore_case = true;
      break;
    case 'M':
      string_list_append (domain_names, arg);
      break;
    case 'N':
      string_list_append (location_files, arg);
      break;
    case 'v':
      invert_match = true;
      break;
    default:
      return false;
    }
  return true;
}

} // namespace

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });

  // Everything own_option writes to has to exist before parsing starts: the two lists, and the
  // default matcher that -E or -F may replace.
  location_files = string_list_alloc ();
  domain_names = string_list_alloc ();
  for (struct grep_task &task : grep_task)
    task.matcher = &matcher_grep;

  catalog_options_parse (argc, argv, "CD:e:Ef:FhiJKM:n:N:o:pPTvVw:X", long_options, &options,
                         own_option, "Mirek Dvorsky", print_help);
  const char *input_file = single_input_operand (argc, argv);
  catalog_options_check_sort (&options);

  /* The patterns are newline-separated, without a final newline.  */
  bool any_patterns = false;
  // Compiling waits until all options are read, as -i, -E and -F may follow the patterns they
  // affect.
  for (struct grep_task &task : grep_task)
    if (task.pattern_count > 0)
      {
        // Drops the final newline, so "foo\nbar\n" is compiled as "foo\nbar"; left in, it would
        // stand for one more, empty pattern. The test is needed because an empty pattern file
        // leaves the string empty, and pop_back requires at least one character.
        if (!task.patterns.empty ())
          task.patterns.pop_back ();
        task.compiled_patterns = task.matcher->compile (task.patterns.data (),
                                                        task.patterns.size (),
                                                        task.ignore_case, false, false, '\n');
        any_patterns = true;
      }

  msgdomain_list *result = read_catalog_file (input_file, options.input_syntax);
  // Needed only when text is going to be matched; -N and -M alone compile no pattern.
  if (any_patterns)
    compare_po_locale_charsets (result);
  result = process_msgdomain_list (result);

  // Sorting after the selection means that only the remaining messages are sorted.
  catalog_options_sort (result, &options);
  catalog_options_write (result, &options);
  exit (EXIT_SUCCESS);
}
