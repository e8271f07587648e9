/* voxcompile: checks PO catalogs and compiles them into a run-time form.
   This driver parses the command line, groups the input entries into
   output domains through its own catalog reader, drops what is not to be
   compiled, runs the checks and hands each domain to the writer of the
   chosen mode.  */
#include "catalog/catalog-options.h"
#include "catalog/check.h"
#include "catalog/dir-list.h"
#include "catalog/catalog-iconv.h"
#include "catalog/message.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "catalog/read-desktop.h"
#include "catalog/xerror.h"
#include "compiler/helper-programs.h"
#include "compiler/write-csharp.h"
#include "compiler/write-desktop.h"
#include "compiler/write-java.h"
#include "compiler/write-mo.h"
#include "compiler/write-qt.h"
#include "compiler/write-resources.h"
#include "compiler/write-tcl.h"
#include "support/error.h"
#include "support/hash.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/xalloc.h"

#include <getopt.h>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

/* Settings from the command line.  */
bool check_domain;
bool check_format_strings;
bool check_header;
bool check_compatibility;
bool check_accelerators;
// Stays '&' unless --check-accelerators is given a character of its own.
char accelerator_char = '&';
bool include_fuzzies;
bool include_untranslated;
// An int, not a bool, because long_options hands its address to getopt_long, which stores the 1
// itself. It is also added to verbose at the end of main.
int do_statistics;
bool java_mode, assume_java2, java_output_source;
// These may all be set while the options are parsed; main then refuses more than one, so later
// code can test them in any order.
bool csharp_mode, csharp_resources_mode, tcl_mode, qt_mode, desktop_mode;
// A single -d sets all four of these, so main may test whichever is at hand: the C# variable also
// stands for Tcl mode, the Java one for the modes that refuse -d.
const char *java_class_directory, *csharp_base_directory, *tcl_base_directory,
  *desktop_base_directory;
// Set together by -l, in the same way as the directories.
const char *java_locale_name, *csharp_locale_name, *tcl_locale_name,
  *desktop_locale_name;
const char *java_resource_name, *csharp_resource_name;
const char *desktop_template_name;
hash_table desktop_keywords;
// Tells whether hash_init has run on desktop_keywords. It keeps a second -k from initialising the
// table again, and main from destroying a table that was never set up.
bool desktop_keywords_created;
// Cleared by the first -k, so that the user's keywords replace the default ones instead of adding
// to them.
bool desktop_default_keywords = true;
bool strict_mode;
/* The shared options: input syntax, output file (also the name of the
   one output domain), help and version.  */
catalog_options options;

// Starts as 0 and is only raised to a failure in the normal run, so an early error is kept while
// the remaining domains are still processed.
int exit_status;
// Totals over all input files. voxcompile_frob_new_message counts each entry once at most; a
// header that is kept is not counted.
int msgs_translated, msgs_fuzzy, msgs_untranslated;
bool fuzzy_warning_given;

/* One output domain.  */
struct domain_entry
{
  // Owned by the entry. main frees the list and sets this to null once the domain has been
  // handled; bulk desktop mode takes the list over instead.
  message_list *messages;
  // Kept as the pointer given to new_domain, without a copy, so the string must live as long as
  // the entry.
  const char *domain_name;
  const char *file_name;
  domain_entry *next;
};
domain_entry *domain_list;
// Address of the link to fill next: the list head while the list is empty, else the next field of
// the last entry. Appending thus needs no special case and the domains stay in order of creation.
domain_entry **domain_list_tail = &domain_list;
// The domain that receives messages now. Null means that none is chosen yet, and the first message
// then selects the default domain.
domain_entry *current_domain;

/* Values of the long-only options.  */
enum
{
  // The values start at 128, above the codes of the ASCII letters used as short options, so one
  // switch can handle both kinds.
  OPT_CHECK_ACCELERATORS = 128,
  OPT_CHECK_DOMAIN,
  OPT_CHECK_FORMAT,
  OPT_CHECK_HEADER,
  OPT_JAVA2,
  OPT_NO_HASH,
  OPT_TCL,
  OPT_STRINGTABLE_INPUT,
  OPT_QT,
  OPT_CSHARP,
  OPT_CSHARP_RESOURCES,
  OPT_USE_UNTRANSLATED,
  OPT_ENDIANNESS,
  OPT_SOURCE,
  OPT_DESKTOP,
  OPT_TEMPLATE
};

