/* The driver of xvoxlate: the command line, the language and extension
   tables, the opening of input files, and the order in which the template
   is built, joined, scanned, completed, sorted and written.  Scanners run
   on a thread with a large stack, so that their recursion over deeply
   nested input stays within bounds; the output file is replaced only when
   the whole run succeeded.  */
#include "extractor/xvoxlate.h"

#include "catalog/catalog-ascii.h"
#include "catalog/catalog-iconv.h"
#include "catalog/catalog-options.h"
#include "catalog/dir-list.h"
#include "catalog/file-list.h"
#include "catalog/po-charset.h"
#include "catalog/write-catalog.h"
#include "catalog/xerror.h"
#include "extractor/x-awk.h"
#include "extractor/x-c.h"
#include "extractor/x-csharp.h"
#include "extractor/x-desktop.h"
#include "extractor/x-glade.h"
#include "extractor/x-gsettings.h"
#include "extractor/x-java.h"
#include "extractor/x-javascript.h"
#include "extractor/x-librep.h"
#include "extractor/x-lisp.h"
#include "extractor/x-lua.h"
#include "extractor/x-perl.h"
#include "extractor/x-php.h"
#include "extractor/x-po.h"
#include "extractor/x-python.h"
#include "extractor/x-quillisp.h"
#include "extractor/x-rst.h"
#include "extractor/x-scheme.h"
#include "extractor/x-sh.h"
#include "extractor/x-smalltalk.h"
#include "extractor/x-tcl.h"
#include "extractor/x-vala.h"
#include "extractor/x-ycp.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-header.h"
#include "extractor/xv-keyword.h"
#include "extractor/xv-message.h"
#include "support/c-ctype.h"
#include "support/c-strcase.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <pthread.h>

// xvoxlate_main turns the arguments into the globals and statics below, settles the output name
// and input list, and passes both in a run_state to build_template, which runs on its own thread
// while the caller waits. For every input file a language name is chosen, language_to_extractor
// turns it into a scanner with its parsers, and extract_from_file opens the file, sets up the
// per-file globals and calls the scanner. The messages gather in one msgdomain_list. Parsing must
// be finished before that thread starts, because the settings are plain globals without locks.
bool add_all_comments;
const char *comment_tag;
const char *msgstr_prefix;
const char *msgstr_suffix;
bool xvoxlate_omit_header;
bool recognize_format_qt;
bool recognize_format_kde;
bool recognize_format_boost;
const char *copyright_holder = "THE PACKAGE'S COPYRIGHT HOLDER";
const char *package_name;
const char *package_version;
const char *msgid_bugs_address;
catalog_output_format_ty output_syntax = &output_format_po;

// extract_from_file copies these four from the extractor before it calls the scanner, so they
// describe the file being read. A null entry means that the language has no parser for that slot.
formatstring_parser *current_formatstring_parser1;
formatstring_parser *current_formatstring_parser2;
formatstring_parser *current_formatstring_parser3;
literalstring_parser *current_literalstring_parser;

