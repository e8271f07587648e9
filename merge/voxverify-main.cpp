/* voxverify: checks that a translation catalog covers every message of a
   template.  Each template message needs a translated, non-fuzzy
   definition with the same context and msgid; a missing one is reported
   with the most similar definition when the fuzzy index finds one, and
   definitions that no template message used draw a warning.  The result is
   the diagnostics and the exit status; nothing is written.  */
#include "catalog/catalog-iconv.h"
#include "catalog/catalog-options.h"
#include "catalog/message.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "merge/fuzzy-index.h"
#include "support/c-strcase.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"

#include <getopt.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/* Apply the template to each domain of def.po (-m).  */
bool multi_domain_mode = false;
/* Look for similar messages when an exact one is missing (-N clears).  */
bool use_fuzzy_matching = true;
/* Accept fuzzy definitions (--use-fuzzy).  */
bool include_fuzzies = false;
/* Accept untranslated definitions (--use-untranslated).  */
bool include_untranslated = false;

/* Values of the long-only options.  */
enum
{
  OPT_STRINGTABLE_INPUT = 128,
  OPT_USE_FUZZY,
  OPT_USE_UNTRANSLATED
};

const struct option long_options[] = {
  { "directory", required_argument, nullptr, 'D' },
  { "help", no_argument, nullptr, 'h' },
  { "multi-domain", no_argument, nullptr, 'm' },
  { "no-fuzzy-matching", no_argument, nullptr, 'N' },
  { "properties-input", no_argument, nullptr, 'P' },
  { "stringtable-input", no_argument, nullptr, OPT_STRINGTABLE_INPUT },
  { "use-fuzzy", no_argument, nullptr, OPT_USE_FUZZY },
  { "use-untranslated", no_argument, nullptr, OPT_USE_UNTRANSLATED },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

void
print_help ()
{
  catalog_help_head (
    _("Usage: %s [OPTION] def.po ref.pot\n"),
    _("Compare two Uniforum style .po files to check that both contain the same\n"
      "set of msgid strings.  The def.po file is an existing PO file with the\n"
      "translations.  The ref.pot file is the last created PO file, or a PO Template\n"
      "file (generally created by xvoxlate).  This is useful for checking that\n"
      "you have translated each and every message in your program.  Where an exact\n"
      "match cannot be found, fuzzy matching is used to produce better diagnostics.\n"));
  printf (_("Input file location:\n"));
  printf (_("  def.po                      translations\n"));
  printf (_("  ref.pot                     references to the sources\n"));
  catalog_help ({ help_directory });
  printf ("\n");
  printf (_("Operation modifiers:\n"));
  printf (_("  -m, --multi-domain          apply ref.pot to each of the domains in def.po\n"));
  printf (_("  -N, --no-fuzzy-matching     do not use fuzzy matching\n"));
  printf (_("      --use-fuzzy             consider fuzzy entries\n"));
  printf (_("      --use-untranslated      consider untranslated entries\n"));
  printf ("\n");
  catalog_help_input_syntax (true);
  catalog_help_informative ({});
}

/* Headers stay; other obsolete entries are dropped.  */
bool
is_message_selected (const message *mp)
{
  if (is_header (mp))
    return true;
  return !mp->obsolete;
}

void
remove_obsoletes (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    message_list_remove_if_not (mdlp->item[k]->messages, is_message_selected);
}

/* The charset named by the header MP, or none.  A header here is an entry
   without context, with an empty msgid and a translation.  */
char *
header_charset (const message *mp)
{
  if (!is_header (mp) || mp->obsolete || mp->msgstr == nullptr)
    return nullptr;
  return po_header_charset (mp->msgstr);
}

/* Whether some header of MDLP names UTF-8 (in any case).  */
bool
names_utf8 (const msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      const message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          char *charset = header_charset (mlp->item[j]);
          bool utf8 = charset != nullptr && c_strcasecmp (charset, "UTF-8") == 0;
          free (charset);
          if (utf8)
            return true;
        }
    }
  return false;
}

/* The charset of the fuzzy index: the catalog's encoding, else the first
   header charset that is known, else ASCII.  */
const char *
index_charset (const msgdomain_list *def)
{
  if (!use_fuzzy_matching)
    return nullptr;
  if (def->encoding != nullptr)
    return def->encoding;
  for (size_t k = 0; k < def->nitems; k++)
    {
      const message_list *mlp = def->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          char *charset = header_charset (mlp->item[j]);
          if (charset != nullptr)
            {
              const char *canon = po_charset_canonicalize (charset);
              free (charset);
              return canon != nullptr ? canon : po_charset_ascii;
            }
        }
    }
  return po_charset_ascii;
}

/* Checks the messages of REFMLP against the definitions DEFMLP; *FINDEXP
   holds the fuzzy index of DEFMLP once built.  */