// Long options with a short form give its letter; the others give an OPT_ value. The entry for
// "statistics" has a flag pointer instead, so getopt_long sets the variable and returns 0. The
// all-zero entry ends the table and must stay last.
const struct option long_options[] = {
  { "alignment", required_argument, nullptr, 'a' },
  { "check", no_argument, nullptr, 'c' },
  { "check-accelerators", optional_argument, nullptr, OPT_CHECK_ACCELERATORS },
  { "check-compatibility", no_argument, nullptr, 'C' },
  { "check-domain", no_argument, nullptr, OPT_CHECK_DOMAIN },
  { "check-format", no_argument, nullptr, OPT_CHECK_FORMAT },
  { "check-header", no_argument, nullptr, OPT_CHECK_HEADER },
  { "csharp", no_argument, nullptr, OPT_CSHARP },
  { "csharp-resources", no_argument, nullptr, OPT_CSHARP_RESOURCES },
  { "desktop", no_argument, nullptr, OPT_DESKTOP },
  { "directory", required_argument, nullptr, 'D' },
  { "endianness", required_argument, nullptr, OPT_ENDIANNESS },
  { "help", no_argument, nullptr, 'h' },
  { "java", no_argument, nullptr, 'j' },
  { "java2", no_argument, nullptr, OPT_JAVA2 },
  { "keyword", required_argument, nullptr, 'k' },
  { "locale", required_argument, nullptr, 'l' },
  { "no-hash", no_argument, nullptr, OPT_NO_HASH },
  { "output-file", required_argument, nullptr, 'o' },
  { "properties-input", no_argument, nullptr, 'P' },
  { "qt", no_argument, nullptr, OPT_QT },
  { "resource", required_argument, nullptr, 'r' },
  { "source", no_argument, nullptr, OPT_SOURCE },
  { "statistics", no_argument, &do_statistics, 1 },
  { "strict", no_argument, nullptr, 'S' },
  { "stringtable-input", no_argument, nullptr, OPT_STRINGTABLE_INPUT },
  { "tcl", no_argument, nullptr, OPT_TCL },
  { "template", required_argument, nullptr, OPT_TEMPLATE },
  { "use-fuzzy", no_argument, nullptr, 'f' },
  { "use-untranslated", no_argument, nullptr, OPT_USE_UNTRANSLATED },
  { "verbose", no_argument, nullptr, 'v' },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

void
print_help ()
{
  printf (_("Usage: %s [OPTION] filename.po ...\n"), program_name);
  printf ("\n");
  printf (_("Generate binary message catalog from textual translation description.\n"));
  printf ("\n");
  printf (_("Mandatory arguments to long options are mandatory for short options too.\n"
            "Similarly for optional arguments.\n"));
  printf ("\n");
  printf (_("Input file location:\n"));
  printf (_("  filename.po ...             input files\n"));
  // Lines that describe shared options come from the catalog library; only the program's own
  // options are spelled out here.
  catalog_help ({ help_directory, help_stdin_dash });
  printf ("\n");
  printf (_("Operation mode:\n"));
  printf (_("  -j, --java                  Java mode: generate a Java ResourceBundle class\n"));
  printf (_("      --java2                 like --java, and assume Java2 (JDK 1.2 or higher)\n"));
  printf (_("      --csharp                C# mode: generate a .NET .dll file\n"));
  printf (_("      --csharp-resources      C# resources mode: generate a .NET .resources file\n"));
  printf (_("      --tcl                   Tcl mode: generate a tcl/msgcat .msg file\n"));
  printf (_("      --qt                    Qt mode: generate a Qt .qm file\n"));
  printf (_("      --desktop               Desktop Entry mode: generate a .desktop file\n"));
  printf ("\n");
  printf (_("Output file location:\n"));
  catalog_help ({ help_output_file });
  printf (_("      --strict                enable strict Uniforum mode\n"));
  catalog_help ({ help_stdout_dash });
  printf ("\n");
  printf (_("Output file location in Java mode:\n"));
  printf (_("  -r, --resource=RESOURCE     resource name\n"));
  printf (_("  -l, --locale=LOCALE         locale name, either language or language_COUNTRY\n"));
  printf (_("      --source                produce a .java file, instead of a .class file\n"));
  printf (_("  -d DIRECTORY                base directory of classes directory hierarchy\n"));
  printf (_("The class name is determined by appending the locale name to the resource name,\n"
            "separated with an underscore.  The -d option is mandatory.  The class is\n"
            "written under the specified directory.\n"));
  printf ("\n");
  printf (_("Output file location in C# mode:\n"));
  printf (_("  -r, --resource=RESOURCE     resource name\n"));
  printf (_("  -l, --locale=LOCALE         locale name, either language or language_COUNTRY\n"));
  printf (_("  -d DIRECTORY                base directory for locale dependent .dll files\n"));
  printf (_("The -l and -d options are mandatory.  The .dll file is written in a\n"
            "subdirectory of the specified directory whose name depends on the locale.\n"));
  printf ("\n");
  printf (_("Output file location in Tcl mode:\n"));
  printf (_("  -l, --locale=LOCALE         locale name, either language or language_COUNTRY\n"));
  printf (_("  -d DIRECTORY                base directory of .msg message catalogs\n"));
  printf (_("The -l and -d options are mandatory.  The .msg file is written in the\n"
            "specified directory.\n"));
  printf ("\n");
  printf (_("Desktop Entry mode options:\n"));
  printf (_("  -l, --locale=LOCALE         locale name, either language or language_COUNTRY\n"));
  catalog_help ({ help_output_file });
  printf (_("  --template=TEMPLATE         a .desktop file used as a template\n"));
  printf (_("  -d DIRECTORY                base directory of .po files\n"));
  printf (_("  -kWORD, --keyword=WORD      look for WORD as an additional keyword\n"
            "  -k, --keyword               do not to use default keywords\n"));
  printf (_("The -l, -o, and --template options are mandatory.  If -D is specified, input\n"
            "files are read from the directory instead of the command line arguments.\n"));
  printf ("\n");
  catalog_help_input_syntax (true);
  printf (_("Input file interpretation:\n"));
  printf (_("  -c, --check                 perform all the checks implied by\n"
            "                                --check-format, --check-header, --check-domain\n"));
  printf (_("      --check-format          check language dependent format strings\n"));
  printf (_("      --check-header          verify presence and contents of the header entry\n"));
  printf (_("      --check-domain          check for conflicts between domain directives\n"
            "                                and the --output-file option\n"));
  printf (_("  -C, --check-compatibility   check that BRENX voxcompile behaves like X/Open voxcompile\n"));
  printf (_("      --check-accelerators[=CHAR]  check presence of keyboard accelerators for\n"
            "                                menu items\n"));
  printf (_("  -f, --use-fuzzy             use fuzzy entries in output\n"));
  printf ("\n");
  printf (_("Output details:\n"));
  // The default is a literal here, so a change of the initial value of alignment must be repeated
  // in this line.
  printf (_("  -a, --alignment=NUMBER      align strings to NUMBER bytes (default: %d)\n"), 1);
  printf (_("      --endianness=BYTEORDER  write out 32-bit numbers in the given byte order\n"
            "                                (big or little, default depends on platform)\n"));
  printf (_("      --no-hash               binary file will not include the hash table\n"));
  printf ("\n");
  catalog_help_informative ({ _("      --statistics            print statistics about translations\n"),
                              _("  -v, --verbose               increase verbosity level\n") });
}

// Finds the domain by name or appends a new one. On a match the FILE_NAME argument is ignored and
// the existing entry returned, which is how messages from several files, or from repeated domain
// directives, gather in one list.
domain_entry *
new_domain (const char *name, const char *file_name)
{
  for (domain_entry *d = domain_list; d; d = d->next)
    if (strcmp (d->domain_name, name) == 0)
      return d;
  domain_entry *d = static_cast<domain_entry *> (xmalloc (sizeof *d));
  d->messages = message_list_alloc (true);
  d->domain_name = name;
  d->file_name = file_name;
  d->next = nullptr;
  *domain_list_tail = d;
  domain_list_tail = &d->next;
  return d;
}

// Returns either NAME itself or a newly allocated string, so a caller cannot free the result
// without comparing the pointers. "de" becomes "de.mo", while "de.mo" and "de.zmo" come back
// unchanged.
const char *
add_mo_suffix (const char *name)
{
  size_t len = strlen (name);
  // The length must exceed that of the suffix: a name that is just ".mo" has no stem and becomes
  // ".mo.mo". The length test also keeps memcmp from starting before the string.
  if ((len > 3 && memcmp (name + len - 3, ".mo", 3) == 0)
      || (len > 4 && memcmp (name + len - 4, ".zmo", 4) == 0))
    return name;
  return xconcatenated_filename ("", name, ".mo");
}

// The predicate for message_list_remove_if_not. It drops the entries that were obsolete in the
// input as well as those that voxcompile_frob_new_message marked so.
bool
is_nonobsolete (const message *mp)
{
  return !mp->obsolete;
}

/* The reader of this program: the default reader and what it saw of the
   header.  */
struct compile_reader : default_catalog_reader
{
  // Set for a header that is kept, fuzzy or not. A header dropped for its empty msgstr does not
  // set it.
  bool header_seen;
  bool header_seen_nonfuzzy;
};

// Runs on a block of sizeof (compile_reader) bytes, the size given in voxcompile_methods. The base
// part is set up first, then the two fields that this program adds.
void
voxcompile_constructor (catalog_reader *that)
{
  default_constructor (that);
  compile_reader *reader = static_cast<compile_reader *> (that);
  reader->header_seen = false;
  reader->header_seen_nonfuzzy = false;
}

// Judges the header after the whole file has been parsed, since only then is it certain that none
// was seen. A missing header is reported as an error, a fuzzy one as a warning.
void
voxcompile_parse_debrief (catalog_reader *that)
{
  default_parse_debrief (that);
  compile_reader *reader = static_cast<compile_reader *> (that);
  if (check_header)
    {
      if (!reader->header_seen)
        {
          multiline_error (xasprintf ("%s: ", reader->file_name),
                           xstrdup (_("warning: PO file header missing or invalid\n")));
          // A null prefix continues the message above, so the file name is not printed again.
          multiline_error (nullptr, xstrdup (_("warning: charset conversion will not work\n")));
        }
      else if (!reader->header_seen_nonfuzzy)
        {
          multiline_warning (xasprintf ("%s: ", reader->file_name),
                             xstrdup (_("warning: PO file header fuzzy\n")));
          multiline_warning (nullptr,
                             xstrdup (_("warning: older versions of voxcompile will give an error on this\n")));
        }
    }
}

// Changes the program's notion of the current domain and the reader's in one step. If they
// differed, messages would be added to one list while the next file started with another.
void
use_domain (default_catalog_reader *reader, domain_entry *d)
{
  current_domain = d;
  reader->current_domain_name = d->domain_name;
  reader->current_messages = d->messages;
}

// Handles a domain directive and takes over NAME: it is freed when the directive is ignored or
// refused, otherwise handed to new_domain.
void
voxcompile_set_domain (default_catalog_reader *reader, char *name)
{
  // With any of these modes, or with an output file, there is just one output domain, so a
  // directive cannot switch. It is reported only under --check-domain.
  if (java_mode || csharp_mode || csharp_resources_mode || tcl_mode || qt_mode
      || desktop_mode || options.output_file != nullptr)
    {
      if (check_domain)
        po_gram_error_at_line (&gram_pos, _("'domain %s' directive ignored"), name);
      free (name);
      return;
    }
  /* The name becomes a file name: control characters, blanks and '/'
     end its usable part.  */
  size_t usable = 0;
  // Stops at the first unusable byte, so usable is the length of the good prefix: 3 for "foo/bar",
  // 0 for "/bar". Bytes from 0x80 up, as in UTF-8 names, are accepted.
  for (; name[usable] != '\0'; usable++)
    {
      unsigned char c = name[usable];
      if ((c >= 0x01 && c <= 0x1F) || c == ' ' || c == 0x7F || c == '/')
        break;
    }
  if (name[usable] != '\0')
    {
      // Both a shortened and a refused name make the program end with a failure status, though the
      // run goes on.
      exit_status = EXIT_FAILURE;
      // Nothing is left to name a file with. The current domain stays as it was, so the messages
      // that follow go where the earlier ones went.
      if (usable == 0)
        {
          error (0, 0, _("domain name \"%s\" not suitable as file name"), name);
          free (name);
          return;
        }
      error (0, 0, _("domain name \"%s\" not suitable as file name: will use prefix"), name);
      name[usable] = '\0';
    }
  // The name has been cut in place by now, so the domain name and the file name derived from it
  // agree. It is not freed here because a new domain keeps the pointer.
  use_domain (reader, new_domain (name, add_mo_suffix (name)));
}

void
voxcompile_add_message (default_catalog_reader *reader,
                        char *msgctxt, char *msgid, filepos *msgid_pos,
                        char *msgid_plural, char *msgstr, size_t msgstr_len,
                        filepos *msgstr_pos, char *prev_msgctxt, char *prev_msgid,
                        char *prev_msgid_plural, bool force_fuzzy, bool obsolete)
{
  // The default domain is created only when a message arrives without a domain. A file that opens
  // with a domain directive therefore causes no empty default catalog. It must happen before
  // default_add_message, as the reader has no message list until then.
  if (current_domain == nullptr)
    use_domain (reader, new_domain (MESSAGE_DOMAIN_DEFAULT, add_mo_suffix (MESSAGE_DOMAIN_DEFAULT)));
  default_add_message (reader, msgctxt, msgid, msgid_pos, msgid_plural, msgstr,
                       msgstr_len, msgstr_pos, prev_msgctxt, prev_msgid,
                       prev_msgid_plural, force_fuzzy, obsolete);
}

// Called for each new message to decide whether it is compiled, and to count it. An unwanted entry
// is not removed here but marked obsolete; main or the bulk function removes it after the reading.
void
voxcompile_frob_new_message (default_catalog_reader *that, message *mp,
                             const filepos *, const filepos *)
{
  // Entries that are obsolete in the input itself are neither counted nor reported.
  if (mp->obsolete)
    return;
  compile_reader *reader = static_cast<compile_reader *> (that);
  // Only the first byte is looked at, so a plural entry whose first form is empty counts as
  // untranslated.
  bool untranslated = mp->msgstr[0] == '\0';
  // A fuzzy header is kept even without --use-fuzzy, but the exemption covers only the fuzzy test:
  // a header with an empty msgstr is dropped like any other entry.
  if ((!include_untranslated && untranslated)
      || (!include_fuzzies && mp->fuzzy && !is_header (mp)))
    {
      if (check_compatibility)
        {
          // The program name is switched off so that the line begins with the file position, and
          // switched on again at once because the flag is global.
          error_with_progname = false;
          error_at_line (0, 0, mp->position.file_name, mp->position.line_number,
                         untranslated ? _("empty 'msgstr' entry ignored")
                                      : _("fuzzy 'msgstr' entry ignored"));
          error_with_progname = true;
        }
      /* Marked obsolete, it is removed before the checks.  */
      mp->obsolete = true;
      // An entry that is both empty and fuzzy is counted here as untranslated only, the same
      // choice as in the message above.
      if (untranslated)
        msgs_untranslated++;
      else
        msgs_fuzzy++;
      return;
    }
  if (is_header (mp))
    {
      reader->header_seen = true;
      // Kept apart from header_seen because the debrief reports a fuzzy header differently from a
      // missing one.
      if (!mp->fuzzy)
        reader->header_seen_nonfuzzy = true;
    }
  else if (mp->fuzzy)
    msgs_fuzzy++;
  else
    msgs_translated++;
}

void
voxcompile_comment_special (catalog_reader *that, const char *s)
{
  // The default method comes first: it interprets the comment, and the test below reads the
  // pending_fuzzy flag of the reader.
  default_comment_special (that, s);
  default_catalog_reader *reader = static_cast<default_catalog_reader *> (that);
  // The warning is given once per run, not once per file, and only with --check-compatibility when
  // fuzzy entries are going to be dropped.
  if (reader->pending_fuzzy && !include_fuzzies && check_compatibility
      && !fuzzy_warning_given)
    {
      fuzzy_warning_given = true;
      error (0, 0, _("%s: warning: source file contains fuzzy translation"),
             gram_pos.file_name);
    }
}

// The method table of this program's reader. The entries are positional, so their order must match
// the class declaration. The size must be that of compile_reader, not of the base, or the
// constructor would write past the allocated block.
const default_catalog_reader_class voxcompile_methods = {
  {
    sizeof (compile_reader),
    voxcompile_constructor,
    default_destructor,
    default_parse_brief,
    voxcompile_parse_debrief,
    default_directive_domain,
    default_directive_message,
    default_comment,
    default_comment_dot,
    default_comment_filepos,
    voxcompile_comment_special,
  },
  voxcompile_set_domain,
  voxcompile_add_message,
  voxcompile_frob_new_message,
};

// Parses one input file into the current domain, or into the domains that its directives name.
// Each call uses a fresh reader; what carries over between files is current_domain and the domain
// list.
void
read_catalog_file_voxcompile (const char *filename, catalog_input_format_ty syntax)
{
  char *real_filename;
  // real_filename receives the name of the file actually opened, which may lie in a directory from
  // the search list; diagnostics use it.
  FILE *fp = open_catalog_file (filename, &real_filename, true);
  default_catalog_reader *reader = default_catalog_reader_alloc (&voxcompile_methods);
  reader->keep_comments = false;
  reader->domain_directives_allowed = true;
  reader->duplicates_allowed = false;
  reader->same_translation_duplicates_allowed = false;
  /* The strings are only read from here on (or converted by the catalog
     library): each entry can be one block.  */
  reader->pack_translations = true;
  reader->file_name = real_filename;
  reader->target_catalog = nullptr;
  reader->current_messages = nullptr;
  // With an output file or in bulk desktop mode the domain is already chosen, and the reader
  // starts in it. Otherwise the list stays null until a directive or the first message sets it
  // through use_domain.
  if (current_domain != nullptr)
    {
      reader->current_domain_name = current_domain->domain_name;
      reader->current_messages = current_domain->messages;
    }
  // Obsolete entries are to reach the reader, where voxcompile_frob_new_message passes over them.
  // The setting must be made before the parse starts.
  po_lex_pass_obsolete_entries (true);
  catalog_reader_parse (reader, fp, real_filename, filename, syntax);
  catalog_reader_free (reader);
  // Standard input is not ours to close.
  if (fp != stdin)
    fclose (fp);
}

// Applies the command line's check settings and returns the number of errors. Normal and bulk
// processing share it, so both check alike.
int
check_domain_messages (message_list *mlp)
{
  return check_message_list (mlp, 0, 0, 1, check_format_strings, check_header,
                             check_compatibility, check_accelerators, accelerator_char);
}

void
report_fatal_errors (int nerrors)
{
  // The count is passed twice, once to select the singular or plural form and once to be printed.
  error (0, 0, nvoxlate ("found %d fatal error", "found %d fatal errors", nerrors), nerrors);
}

/* Hands the domain D to the writer of the mode; non-zero on failure.  */
int
write_domain (domain_entry *d, const char *canon_encoding)
{
  // main allows one mode at most, so at most one of these tests succeeds; with none set, control
  // reaches the binary catalog writer at the end.
  if (java_mode)
    return msgdomain_write_java (d->messages, canon_encoding, java_resource_name,
                                 java_locale_name, java_class_directory,
                                 assume_java2, java_output_source);
  if (csharp_mode)
    return msgdomain_write_csharp (d->messages, canon_encoding, csharp_resource_name,
                                   csharp_locale_name, csharp_base_directory);
  if (csharp_resources_mode)
    return msgdomain_write_csharp_resources (d->messages, canon_encoding,
                                             d->domain_name, d->file_name);
  if (tcl_mode)
    return msgdomain_write_tcl (d->messages, canon_encoding, tcl_locale_name,
                                tcl_base_directory);
  if (qt_mode)
    return msgdomain_write_qt (d->messages, canon_encoding, d->domain_name, d->file_name);
  if (desktop_mode)
    return msgdomain_write_desktop (d->messages, canon_encoding, desktop_locale_name,
                                    desktop_template_name, &desktop_keywords, d->file_name);
  /* The binary catalog writer only walks the list: its index can go
     before the writer needs room of its own.  */
  message_list_drop_index (d->messages);
  return msgdomain_write_mo (d->messages, d->domain_name, d->file_name);
}

/* Desktop mode with -d: the languages of the directory's LINGUAS file,
   each read from LANGUAGE.po there, merged into one output file.  */
int
voxcompile_desktop_bulk (const char *directory, const char *template_file_name,
                         hash_table *keywords, const char *file_name)
{
  // Fetched before the directory list is touched, so this early return has nothing to undo.
  string_list *languages = get_languages (directory);
  if (languages == nullptr)
    return 1;

  // The search list is replaced by DIRECTORY alone, so that the PO files are looked up only there.
  // The saved list is put back before returning.
  void *saved_dirs = dir_list_save_reset ();
  dir_list_append (directory);

  // The zeroed slots let the cleanup tell which languages were reached if the loop stops early.
  // The extra element keeps the request above zero bytes when there are no languages.
  message_list **lists
    = static_cast<message_list **> (xcalloc (languages->nitems + 1, sizeof (message_list *)));
  int status = 0;
  for (size_t i = 0; i < languages->nitems; i++)
    {
      // Chosen before the file is read, so the reader puts all its messages into this list. The
      // same name serves for every language; each still gets its own list because the domain list
      // is emptied after each round.
      current_domain = new_domain (file_name, file_name);
      char *po_name = xconcatenated_filename ("", languages->item[i], ".po");
      read_catalog_file_voxcompile (po_name, options.input_syntax);
      free (po_name);
      // The message list moves to lists[i] and only the domain entry is freed. The head and the
      // tail must both be reset, or the next new_domain would follow pointers into the freed
      // entry.
      lists[i] = current_domain->messages;
      free (current_domain);
      domain_list = nullptr;
      domain_list_tail = &domain_list;
      current_domain = nullptr;

      message_list_remove_if_not (lists[i], is_nonobsolete);
      int nerrors = check_domain_messages (lists[i]);
      // The first language with errors ends the loop. Nothing is written then, not even for the
      // languages that passed.
      if (nerrors > 0)
        {
          report_fatal_errors (nerrors);
          status = 1;
          break;
        }
      // The languages may come in different encodings but share one output file, so each list is
      // converted to UTF-8 first.
      iconv_message_list (lists[i], nullptr, po_charset_utf8, nullptr);
    }

  if (status == 0
      && msgdomain_write_desktop_bulk (languages, lists, template_file_name, keywords,
                                       file_name) != 0)
    status = 1;

  dir_list_restore (saved_dirs);
  // Also reached after an early stop: slots of languages that were not read are still null and are
  // skipped.
  for (size_t i = 0; i < languages->nitems; i++)
    if (lists[i] != nullptr)
      message_list_free (lists[i], 0);
  free (lists);
  string_list_free (languages);
  return status;
}

/* Parses the -a argument: base 0, at least one digit; trailing text is
   ignored.  */
void
set_alignment (const char *arg)
{
  char *end;
  // strtoul sets errno only on failure, so an older ERANGE has to be cleared for the test below.
  errno = 0;
  // Base 0 follows the prefix: "16", "0x10" and "020" all give 16, and "4k" gives 4.
  unsigned long value = strtoul (arg, &end, 0);
  // No digits were found; the alignment keeps its present value.
  if (end == arg)
    return;
  /* An alignment of 0 cannot be honoured; one beyond 32 bits cannot fit
     the file's offsets.  */
  if (value == 0 || value > UINT32_MAX || errno == ERANGE)
    error (EXIT_FAILURE, 0, _("invalid alignment: %s"), arg);
  alignment = value;
}

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  switch (code)
    {
    case 'a':
      set_alignment (arg);
      break;
    case 'c':
      // -c stands for these three checks; compatibility and accelerators have to be asked for
      // separately.
      check_domain = check_format_strings = check_header = true;
      break;
    case 'C':
      check_compatibility = true;
      break;
    case 'd':
      java_class_directory = csharp_base_directory = tcl_base_directory
        = desktop_base_directory = arg;
      break;
    case 'f':
      include_fuzzies = true;
      break;
    case 'j':
      java_mode = true;
      break;
    case 'k':
      // The first -k creates the table and turns the default keywords off; later ones only add to
      // it.
      if (!desktop_keywords_created)
        {
          hash_init (&desktop_keywords, 100);
          desktop_keywords_created = true;
          desktop_default_keywords = false;
        }
      desktop_add_keyword (&desktop_keywords, arg, false);
      break;
    case 'l':
      java_locale_name = csharp_locale_name = tcl_locale_name
        = desktop_locale_name = arg;
      break;
    case 'r':
      java_resource_name = csharp_resource_name = arg;
      break;
    case 'S':                   /* voxcompile's own --strict: the .mo suffix */
      strict_mode = true;
      break;
    case 'v':
      verbose++;
      break;
    case OPT_CHECK_ACCELERATORS:
      check_accelerators = true;
      if (arg != nullptr)
        {
          // Accepts exactly one punctuation character: "_" is taken, while "ab", "a" and an empty
          // argument end the program. The cast is needed because ispunct is undefined for negative
          // char values.
          if (arg[0] != '\0' && ispunct ((unsigned char) arg[0]) && arg[1] == '\0')
            accelerator_char = arg[0];
          else
            error (EXIT_FAILURE, 0,
                   _("the argument to %s should be a single punctuation character"),
                   "--check-accelerators");
        }
      break;
    case OPT_CHECK_DOMAIN:
      check_domain = true;
      break;
    case OPT_CHECK_FORMAT:
      check_format_strings = true;
      break;
    case OPT_CHECK_HEADER:
      check_header = true;
      break;
    case OPT_JAVA2:
      // --java2 implies --java, so it works on its own.
      java_mode = true;
      assume_java2 = true;
      break;
    case OPT_NO_HASH:
      no_hash_table = true;
      break;
    case OPT_TCL:
      tcl_mode = true;
      break;
    case OPT_QT:
      qt_mode = true;
      break;
    case OPT_CSHARP:
      csharp_mode = true;
      break;
    case OPT_CSHARP_RESOURCES:
      csharp_resources_mode = true;
      break;
    case OPT_USE_UNTRANSLATED:
      include_untranslated = true;
      break;
    case OPT_ENDIANNESS:
      {
        // Finds the host's byte order from the integer 1: a little-endian machine stores the 1 in
        // the first byte, so a first byte of 0 means big-endian.
        bool host_big = false;
        {
          unsigned int probe = 1;
          host_big = *reinterpret_cast<unsigned char *> (&probe) == 0;
        }
        // byteswap is relative to the host, not an order in itself. On a little-endian host "big"
        // sets it and "little" clears it; on a big-endian host it is the reverse.
        if (strcmp (arg, "big") == 0)
          byteswap = !host_big;
        else if (strcmp (arg, "little") == 0)
          byteswap = host_big;
        else
          error (EXIT_FAILURE, 0, _("invalid endianness: %s"), arg);
      }
      break;
    case OPT_SOURCE:
      java_output_source = true;
      break;
    case OPT_DESKTOP:
      desktop_mode = true;
      break;
    case OPT_TEMPLATE:
      desktop_template_name = arg;
      break;
    default:
      return false;
    }
  return true;
}

}

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  // Makes error_at_line print only one message when several fall on the same line of a file.
  rpl_error_one_per_line = 1;

  catalog_options_parse (argc, argv, "a:cCd:D:fhjl:o:Pr:vV", long_options, &options,
                         own_option, "Ulrich Varga", print_help);

  // Only bulk desktop mode can do without file arguments, as it takes its files from the
  // directory.
  if (optind >= argc && !(desktop_mode && desktop_base_directory))
    {
      error (0, 0, _("no input file given"));
      usage_hint (EXIT_FAILURE);
    }
  if (optind < argc && desktop_mode && desktop_base_directory)
    {
      error (0, 0, _("no input file should be given if %s and %s are specified"),
             "--desktop", "-d");
      usage_hint (EXIT_FAILURE);
    }

  /* One mode at most.  */
  {
    // The two arrays are parallel: a new mode needs an entry at the same position in both, and a
    // higher loop limit.
    static const char *const mode_names[] = {
      "--java", "--csharp", "--csharp-resources", "--tcl", "--qt", "--desktop"
    };
    bool modes[] = { java_mode, csharp_mode, csharp_resources_mode, tcl_mode, qt_mode, desktop_mode };
    int first = -1;
    for (int i = 0; i < 6; i++)
      if (modes[i])
        {
          // Remembers the first mode found so that a second can be reported along with it: --java
          // with --qt names both. The error ends the program at the first conflict.
          if (first < 0)
            first = i;
          else
            error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"),
                   mode_names[first], mode_names[i]);
        }
  }

  if (java_mode)
    {
      // The class file's place follows from the directory, resource and locale, so an output file
      // name would contradict it.
      if (options.output_file != nullptr)
        error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), "--java", "--output-file");
      if (java_class_directory == nullptr)
        {
          error (0, 0, _("%s requires a \"-d directory\" specification"), "--java");
          usage_hint (EXIT_FAILURE);
        }
    }
  else if (csharp_mode || tcl_mode)
    {
      // C# and Tcl mode have the same requirements. The C# variables can be tested for both
      // because -l and -d set the Tcl ones to the same value.
      const char *mode = csharp_mode ? "--csharp" : "--tcl";
      if (options.output_file != nullptr)
        error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive"), mode, "--output-file");
      if (csharp_locale_name == nullptr)
        {
          error (0, 0, _("%s requires a \"-l locale\" specification"), mode);
          usage_hint (EXIT_FAILURE);
        }
      if (csharp_base_directory == nullptr)
        {
          error (0, 0, _("%s requires a \"-d directory\" specification"), mode);
          usage_hint (EXIT_FAILURE);
        }
    }
  else if (desktop_mode)
    {
      if (desktop_template_name == nullptr)
        {
          error (0, 0, _("%s requires a \"--template template\" specification"), "--desktop");
          usage_hint (EXIT_FAILURE);
        }
      if (options.output_file == nullptr)
        {
          error (0, 0, _("%s requires a \"-o file\" specification"), "--desktop");
          usage_hint (EXIT_FAILURE);
        }
      // Exactly one of -d and -l is required: -d takes the languages from a directory, -l names
      // the single language of the files given as arguments.
      if (desktop_base_directory != nullptr && desktop_locale_name != nullptr)
        error (EXIT_FAILURE, 0, _("%s and %s are mutually exclusive in %s"), "-d", "-l", "--desktop");
      if (desktop_base_directory == nullptr && desktop_locale_name == nullptr)
        {
          error (0, 0, _("%s requires a \"-l locale\" specification"), "--desktop");
          usage_hint (EXIT_FAILURE);
        }
    }
  else
    {
      // Reached by the plain binary mode, and also by --qt and --csharp-resources, whose writers
      // take a file name and no locale, resource or directory.
      if (java_resource_name != nullptr)
        {
          error (0, 0, _("%s is only valid with %s or %s"), "--resource", "--java", "--csharp");
          usage_hint (EXIT_FAILURE);
        }
      if (java_locale_name != nullptr)
        {
          error (0, 0, _("%s is only valid with %s, %s or %s"), "--locale", "--java", "--csharp", "--tcl");
          usage_hint (EXIT_FAILURE);
        }
      if (java_class_directory != nullptr)
        {
          error (0, 0, _("%s is only valid with %s, %s or %s"), "-d", "--java", "--csharp", "--tcl");
          usage_hint (EXIT_FAILURE);
        }
    }

  // Without -k the table does not exist yet and is created here. After this block it is
  // initialised in every desktop run, as both desktop writers are given its address.
  if (desktop_mode && desktop_default_keywords)
    {
      if (!desktop_keywords_created)
        {
          hash_init (&desktop_keywords, 100);
          desktop_keywords_created = true;
        }
      desktop_add_default_keywords (&desktop_keywords);
    }

  // Bulk mode is a run of its own: it reads, checks and writes inside the call, then exits without
  // reaching the domain loop or the statistics.
  if (desktop_mode && desktop_base_directory != nullptr)
    {
      exit_status = voxcompile_desktop_bulk (desktop_base_directory, desktop_template_name,
                                             &desktop_keywords, options.output_file);
      if (desktop_keywords_created)
        hash_destroy (&desktop_keywords);
      exit (exit_status);
    }

  // The output file is also the domain name, and setting the domain now sends all input there. The
  // .mo suffix is added only under --strict, and not for the .resources and .qm forms: "de" then
  // becomes "de.mo".
  if (options.output_file != nullptr)
    current_domain = new_domain (options.output_file,
                                 strict_mode && !csharp_resources_mode && !qt_mode
                                 ? add_mo_suffix (options.output_file) : options.output_file);

  for (int i = optind; i < argc; i++)
    {
      // Each file starts afresh in the default domain instead of the one where the previous file
      // ended. The domains themselves remain in the list, so equal names still merge across files.
      if (options.output_file == nullptr)
        current_domain = nullptr;
      read_catalog_file_voxcompile (argv[i], options.input_syntax);
    }

  // Set when the input syntax always yields UTF-8, otherwise null. write_domain passes it to every
  // writer but that of the binary catalog.
  const char *canon_encoding = options.input_syntax->yields_utf8 ? po_charset_utf8 : nullptr;

  for (domain_entry *d = domain_list; d; d = d->next)
    message_list_remove_if_not (d->messages, is_nonobsolete);

  {
    // The errors of all domains are added up for one report. Unlike in bulk mode they do not stop
    // the writing; they only decide the exit status.
    int nerrors = 0;
    for (domain_entry *d = domain_list; d; d = d->next)
      nerrors += check_domain_messages (d->messages);
    if (nerrors > 0)
      {
        report_fatal_errors (nerrors);
        exit_status = EXIT_FAILURE;
      }
  }

  for (domain_entry *d = domain_list; d; d = d->next)
    {
      /* Two domains whose names map to one file would overwrite each
         other: the second is refused.  */
      domain_entry *first = domain_list;
      // Looks for an earlier domain with the same file name and stops at d itself if there is
      // none. Domains "foo" and "foo.mo" clash, for instance, since both map to "foo.mo". Standard
      // output, "-", is exempt.
      while (first != d && strcmp (first->file_name, d->file_name) != 0)
        first = first->next;
      if (first != d && strcmp (d->file_name, "-") != 0)
        {
          error (0, 0, _("domains \"%s\" and \"%s\" would both be written to \"%s\""),
                 first->domain_name, d->domain_name, d->file_name);
          exit_status = EXIT_FAILURE;
        }
      else if (write_domain (d, canon_encoding))
        exit_status = EXIT_FAILURE;
      // Freed for a refused domain as well. The entry and its names must stay, because later
      // rounds still compare their file names with it.
      message_list_free (d->messages, 0);
      d->messages = nullptr;
    }
  if (desktop_mode && desktop_keywords_created)
    hash_destroy (&desktop_keywords);

  if (verbose || do_statistics)
    {
      // Input names are shown only from a sum of 2: --statistics with -v, or -v twice. Either one
      // alone prints just the counts.
      if (do_statistics + verbose >= 2 && optind < argc)
        {
          std::string names = argv[optind];
          for (int i = optind + 1; i < argc; i++)
            names.append (", ").append (argv[i]);
          fprintf (stderr, "%s: ", names.c_str ());
        }
      // The translated count is printed even when it is 0, the other two only when positive, as in
      // "5 translated messages, 2 fuzzy translations."
      fprintf (stderr, nvoxlate ("%d translated message", "%d translated messages",
                                 msgs_translated), msgs_translated);
      if (msgs_fuzzy > 0)
        fprintf (stderr, nvoxlate (", %d fuzzy translation", ", %d fuzzy translations",
                                   msgs_fuzzy), msgs_fuzzy);
      if (msgs_untranslated > 0)
        fprintf (stderr, nvoxlate (", %d untranslated message", ", %d untranslated messages",
                                   msgs_untranslated), msgs_untranslated);
      fputs (".\n", stderr);
    }

  exit (exit_status);
}