namespace {

/* Settings of the run.  */
const char *default_domain;
// Heap memory, or null as long as no -p was seen; xvoxlate_main then puts "." here. The -p case
// frees the old value, so a string literal must not be stored.
char *output_dir;
const char *files_from;
const char *explicit_language;
bool join_existing;
bool no_default_keywords;
// Set by a -k that names a word. Together with no_default_keywords it tells "-k -kWORD", which
// leaves one keyword to search for, from a bare "-k", which leaves none.
bool some_additional_keywords;
/* The shared options; the table's --force-po row sets its flag.  */
catalog_options options;
// These two are int and not bool because getopt_long stores the value of a long_options row
// through an int pointer. xvoxlate_main copies omit_header_flag into the bool that the rest of the
// program reads.
int do_debug;
int omit_header_flag;


/* The option hooks of the scanners, in the order the options call them.
   A scanner that joins the build adds its hooks here.  */
void (*const keyword_hooks[]) (const char *) = {
  x_c_keyword,
  x_objc_keyword,
  x_sh_keyword,
  x_python_keyword,
  x_lisp_keyword,
  x_quillisp_keyword,
  x_librep_keyword,
  x_scheme_keyword,
  x_java_keyword,
  x_csharp_keyword,
  x_awk_keyword,
  x_tcl_keyword,
  x_perl_keyword,
  x_php_keyword,
  x_glade_keyword,
  x_lua_keyword,
  x_javascript_keyword,
  x_vala_keyword,
  x_desktop_keyword,
};
// Shorter than keyword_hooks by two entries: Objective C and Desktop have a keyword hook but none
// here. The two arrays are walked separately, so their positions need not match.
void (*const extract_all_hooks[]) () = {
  x_c_extract_all,
  x_sh_extract_all,
  x_python_extract_all,
  x_lisp_extract_all,
  x_quillisp_extract_all,
  x_librep_extract_all,
  x_scheme_extract_all,
  x_java_extract_all,
  x_csharp_extract_all,
  x_awk_extract_all,
  x_tcl_extract_all,
  x_perl_extract_all,
  x_php_extract_all,
  x_glade_extract_all,
  x_lua_extract_all,
  x_javascript_extract_all,
  x_vala_extract_all,
};
// Run before the command line is parsed, so that the tables have their built-in entries by the
// time a --flag option is recorded.
void (*const flag_table_initialisers[]) () = {
  init_flag_table_c,
  init_flag_table_objc,
  init_flag_table_korv_internal,
  init_flag_table_sh,
  init_flag_table_python,
  init_flag_table_lisp,
  init_flag_table_quillisp,
  init_flag_table_librep,
  init_flag_table_scheme,
  init_flag_table_java,
  init_flag_table_csharp,
  init_flag_table_awk,
  init_flag_table_ycp,
  init_flag_table_tcl,
  init_flag_table_perl,
  init_flag_table_php,
  init_flag_table_lua,
  init_flag_table_javascript,
  init_flag_table_vala,
};

// Columns are the name, the scanner, its flag table, two indexes into formatstring_parsers, and
// the literal string parser. An index of -1 stands for no parser and becomes null in
// language_to_extractor. Names are matched without regard to case, and the spelling "C++" is also
// compared exactly there to apply the Qt, KDE and Boost options, so that row's name must stay as
// it is.
const language_entry language_table[] = {
  { "C", extract_c, &flag_table_c, format_c, -1, &literalstring_c },
  { "C++", extract_c, &flag_table_c, format_c, -1, &literalstring_c },
  { "ObjectiveC", extract_objc, &flag_table_objc, format_c, format_objc, &literalstring_c },
  { "KORV-source", extract_c, &flag_table_korv_internal, format_korv_internal,
    format_plom_internal, &literalstring_c },
  { "PO", extract_po, nullptr, -1, -1, nullptr },
  { "Shell", extract_sh, &flag_table_sh, format_sh, -1, nullptr },
  { "Python", extract_python, &flag_table_python, format_python, format_python_brace,
    nullptr },
  { "Lisp", extract_lisp, &flag_table_lisp, format_lisp, -1, nullptr },
  { "QuillaLisp", extract_quillisp, &flag_table_quillisp, format_quillisp, -1, nullptr },
  { "librep", extract_librep, &flag_table_librep, format_librep, -1, nullptr },
  { "Scheme", extract_scheme, &flag_table_scheme, format_scheme, -1, nullptr },
  { "Smalltalk", extract_smalltalk, nullptr, format_smalltalk, -1, nullptr },
  { "Java", extract_java, &flag_table_java, format_java, -1, nullptr },
  { "JavaProperties", extract_properties, nullptr, -1, -1, nullptr },
  { "C#", extract_csharp, &flag_table_csharp, format_csharp, -1, nullptr },
  { "awk", extract_awk, &flag_table_awk, format_awk, -1, nullptr },
  { "YCP", extract_ycp, &flag_table_ycp, format_ycp, -1, nullptr },
  { "Tcl", extract_tcl, &flag_table_tcl, format_tcl, -1, nullptr },
  { "perl", extract_perl, &flag_table_perl, format_perl, format_perl_brace, nullptr },
  { "PHP", extract_php, &flag_table_php, format_php, -1, nullptr },
  { "NXStringTable", extract_stringtable, nullptr, -1, -1, nullptr },
  { "RST", extract_rst, nullptr, format_pascal, -1, nullptr },
  { "glade", extract_glade, nullptr, -1, -1, nullptr },
  { "Lua", extract_lua, &flag_table_lua, format_lua, -1, nullptr },
  { "JavaScript", extract_javascript, &flag_table_javascript, format_javascript, -1,
    nullptr },
  { "Vala", extract_vala, &flag_table_vala, format_c, -1, &literalstring_c },
  { "gsettings", extract_gsettings, nullptr, -1, -1, nullptr },
  { "Desktop", extract_desktop, nullptr, -1, -1, nullptr },
};

// Compared with case, which is why "c" gives C while "C" gives C++, and why "pl" and "PL" both
// have a row. An extension may contain a dot, as "gschema.xml" does, since language_of_file tries
// longer and longer endings. The second column must name a row of language_table, or the run ends
// with an unknown language error.
const extension_entry extension_table[] = {
  { "c", "C" }, { "h", "C" },
  { "C", "C++" }, { "c++", "C++" }, { "cc", "C++" }, { "cxx", "C++" }, { "cpp", "C++" },
  { "hh", "C++" }, { "hxx", "C++" }, { "hpp", "C++" },
  { "m", "ObjectiveC" },
  { "po", "PO" }, { "pot", "PO" },
  { "sh", "Shell" }, { "vesh", "Shell" },
  { "py", "Python" },
  { "lisp", "Lisp" },
  { "ql", "QuillaLisp" },
  { "jl", "librep" },
  { "scm", "Scheme" },
  { "st", "Smalltalk" },
  { "java", "Java" },
  { "properties", "JavaProperties" },
  { "cs", "C#" },
  { "awk", "awk" },
  { "ycp", "YCP" },
  { "tcl", "Tcl" },
  { "pl", "perl" }, { "PL", "perl" }, { "pm", "perl" }, { "perl", "perl" }, { "cgi", "perl" },
  { "php", "PHP" }, { "php3", "PHP" }, { "php4", "PHP" },
  { "strings", "NXStringTable" },
  { "rst", "RST" },
  { "glade", "glade" }, { "glade2", "glade" }, { "ui", "glade" },
  { "lua", "Lua" },
  { "js", "JavaScript" },
  { "vala", "Vala" },
  { "gschema.xml", "gsettings" },
  { "desktop", "Desktop" },
};

enum
{
  // Starts above the ASCII range, so that no code here equals the letter of a short option; both
  // kinds go through the same switch in own_option.
  OPT_BOOST = 128,
  OPT_COLOR,
  OPT_COPYRIGHT_HOLDER,
  OPT_FLAG,
  OPT_FOREIGN_USER,
  OPT_FROM_CODE,
  OPT_KDE,
  OPT_MSGID_BUGS_ADDRESS,
  OPT_NO_LOCATION,
  OPT_NO_WRAP,
  OPT_PACKAGE_NAME,
  OPT_PACKAGE_VERSION,
  OPT_PROPERTIES_OUTPUT,
  OPT_QT,
  OPT_STRINGTABLE_OUTPUT,
  OPT_STYLE
};

// A row with a null third field makes getopt_long return its last field, which is either a short
// option's letter, so that both spellings share one case, or an OPT_ code. A row with a pointer
// there stores the last field through it instead and returns 0. The row of zeros ends the table
// and must stay last.
const struct option long_options[] = {
  { "add-comments", optional_argument, nullptr, 'c' },
  { "add-location", optional_argument, nullptr, 'n' },
  { "boost", no_argument, nullptr, OPT_BOOST },
  { "c++", no_argument, nullptr, 'C' },
  { "color", optional_argument, nullptr, OPT_COLOR },
  { "copyright-holder", required_argument, nullptr, OPT_COPYRIGHT_HOLDER },
  { "debug", no_argument, &do_debug, 1 },
  { "default-domain", required_argument, nullptr, 'd' },
  { "directory", required_argument, nullptr, 'D' },
  { "escape", no_argument, nullptr, 'E' },
  { "exclude-file", required_argument, nullptr, 'x' },
  { "extract-all", no_argument, nullptr, 'a' },
  { "files-from", required_argument, nullptr, 'f' },
  { "flag", required_argument, nullptr, OPT_FLAG },
  { "force-po", no_argument, &options.force_po, 1 },
  { "foreign-user", no_argument, nullptr, OPT_FOREIGN_USER },
  { "from-code", required_argument, nullptr, OPT_FROM_CODE },
  { "help", no_argument, nullptr, 'h' },
  { "indent", no_argument, nullptr, 'i' },
  { "join-existing", no_argument, nullptr, 'j' },
  { "kde", no_argument, nullptr, OPT_KDE },
  { "keyword", optional_argument, nullptr, 'k' },
  { "language", required_argument, nullptr, 'L' },
  { "msgid-bugs-address", required_argument, nullptr, OPT_MSGID_BUGS_ADDRESS },
  { "msgstr-prefix", optional_argument, nullptr, 'm' },
  { "msgstr-suffix", optional_argument, nullptr, 'M' },
  { "no-escape", no_argument, nullptr, 'e' },
  { "no-location", no_argument, nullptr, OPT_NO_LOCATION },
  { "no-wrap", no_argument, nullptr, OPT_NO_WRAP },
  { "omit-header", no_argument, &omit_header_flag, 1 },
  { "output", required_argument, nullptr, 'o' },
  { "output-dir", required_argument, nullptr, 'p' },
  { "package-name", required_argument, nullptr, OPT_PACKAGE_NAME },
  { "package-version", required_argument, nullptr, OPT_PACKAGE_VERSION },
  { "properties-output", no_argument, nullptr, OPT_PROPERTIES_OUTPUT },
  { "qt", no_argument, nullptr, OPT_QT },
  { "sort-by-file", no_argument, nullptr, 'F' },
  { "sort-output", no_argument, nullptr, 's' },
  { "strict", no_argument, nullptr, 'S' },
  { "string-limit", required_argument, nullptr, 'l' },
  { "stringtable-output", no_argument, nullptr, OPT_STRINGTABLE_OUTPUT },
  { "style", required_argument, nullptr, OPT_STYLE },
  { "trigraphs", no_argument, nullptr, 'T' },
  { "version", no_argument, nullptr, 'V' },
  { "width", required_argument, nullptr, 'w' },
  { nullptr, 0, nullptr, 0 }
};

void
print_help ()
{
  printf (_("Usage: %s [OPTION] [INPUTFILE]...\n"), program_name);
  printf ("\n");
  printf (_("Extract translatable strings from given input files.\n"));
  printf ("\n");
  printf (_("Mandatory arguments to long options are mandatory for short options too.\n"
            "Similarly for optional arguments.\n"));
  printf ("\n");
  printf (_("Input file location:\n"));
  printf (_("  INPUTFILE ...               input files\n"));
  printf (_("  -f, --files-from=FILE       get list of input files from FILE\n"));
  // The text of options that are shared with other programs comes from catalog_help by identifier;
  // the printf calls around it cover the options described here. The order of the calls is the
  // order on the screen.
  catalog_help ({ help_directory, help_stdin_dash });
  printf ("\n");
  printf (_("Output file location:\n"));
  printf (_("  -d, --default-domain=NAME   use NAME.po for output (instead of messages.po)\n"));
  printf (_("  -o, --output=FILE           write output to specified file\n"));
  printf (_("  -p, --output-dir=DIR        output files will be placed in directory DIR\n"));
  catalog_help ({ help_stdout_dash });
  printf ("\n");
  printf (_("Choice of input file language:\n"));
  printf (_("  -L, --language=NAME         recognise the specified language\n"
            "                                (C, C++, ObjectiveC, PO, Shell, Python, Lisp,\n"
            "                                QuillaLisp, librep, Scheme, Smalltalk, Java,\n"
            "                                JavaProperties, C#, awk, YCP, Tcl, Perl, PHP,\n"
            "                                KORV-source, NXStringTable, RST, Glade, Lua,\n"
            "                                JavaScript, Vala, Desktop)\n"));
  printf (_("  -C, --c++                   shorthand for --language=C++\n"));
  printf (_("By default the language is guessed depending on the input file name extension.\n"));
  printf ("\n");
  printf (_("Input file interpretation:\n"));
  printf (_("      --from-code=NAME        encoding of input files\n"
            "                                (except for Python, Tcl, Glade)\n"));
  printf (_("By default the input files are assumed to be in ASCII.\n"));
  printf ("\n");
  printf (_("Operation mode:\n"));
  printf (_("  -j, --join-existing         join messages with existing file\n"));
  printf (_("  -x, --exclude-file=FILE.po  entries from FILE.po are not extracted\n"));
  printf (_("  -cTAG, --add-comments=TAG   place comment blocks starting with TAG and\n"
            "                                preceding keyword lines in output file\n"
            "  -c, --add-comments          place all comment blocks preceding keyword lines\n"
            "                                in output file\n"));
  printf ("\n");
  printf (_("Language specific options:\n"));
  printf (_("  -a, --extract-all           extract all strings\n"));
  printf (_("                                (only languages C, C++, ObjectiveC, Shell,\n"
            "                                Python, Lisp, QuillaLisp, librep, Scheme, Java,\n"
            "                                C#, awk, Tcl, Perl, PHP, KORV-source, Glade,\n"
            "                                Lua, JavaScript, Vala)\n"));
  printf (_("  -kWORD, --keyword=WORD      look for WORD as an additional keyword\n"
            "  -k, --keyword               do not to use default keywords\n"));
  printf (_("                                (only languages C, C++, ObjectiveC, Shell,\n"
            "                                Python, Lisp, QuillaLisp, librep, Scheme, Java,\n"
            "                                C#, awk, Tcl, Perl, PHP, KORV-source, Glade,\n"
            "                                Lua, JavaScript, Vala, Desktop)\n"));
  printf (_("      --flag=WORD:ARG:FLAG    additional flag for strings inside the argument\n"
            "                              number ARG of keyword WORD\n"));
  printf (_("                                (only languages C, C++, ObjectiveC, Shell,\n"
            "                                Python, Lisp, QuillaLisp, librep, Scheme, Java,\n"
            "                                C#, awk, YCP, Tcl, Perl, PHP, KORV-source,\n"
            "                                Lua, JavaScript, Vala)\n"));
  printf (_("  -T, --trigraphs             understand ANSI C trigraphs for input\n"));
  printf (_("                                (only languages C, C++, ObjectiveC)\n"));
  printf (_("      --qt                    recognize Qt format strings\n"));
  printf (_("                                (only language C++)\n"));
  printf (_("      --kde                   recognize KDE 4 format strings\n"));
  printf (_("                                (only language C++)\n"));
  printf (_("      --boost                 recognize Boost format strings\n"));
  printf (_("                                (only language C++)\n"));
  printf (_("      --debug                 more detailed formatstring recognition result\n"));
  printf ("\n");
  fputs (_("Output details:\n"), stdout);
  catalog_help ({ help_color, help_style, help_no_escape, help_escape, help_force_po,
                  help_indent_po, help_no_location_po, help_add_location_po, help_strict_po,
                  help_properties_output_long, help_stringtable_output, help_width,
                  help_no_wrap, help_sort_output, help_sort_by_file });
  printf (_("      --omit-header           don't write header with 'msgid \"\"' entry\n"));
  printf (_("      --copyright-holder=STRING  set copyright holder in output\n"));
  printf (_("      --foreign-user          omit CVT copyright in output for foreign user\n"));
  printf (_("      --package-name=PACKAGE  set package name in output\n"));
  printf (_("      --package-version=VERSION  set package version in output\n"));
  printf (_("      --msgid-bugs-address=EMAIL@ADDRESS  set report address for msgid bugs\n"));
  printf (_("  -m[STRING], --msgstr-prefix[=STRING]  use STRING or \"\" as prefix for msgstr\n"
            "                                values\n"));
  printf (_("  -M[STRING], --msgstr-suffix[=STRING]  use STRING or \"\" as suffix for msgstr\n"
            "                                values\n"));
  printf ("\n");
  catalog_help_informative ({});
}

/* The language of FILE_NAME by its extension, or "C" with a warning.  */
const char *
language_of_file (const char *file_name)
{
  // Looks at the base name alone, so that a dot in a directory name, as in "v1.c/README", is not
  // taken for the start of an extension.
  const char *base = strrchr (file_name, '/');
  base = base != nullptr ? base + 1 : file_name;
  char *copy = xstrdup (base);
  size_t len = strlen (copy);
  // Template suffixes are dropped repeatedly: "foo.c.in.in" becomes "foo.c" and is read as C. The
  // length test keeps memcmp from starting before the buffer when the name is short.
  while (len >= 3 && memcmp (copy + len - 3, ".in", 3) == 0)
    {
      len -= 3;
      copy[len] = '\0';
    }
  const char *language = nullptr;
  // Tries the text after every dot from right to left, so the shortest known extension wins. For
  // "a.gschema.xml" (13 characters) i = 10 gives "xml", which is unknown, and i = 2 gives
  // "gschema.xml", which is gsettings. The loop stops before i = 1, so a dot that begins the name
  // does not count: ".c" has no extension here.
  for (size_t i = len; i > 1 && language == nullptr; i--)
    if (copy[i - 1] == '.')
      language = extension_to_language (copy + i);
  if (language == nullptr)
    {
      // Names the part after the last dot of the shortened copy, or an empty string when there is
      // no dot. For "foo.xyz.in" the message therefore says 'xyz'.
      const char *dot = strrchr (copy, '.');
      error (0, 0, _("warning: file '%s' extension '%s' is unknown; will try C"), file_name,
             dot != nullptr ? dot + 1 : "");
      language = "C";
    }
  // Freeing the copy does not harm the result, which points to a string literal of the extension
  // table or to "C", not into the copy.
  free (copy);
  return language;
}

// Carries two values through the single void pointer of the thread interface. build_template frees
// file_list and clears the pointer; file_name stays with xvoxlate_main, which frees it after the
// run.
struct run_state
{
  string_list *file_list;
  const char *file_name;
};

/* Steps from the template's creation to its writing.  */
void
build_template (void *arg)
{
  run_state *state = (run_state *) arg;

  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  // Appended before anything is read, so the header comes first in the list. finalize_header
  // completes it below under the same condition; the two tests must agree.
  if (!xvoxlate_omit_header)
    message_list_append (mdlp->item[0]->messages, construct_header ());

  if (join_existing)
    {
      // The file to join is the output file, whose name already contains the output directory. The
      // directories given for input files are set aside while it is opened and put back
      // afterwards, before the inputs are looked up. If the file does not exist, xvoxlate_open
      // ends the run.
      void *saved_dirs = dir_list_save_reset ();
      extractor po_extractor = { extract_po, nullptr, nullptr, nullptr, nullptr, nullptr };
      extract_from_file (state->file_name, po_extractor, mdlp);
      // Newly scanned strings arrive as UTF-8, so the old messages are brought to the same
      // encoding before the two are mixed. Pure ASCII is already valid UTF-8 and needs no
      // conversion.
      if (!is_ascii_msgdomain_list (mdlp))
        iconv_msgdomain_list (mdlp, "UTF-8", true, state->file_name);
      dir_list_restore (saved_dirs);
    }

  // Looked up once, as an explicit language holds for every input file whatever its extension.
  // Without one it stays zeroed and is not used, and the loop below picks an extractor per file.
  extractor explicit_extractor = {};
  if (explicit_language != nullptr)
    explicit_extractor = language_to_extractor (explicit_language);

  for (size_t i = 0; i < state->file_list->nitems; i++)
    {
      const char *file = state->file_list->item[i];
      extractor ex = explicit_language != nullptr
                     ? explicit_extractor
                     : language_to_extractor (language_of_file (file));
      extract_from_file (file, ex, mdlp);
    }
  string_list_free (state->file_list);
  state->file_list = nullptr;

  if (!xvoxlate_omit_header)
    finalize_header (mdlp);
  if (xvoxlate_global_source_iconv != (iconv_t) -1)
    {
      // Closed after the last scan and not earlier, because extract_from_file hands this same
      // descriptor to every file. The variable goes back to -1, the value that means no conversion
      // is open.
      iconv_close (xvoxlate_global_source_iconv);
      xvoxlate_global_source_iconv = (iconv_t) -1;
    }

  // Sorting waits until the joined messages, the scanned ones and the header are complete; a
  // message added later would miss its place in the order.
  catalog_options_sort (mdlp, &options);

  /* The library replaces an existing file only once the whole template
     is written, so a failing run leaves it as it was.  */
  msgdomain_list_print (mdlp, state->file_name, output_syntax, options.force_po != 0, do_debug);
}

void *
thread_body (void *arg)
{
  // Unpacks the array made by xvoxlate_run_on_large_stack: the function first, its argument
  // second. Function pointers pass through void pointers here, which POSIX systems allow. The
  // array lives on the starter's stack and remains valid because the starter joins this thread.
  void **pair = (void **) arg;
  ((void (*) (void *)) pair[0]) (pair[1]);
  return nullptr;
}

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  // Many cases keep ARG itself and not a copy, so the argument strings must stay unchanged for the
  // whole run. When an option that sets a single value is repeated, the last one counts. The
  // format choices of --qt, --kde and --boost are only noted here; whether they go together is
  // checked after parsing.
  switch (code)
    {
    case 'a':
      for (void (*hook) () : extract_all_hooks)
        hook ();
      break;
    case 'c':
      // Plain -c arrives with a null ARG and asks for all comments; -cTAG asks for those with the
      // tag. Either form undoes the other, so "-c -cNOTE" ends with the tag NOTE and
      // add_all_comments false.
      if (arg == nullptr)
        {
          add_all_comments = true;
          comment_tag = nullptr;
        }
      else
        {
          add_all_comments = false;
          const char *tag = arg;
          while (c_isspace (*tag))
            tag++;
          comment_tag = tag;
        }
      break;
    case 'C':
      explicit_language = "C++";
      break;
    case 'd':
      default_domain = arg;
      break;
    case 'f':
      files_from = arg;
      break;
    case 'j':
      join_existing = true;
      break;
    case 'k':
      {
        // "-k" and "--keyword=" are treated alike: both become null, which tells the hooks to drop
        // their default keywords. Every scanner gets the word, since the languages of the input
        // files are not settled yet.
        const char *word = arg != nullptr && arg[0] != '\0' ? arg : nullptr;
        for (void (*hook) (const char *) : keyword_hooks)
          hook (word);
        if (word == nullptr)
          no_default_keywords = true;
        else
          some_additional_keywords = true;
      }
      break;
    case 'l':
      /* Accepted for compatibility; has no effect.  */
      break;
    case 'L':
      explicit_language = arg;
      break;
    case 'm':
      // Null means that the option was not given, so an option without a value has to store an
      // empty string to be seen as given. xvoxlate_main relies on the difference when it completes
      // the pair.
      msgstr_prefix = arg != nullptr ? arg : "";
      break;
    case 'M':
      msgstr_suffix = arg != nullptr ? arg : "";
      break;
    case 'p':
      {
        // Keeps the directory with a slash at its end: "out" is stored as "out/" and "out/" is
        // copied unchanged. Both branches allocate, which lets a second -p free the first value.
        size_t len = strlen (arg);
        free (output_dir);
        output_dir = len > 0 && arg[len - 1] == '/' ? xstrdup (arg)
                                                        : xasprintf ("%s/", arg);
      }
      break;
    case 'T':
      x_c_trigraphs ();
      break;
    case 'x':
      read_exclusion_file (arg);
      break;
    case OPT_BOOST:
      recognize_format_boost = true;
      break;
    case OPT_COPYRIGHT_HOLDER:
      copyright_holder = arg;
      break;
    case OPT_FLAG:
      xvoxlate_record_flag (arg);
      break;
    case OPT_FOREIGN_USER:
      copyright_holder = "";
      break;
    case OPT_FROM_CODE:
      {
        // The canonical name is stored and not ARG, because xvoxlate_main compares this variable
        // with po_charset_ascii and po_charset_utf8 by pointer. An unknown name only causes a
        // warning and falls back to ASCII.
        const char *canon = po_charset_canonicalize (arg);
        if (canon == nullptr)
          {
            multiline_warning (xasprintf (_("warning: ")),
                               xasprintf (_("'%s' is not a valid encoding name.  Using ASCII as fallback.\n"),
                                          arg));
            canon = po_charset_ascii;
          }
        xvoxlate_global_source_encoding = canon;
      }
      break;
    case OPT_KDE:
      recognize_format_kde = true;
      break;
    case OPT_MSGID_BUGS_ADDRESS:
      msgid_bugs_address = arg;
      break;
    case OPT_PACKAGE_NAME:
      package_name = arg;
      break;
    case OPT_PACKAGE_VERSION:
      package_version = arg;
      break;
    case OPT_QT:
      recognize_format_qt = true;
      break;
    default:
      // Tells the caller that the code is not one of ours, so the shared option handling can take
      // it. A new option of this program needs a case above as well as its row in long_options.
      return false;
    }
  return true;
}

} // namespace