void
match_domain (const char *fn1, const char *fn2, message_list *defmlp,
              message_fuzzy_index **findexp, const char *charset,
              message_list *refmlp, int *nerrors)
{
  (void) fn2;
  for (size_t j = 0; j < refmlp->nitems; j++)
    {
      message *refmsg = refmlp->item[j];
      message *defmsg = message_list_search (defmlp, refmsg->msgctxt, refmsg->msgid);
      if (defmsg != nullptr)
        {
          if (!include_untranslated && defmsg->msgstr[0] == '\0')
            {
              (*nerrors)++;
              po_gram_error_at_line (&defmsg->position, "%s",
                                     _("this message is untranslated"));
            }
          else if (!include_fuzzies && defmsg->fuzzy && !is_header (defmsg))
            {
              (*nerrors)++;
              po_gram_error_at_line (&defmsg->position, "%s",
                                     _("this message needs to be reviewed by the translator"));
            }
          else
            defmsg->mark = 1;
          continue;
        }

      (*nerrors)++;
      message *similar = nullptr;
      if (use_fuzzy_matching)
        {
          if (*findexp == nullptr)
            *findexp = message_fuzzy_index_alloc (defmlp, charset);
          similar = message_fuzzy_index_search (*findexp, refmsg->msgctxt, refmsg->msgid,
                                                FUZZY_MATCH_THRESHOLD, false);
        }
      if (similar != nullptr)
        {
          po_gram_error_at_line (&refmsg->position, "%s",
                                 _("this message is used but not defined..."));
          /* The two lines are one error.  */
          rpl_error_message_count--;
          po_gram_error_at_line (&similar->position, "%s",
                                 _("...but this definition is similar"));
          similar->mark = 1;
        }
      else
        po_gram_error_at_line (&refmsg->position,
                               _("this message is used but not defined in %s"), fn1);
    }
}

void
check_domain (const char *fn1, const char *fn2, message_list *defmlp,
              const char *charset, message_list *refmlp, int *nerrors)
{
  message_fuzzy_index *findex = nullptr;
  match_domain (fn1, fn2, defmlp, &findex, charset, refmlp, nerrors);
  if (findex != nullptr)
    message_fuzzy_index_free (findex);
}

void
compare (const char *fn1, const char *fn2, catalog_input_format_ty input_syntax)
{
  msgdomain_list *def = read_catalog_file (fn1, input_syntax);
  remove_obsoletes (def);
  msgdomain_list *ref = read_catalog_file (fn2, input_syntax);
  remove_obsoletes (ref);

  /* A UTF-8 template is compared with a UTF-8 catalog.  */
  if (names_utf8 (ref))
    def = iconv_msgdomain_list (def, "UTF-8", true, fn1);

  const char *charset = index_charset (def);
  message_list *empty_list = message_list_alloc (false);
  int nerrors = 0;

  if (!multi_domain_mode)
    for (size_t k = 0; k < ref->nitems; k++)
      {
        message_list *refmlp = ref->item[k]->messages;
        message_list *defmlp = msgdomain_list_sublist (def, ref->item[k]->domain, false);
        if (defmlp == nullptr)
          defmlp = empty_list;
        check_domain (fn1, fn2, defmlp, charset, refmlp, &nerrors);
      }
  else if (ref->nitems > 0)
    {
      message_list *refmlp = ref->item[0]->messages;
      for (size_t k = 0; k < def->nitems; k++)
        {
          message_list *defmlp = def->item[k]->messages;
          /* An empty first domain is the default one that a catalog with
             domain directives leaves behind.  */
          if (k == 0 && defmlp->nitems == 0)
            continue;
          check_domain (fn1, fn2, defmlp, charset, refmlp, &nerrors);
        }
    }

  /* Definitions that no template message used.  */
  for (size_t k = 0; k < def->nitems; k++)
    {
      message_list *defmlp = def->item[k]->messages;
      for (size_t j = 0; j < defmlp->nitems; j++)
        {
          message *defmsg = defmlp->item[j];
          if (defmsg->mark == 0)
            po_gram_error_at_line (&defmsg->position, "%s",
                                   _("warning: this message is not used"));
        }
    }

  if (nerrors > 0)
    error (EXIT_FAILURE, 0,
           nvoxlate ("found %d fatal error", "found %d fatal errors", nerrors),
           nerrors);
}

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *)
{
  switch (code)
    {
    case 'm':
      multi_domain_mode = true;
      break;
    case 'N':
      use_fuzzy_matching = false;
      break;
    case OPT_USE_FUZZY:
      include_fuzzies = true;
      break;
    case OPT_USE_UNTRANSLATED:
      include_untranslated = true;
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
  gram_max_allowed_errors = (unsigned int) -1;

  catalog_options options;
  catalog_options_parse (argc, argv, "D:hmNPV", long_options, &options,
                         own_option, "Ulrich Varga", print_help);

  const char *def_filename, *ref_filename;
  catalog_options_two_inputs (argc, argv, &def_filename, &ref_filename);
  compare (def_filename, ref_filename, options.input_syntax);
  return EXIT_SUCCESS;
}