// Finds the row by name, ignoring case, and builds the extractor from it. It reads the Qt, KDE and
// Boost settings at the time of the call, so a result obtained before the command line is fully
// parsed may lack them. An unknown name ends the run; there is no failure value to test for.
extractor
language_to_extractor (const char *name)
{
  for (const language_entry &row : language_table)
    if (c_strcasecmp (name, row.name) == 0)
      {
        extractor result;
        result.func = row.func;
        result.flag_table = row.flag_table;
        result.formatstring_parser1 = row.format1 >= 0 ? formatstring_parsers[row.format1] : nullptr;
        result.formatstring_parser2 = row.format2 >= 0 ? formatstring_parsers[row.format2] : nullptr;
        result.formatstring_parser3 = nullptr;
        result.literalstring_parser = row.literalstring_parser;
        // The spelling comes from the table and not from the caller, so "-L c++" gets here too.
        // Each option swaps the flag table and fills the second parser slot, leaving the C parser
        // in the first; Qt also takes the third for its plural formats. As they write the same
        // fields, a second option would overwrite the first, which is why xvoxlate_main refuses
        // combinations.
        if (strcmp (row.name, "C++") == 0)
          {
            if (recognize_format_qt)
              {
                result.flag_table = &flag_table_cxx_qt;
                result.formatstring_parser2 = &formatstring_qt;
                result.formatstring_parser3 = &formatstring_qt_plural;
              }
            if (recognize_format_kde)
              {
                result.flag_table = &flag_table_cxx_kde;
                result.formatstring_parser2 = &formatstring_kde;
              }
            if (recognize_format_boost)
              {
                result.flag_table = &flag_table_cxx_boost;
                result.formatstring_parser2 = &formatstring_boost;
              }
          }
        return result;
      }
  // error does not return when its status is not zero. The abort marks the end of the path for the
  // compiler, as the function has no value to give.
  error (EXIT_FAILURE, 0, _("language '%s' unknown"), name);
  abort ();
}

// A case-sensitive search for the extension, given without its leading dot. Null means unknown and
// is an ordinary answer: language_of_file gets it for "xml" before it tries "gschema.xml".
const char *
extension_to_language (const char *extension)
{
  for (const extension_entry &row : extension_table)
    if (strcmp (extension, row.extension) == 0)
      return row.language;
  return nullptr;
}

// Opens an input and gives back two heap strings that the caller must free: the name as the user
// wrote it, for messages and references, and the path that was really opened. A relative name is
// tried in the listed directories in turn, and the first one that has it wins. It does not return
// null; when nothing can be opened, the run ends.
FILE *
xvoxlate_open (const char *file_name, char **logical_file_name_p, char **real_file_name_p)
{
  // Standard input has no path, so both names get the translated text, in separate copies because
  // the caller frees them one by one. The caller must also leave this stream open.
  if (strcmp (file_name, "-") == 0)
    {
      *logical_file_name_p = xstrdup (_("standard input"));
      *real_file_name_p = xstrdup (*logical_file_name_p);
      return stdin;
    }
  if (file_name[0] == '/')
    {
      FILE *fp = fopen (file_name, "r");
      if (fp == nullptr)
        error (EXIT_FAILURE, errno, _("error while opening \"%s\" for reading"), file_name);
      *logical_file_name_p = xstrdup (file_name);
      *real_file_name_p = xstrdup (file_name);
      return fp;
    }
  const char *dir;
  // The logical name stays relative, so references in the template do not depend on the directory
  // where the file was found. On success the path is handed over as the real name and not freed.
  for (int j = 0; (dir = dir_list_nth (j)) != nullptr; j++)
    {
      char *path = xconcatenated_filename (dir, file_name, nullptr);
      FILE *fp = fopen (path, "r");
      if (fp != nullptr)
        {
          *logical_file_name_p = xstrdup (file_name);
          *real_file_name_p = path;
          return fp;
        }
      // Only a missing file lets the search go on. Any other failure, such as denied permission,
      // ends the run, so that a file of the same name in a later directory is not read in its
      // place unnoticed.
      if (errno != ENOENT)
        error (EXIT_FAILURE, errno, _("error while opening \"%s\" for reading"), path);
      free (path);
    }
  error (EXIT_FAILURE, ENOENT, _("error while opening \"%s\" for reading"), file_name);
  abort ();
}

// Runs one scanner over one file, adding to MDLP. The globals are set after the file is open and
// before the scanner starts, and both names are released after it returns. It serves the joined
// template as well as the inputs.
void
extract_from_file (const char *file_name, extractor ex, msgdomain_list *mdlp)
{
  char *logical_file_name;
  char *real_file_name;
  FILE *fp = xvoxlate_open (file_name, &logical_file_name, &real_file_name);

  // Set afresh for every file, because a scanner may change the current encoding while it reads,
  // as the XML loop does with UTF-8. The global pair keeps the --from-code choice for the next
  // file.
  xvoxlate_current_source_encoding = xvoxlate_global_source_encoding;
  xvoxlate_current_source_iconv = xvoxlate_global_source_iconv;
  current_formatstring_parser1 = ex.formatstring_parser1;
  current_formatstring_parser2 = ex.formatstring_parser2;
  current_formatstring_parser3 = ex.formatstring_parser3;
  current_literalstring_parser = ex.literalstring_parser;
  /* A comment at the end of one file does not reach the strings of the
     next.  */
  savable_comment_reset ();

  ex.func (fp, real_file_name, logical_file_name, ex.flag_table, mdlp);

  if (fp != stdin)
    fclose (fp);
  free (logical_file_name);
  free (real_file_name);
}

// Calls BODY exactly once and returns when it has finished, so to the caller it looks like a plain
// call. It asks for a stack of 1 GiB, then 512 MiB, then 256 MiB, and if no thread can be started
// it runs BODY on the caller's stack, where less nesting fits.
void
xvoxlate_run_on_large_stack (void (*body) (void *arg), void *arg)
{
  /* Room for the deepest nesting the scanners accept, with a margin for
     the larger frames of instrumented builds.  */
  static const size_t stack_sizes[] = { (size_t) 1 << 30, (size_t) 1 << 29, (size_t) 1 << 28 };
  void *pair[2] = { (void *) body, arg };
  for (size_t size : stack_sizes)
    {
      pthread_attr_t attr;
      if (pthread_attr_init (&attr) != 0)
        break;
      pthread_t thread;
      // Either step may fail, for example under a limit on address space; the next smaller size is
      // then tried. The attributes can be destroyed right after, since a thread that has started
      // no longer depends on them.
      bool started = pthread_attr_setstacksize (&attr, size) == 0
                     && pthread_create (&thread, &attr, thread_body, pair) == 0;
      pthread_attr_destroy (&attr);
      if (started)
        {
          // The wait is needed for two reasons: PAIR and usually ARG live on the stack of the
          // waiting side, and the caller goes on to use and free what BODY worked with. Returning
          // here keeps BODY from running again at a smaller size.
          pthread_join (thread, nullptr);
          return;
        }
    }
  body (arg);
}

// The order matters: defaults and flag tables first, then parsing, then the checks that need all
// options together, then the output name, the input list and the converter, and at last the run.
// Wrong usage is thus reported before an input is scanned. It ends through exit and does not
// return to main.
int
xvoxlate_main (int argc, char **argv)
{
  program_startup (argv[0], program_setup { TOOLS_TEXTDOMAIN, true, true });

  // Set before parsing, so that -d and --from-code can replace them; set afterwards they would
  // undo the user's choice.
  default_domain = MESSAGE_DOMAIN_DEFAULT;
  xvoxlate_global_source_encoding = po_charset_ascii;
  for (void (*init) () : flag_table_initialisers)
    init ();

  // In the short option string one colon means a required argument and two an optional one, which
  // must be attached: "-kfoo" names a word, while "-k foo" is a bare -k followed by an input file.
  // own_option is passed in for this program's options, and optind is left at the first input
  // file.
  catalog_options_parse (argc, argv, "ac::Cd:D:eEf:Fhijk::l:L:m::M::no:p:sTVw:x:", long_options,
                         &options, own_option, "Ines Varga", print_help);
  xvoxlate_omit_header = omit_header_flag != 0;
  output_syntax = options.output_syntax;

  catalog_options_check_sort (&options);
  if (recognize_format_qt && recognize_format_kde)
    error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), "--qt", "--kde");
  if (recognize_format_qt && recognize_format_boost)
    error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), "--qt", "--boost");
  if (recognize_format_kde && recognize_format_boost)
    error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), "--kde", "--boost");

  // Joining reads the same name that is written at the end. With "-" that would mean reading
  // standard input and writing standard output, so there would be no existing file to join.
  if (join_existing
      && (strcmp (default_domain, "-") == 0
          || (options.output_file != nullptr && strcmp (options.output_file, "-") == 0)))
    error (EXIT_FAILURE, 0, _("--join-existing cannot be used when output is written to stdout"));

  if (no_default_keywords && !some_additional_keywords)
    {
      error (0, 0, _("xvoxlate cannot work without keywords to look for"));
      usage_hint (EXIT_FAILURE);
    }

  // Having no file arguments is allowed when -f supplies a list.
  if (files_from == nullptr && optind >= argc)
    {
      error (0, 0, _("no input file given"));
      usage_hint (EXIT_FAILURE);
    }

  /* Checked now, so that an unknown name ends the run before any work.  */
  if (explicit_language != nullptr)
    language_to_extractor (explicit_language);

  // After this the two are either both null or both strings, so one option alone works: "-mX"
  // gives the prefix "X" and an empty suffix.
  if (msgstr_prefix != nullptr && msgstr_suffix == nullptr)
    msgstr_suffix = "";
  else if (msgstr_prefix == nullptr && msgstr_suffix != nullptr)
    msgstr_prefix = "";

  if (output_dir == nullptr)
    output_dir = xstrdup (".");

  char *file_name;
  // An explicit -o name takes precedence over the domain and gets no suffix. An absolute name or
  // "-" is used as it stands; other names go below output_dir. For example, "-p out -d app" writes
  // out/app.po, and "-p out -o app.pot" writes out/app.pot.
  if (options.output_file != nullptr)
    {
      const char *output_file = options.output_file;
      if (output_file[0] == '/' || strcmp (output_file, "-") == 0)
        file_name = xstrdup (output_file);
      else
        file_name = xconcatenated_filename (output_dir, output_file, nullptr);
    }
  else if (strcmp (default_domain, "-") == 0)
    file_name = xstrdup ("-");
  else
    file_name = xconcatenated_filename (output_dir, default_domain, ".po");

  string_list *file_list = files_from != nullptr ? read_names_from_file (files_from)
                                                 : string_list_alloc ();
  // Names from the -f list come first and those on the command line follow. A name that is already
  // in the list is not added again, so naming a file both ways does not scan it twice for that
  // reason.
  for (int i = optind; i < argc; i++)
    string_list_append_unique (file_list, argv[i]);

  // Pointer comparison is enough, as the variable holds either a po_charset constant or a
  // canonicalized name. ASCII and UTF-8 input can be used without conversion and leaves the
  // descriptor unset. Opening it here makes an unsupported encoding fail before the first file is
  // scanned; build_template closes it.
  if (xvoxlate_global_source_encoding != po_charset_ascii
      && xvoxlate_global_source_encoding != po_charset_utf8)
    {
      xvoxlate_global_source_iconv = iconv_open ("UTF-8", xvoxlate_global_source_encoding);
      if (xvoxlate_global_source_iconv == (iconv_t) -1)
        error (EXIT_FAILURE, 0,
               _("Cannot convert from \"%s\" to \"%s\". %s relies on iconv(), and iconv() does not support this conversion."),
               xvoxlate_global_source_encoding, "UTF-8", brenx_basename (program_name));
    }

  run_state state = { file_list, file_name };
  xvoxlate_run_on_large_stack (build_template, &state);
  free (file_name);
  exit (EXIT_SUCCESS);
}
