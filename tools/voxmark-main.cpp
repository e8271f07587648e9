/* voxmark: removes messages by their attributes (translated, fuzzy,
   obsolete or not), then edits the attributes of the rest in a fixed
   order; the edits can be limited to the entries listed (or not listed)
   in another catalog.  The limits never affect the removal.  */
#include "catalog/read-catalog.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progstart.h"
#include "support/xalloc.h"
#include "tools/common/catalog-tool-options.h"

#include <cstdlib>
#include <cstring>

namespace {

/* Selection requests.  */
enum
{
  // Each bit names what is dropped, so the options map to the opposite word: --translated sets
  // drop_untranslated. The bits form three pairs, one for each attribute; with both bits of a pair
  // set, nothing but the header survives.
  drop_untranslated = 0x01,
  drop_translated = 0x02,
  drop_fuzzy = 0x04,
  drop_nonfuzzy = 0x08,
  drop_obsolete = 0x10,
  drop_nonobsolete = 0x20
};

/* Edit requests.  */
enum
{
  // The bits record which edits are wanted, not their order; process_message_list fixes that.
  // save_previous has an effect only together with mark_fuzzy, and empty_translation only together
  // with unmark_fuzzy.
  mark_fuzzy = 0x01,
  unmark_fuzzy = 0x02,
  mark_obsolete = 0x04,
  unmark_obsolete = 0x08,
  drop_previous = 0x10,
  save_previous = 0x20,
  empty_translation = 0x40
};

// Both masks are filled by own_option during parsing and read afterwards. Bits are only ever
// added, so repeating an option changes nothing and no option takes back another.
int to_remove;
int to_change;

enum
{
  // Every code here needs either a row in requests or, if it takes an argument, a case in
  // own_option; otherwise own_option returns false for it.
  OPT_TRANSLATED = CATALOG_TOOL_OWN_OPTIONS,
  OPT_UNTRANSLATED,
  OPT_NO_FUZZY,
  OPT_ONLY_FUZZY,
  OPT_NO_OBSOLETE,
  OPT_ONLY_OBSOLETE,
  OPT_SET_FUZZY,
  OPT_CLEAR_FUZZY,
  OPT_SET_OBSOLETE,
  OPT_CLEAR_OBSOLETE,
  OPT_PREVIOUS,
  OPT_CLEAR_PREVIOUS,
  OPT_EMPTY,
  OPT_ONLY_FILE,
  OPT_IGNORE_FILE,
  OPT_FUZZY,
  OPT_OBSOLETE
};

// Only the first byte is looked at. In a plural message the forms lie one after the other, each
// ended by a null byte, so the first form alone decides.
bool
is_translated (const message *mp)
{
  return mp->msgstr[0] != '\0';
}

// Predicate for message_list_remove_if_not: true keeps the message. The three attributes are
// tested one after the other and a single hit removes, so --translated --no-fuzzy keeps only
// messages that are both translated and not fuzzy.
bool
is_message_selected (const message *mp)
{
  // The header stays whatever was requested, even when its own attributes would have it dropped.
  if (is_header (mp))
    return true;
  // With --translated, to_remove is 0x01. An empty msgstr picks drop_untranslated, 0x01 & 0x01 is
  // nonzero and the message goes; a filled one picks drop_translated, 0x01 & 0x02 is zero and it
  // passes on to the next test.
  if ((to_remove & (drop_untranslated | drop_translated))
      && (to_remove & (is_translated (mp) ? drop_translated : drop_untranslated)))
    return false;
  if ((to_remove & (drop_fuzzy | drop_nonfuzzy))
      && (to_remove & (mp->fuzzy ? drop_fuzzy : drop_nonfuzzy)))
    return false;
  if ((to_remove & (drop_obsolete | drop_nonobsolete))
      && (to_remove & (mp->obsolete ? drop_obsolete : drop_nonobsolete)))
    return false;
  return true;
}

void
process_message_list (message_list *mlp, message_list *only, message_list *ignore)
{
  // Removal must come before the edits, since it judges the attributes as they were read. --fuzzy
  // keeps the fuzzy messages and then clears their flag; in the other order the flags would be
  // gone and all but the header would be removed.
  message_list_remove_if_not (mlp, is_message_selected);
  if (to_change == 0)
    return;
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      message *mp = mlp->item[j];
      // A null list means no limit, whereas an empty one skips every message. When both limits are
      // given, a message is edited only if it is found in the first list and not in the second.
      // Context and msgid together identify an entry.
      if (only != nullptr && message_list_search (only, mp->msgctxt, mp->msgid) == nullptr)
        continue;
      if (ignore != nullptr && message_list_search (ignore, mp->msgctxt, mp->msgid) != nullptr)
        continue;

      if (to_change & mark_fuzzy)
        {
          // This has to run before the flag is set, because it tests for messages that were not
          // fuzzy yet. One that was already fuzzy keeps the previous msgid it carries, and an
          // untranslated one has no translation whose origin is worth recording.
          if ((to_change & save_previous) && !is_header (mp) && !mp->fuzzy
              && is_translated (mp))
            {
              // The previous fields get copies of their own, so they do not share storage with the
              // current ones. A missing context or plural is recorded as null, which also replaces
              // an older value.
              mp->previous_msgctxt = mp->msgctxt ? xstrdup (mp->msgctxt) : nullptr;
              mp->previous_msgid = xstrdup (mp->msgid);
              mp->previous_msgid_plural = mp->msgid_plural ? xstrdup (mp->msgid_plural) : nullptr;
            }
          mp->fuzzy = true;
        }
      // Clearing comes after setting, so a message ends up not fuzzy if both were requested.
      if (to_change & unmark_fuzzy)
        {
          // The old flag is still needed here, so it is cleared only after this block. Messages
          // that were not fuzzy, and obsolete ones, keep their translation.
          if ((to_change & empty_translation) && mp->fuzzy && !mp->obsolete)
            {
              /* One empty form for each old form.  */
              size_t forms = 0;
              // Each form ends with a null byte, so counting those bytes counts the forms:
              // "a\0b\0c\0" has msgstr_len 6 and gives 3.
              for (size_t i = 0; i < mp->msgstr_len; i++)
                if (mp->msgstr[i] == '\0')
                  forms++;
              // Without any terminator in the old text, one byte is still needed, so that msgstr
              // remains a terminated string for later readers.
              if (forms == 0)
                forms = 1;
              // The block comes zeroed, and each of its bytes is one empty form with its
              // terminator. Three forms thus need three bytes, and msgstr_len equals the number of
              // forms.
              char *empty = static_cast<char *> (xzalloc (forms));
              // The old text can be freed only now that its forms are counted. This requires
              // msgstr to be a heap block that nothing else still uses.
              free (const_cast<char *> (mp->msgstr));
              mp->msgstr = empty;
              mp->msgstr_len = forms;
            }
          mp->fuzzy = false;
        }
      // The header is never made obsolete, although it can be marked fuzzy above.
      if ((to_change & mark_obsolete) && !is_header (mp))
        mp->obsolete = true;
      if (to_change & unmark_obsolete)
        mp->obsolete = false;
      // As the last edit, this also wipes what save_previous stored earlier in the same pass.
      if (to_change & drop_previous)
        {
          mp->previous_msgctxt = nullptr;
          mp->previous_msgid = nullptr;
          mp->previous_msgid_plural = nullptr;
        }
    }
}

// Works in place, domain by domain, and returns the list it was given. The same msgid in two
// domains is therefore looked up separately in the limiting catalogs.
msgdomain_list *
process_msgdomain_list (msgdomain_list *mdlp, msgdomain_list *only_mdlp,
                        msgdomain_list *ignore_mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      const char *domain = mdlp->item[k]->domain;
      /* A domain the only-file lacks gets an empty list there: nothing of
         it is edited.  */
      message_list *only = only_mdlp ? msgdomain_list_sublist (only_mdlp, domain, true) : nullptr;
      // Here no list is requested for a missing domain; process_message_list takes null to mean
      // that nothing is to be ignored.
      message_list *ignore = ignore_mdlp ? msgdomain_list_sublist (ignore_mdlp, domain, false)
                                         : nullptr;
      process_message_list (mdlp->item[k]->messages, only, ignore);
    }
  return mdlp;
}

void
print_help ()
{
  catalog_help_head (
    _("Usage: %s [OPTION] [INPUTFILE]\n"),
    _("Filters the messages of a translation catalog according to their attributes,\n"
      "and manipulates the attributes.\n"));
  catalog_tool_help_input_location (
    _("  INPUTFILE                   input PO file\n"),
    help_stdin_default);
  catalog_help_output_location ();
  fputs (_("Message selection:\n"), stdout);
  fputs (_("      --translated            keep translated, remove untranslated messages\n"), stdout);
  fputs (_("      --untranslated          keep untranslated, remove translated messages\n"), stdout);
  fputs (_("      --no-fuzzy              remove 'fuzzy' marked messages\n"), stdout);
  fputs (_("      --only-fuzzy            keep 'fuzzy' marked messages\n"), stdout);
  fputs (_("      --no-obsolete           remove obsolete #~ messages\n"), stdout);
  fputs (_("      --only-obsolete         keep obsolete #~ messages\n"), stdout);
  printf ("\n");
  fputs (_("Attribute manipulation:\n"), stdout);
  fputs (_("      --set-fuzzy             set all messages 'fuzzy'\n"), stdout);
  fputs (_("      --clear-fuzzy           set all messages non-'fuzzy'\n"), stdout);
  fputs (_("      --set-obsolete          set all messages obsolete\n"), stdout);
  fputs (_("      --clear-obsolete        set all messages non-obsolete\n"), stdout);
  fputs (_("      --previous              when setting 'fuzzy', keep previous msgids\n"
           "                              of translated messages.\n"), stdout);
  fputs (_("      --clear-previous        remove the \"previous msgid\" from all messages\n"), stdout);
  fputs (_("      --empty                 when removing 'fuzzy', also set msgstr empty\n"), stdout);
  fputs (_("      --only-file=FILE.po     manipulate only entries listed in FILE.po\n"), stdout);
  fputs (_("      --ignore-file=FILE.po   manipulate only entries not listed in FILE.po\n"), stdout);
  fputs (_("      --fuzzy                 synonym for --only-fuzzy --clear-fuzzy\n"), stdout);
  fputs (_("      --obsolete              synonym for --only-obsolete --clear-obsolete\n"), stdout);
  printf ("\n");
  catalog_help_input_syntax (false);
  catalog_help_output_details (wording_write_po, nullptr, nullptr);
  catalog_help_informative ({});
}

catalog_options options;
// Null when the option was not given, in which case main reads no catalog for that limit and
// passes null on.
const char *only_file;
const char *ignore_file;

/* What each selection and edit option adds to to_remove and to_change.  */
struct request
{
  int code;
  int remove;
  int change;
};
// Most rows fill one column only. The two synonyms fill both: --obsolete drops the non-obsolete
// messages and then clears the flag on those that remain.
const request requests[] = {
  { OPT_TRANSLATED, drop_untranslated, 0 },
  { OPT_UNTRANSLATED, drop_translated, 0 },
  { OPT_NO_FUZZY, drop_fuzzy, 0 },
  { OPT_ONLY_FUZZY, drop_nonfuzzy, 0 },
  { OPT_NO_OBSOLETE, drop_obsolete, 0 },
  { OPT_ONLY_OBSOLETE, drop_nonobsolete, 0 },
  { OPT_SET_FUZZY, 0, mark_fuzzy },
  { OPT_CLEAR_FUZZY, 0, unmark_fuzzy },
  { OPT_SET_OBSOLETE, 0, mark_obsolete },
  { OPT_CLEAR_OBSOLETE, 0, unmark_obsolete },
  { OPT_PREVIOUS, 0, save_previous },
  { OPT_CLEAR_PREVIOUS, 0, drop_previous },
  { OPT_EMPTY, 0, empty_translation },
  { OPT_FUZZY, drop_nonfuzzy, unmark_fuzzy },
  { OPT_OBSOLETE, drop_nonobsolete, unmark_obsolete },
};

/* Applies an option of the program's own; false for the others, which
   are the shared ones.  */
bool
own_option (int code, const char *arg)
{
  switch (code)
    {
    case OPT_ONLY_FILE:
      only_file = arg;
      return true;
    case OPT_IGNORE_FILE:
      ignore_file = arg;
      return true;
    }
  // Codes without a row, such as the short option letters, run through the loop and yield false,
  // which hands them to the shared options.
  for (const request &r : requests)
    if (r.code == code)
      {
        to_remove |= r.remove;
        to_change |= r.change;
        return true;
      }
  return false;
}

} // namespace

int
main (int argc, char **argv)
{
  program_startup (argv[0], { TOOLS_TEXTDOMAIN, true, true });
  catalog_tool_parse (argc, argv, "D:eEFhino:pPsVw:", {
    { "clear-fuzzy", no_argument, nullptr, OPT_CLEAR_FUZZY },
    { "clear-obsolete", no_argument, nullptr, OPT_CLEAR_OBSOLETE },
    { "clear-previous", no_argument, nullptr, OPT_CLEAR_PREVIOUS },
    { "empty", no_argument, nullptr, OPT_EMPTY },
    { "fuzzy", no_argument, nullptr, OPT_FUZZY },
    { "ignore-file", required_argument, nullptr, OPT_IGNORE_FILE },
    { "no-fuzzy", no_argument, nullptr, OPT_NO_FUZZY },
    { "no-obsolete", no_argument, nullptr, OPT_NO_OBSOLETE },
    { "obsolete", no_argument, nullptr, OPT_OBSOLETE },
    { "only-file", required_argument, nullptr, OPT_ONLY_FILE },
    { "only-fuzzy", no_argument, nullptr, OPT_ONLY_FUZZY },
    { "only-obsolete", no_argument, nullptr, OPT_ONLY_OBSOLETE },
    { "previous", no_argument, nullptr, OPT_PREVIOUS },
    { "set-fuzzy", no_argument, nullptr, OPT_SET_FUZZY },
    { "set-obsolete", no_argument, nullptr, OPT_SET_OBSOLETE },
    { "translated", no_argument, nullptr, OPT_TRANSLATED },
    { "untranslated", no_argument, nullptr, OPT_UNTRANSLATED },
  }, &options, own_option, print_help);
  const char *input_file = single_input_operand (argc, argv);
  catalog_options_check_sort (&options);

  // The limiting catalogs are read with the same input syntax as the main one, so options such as
  // those for properties input apply to all of them.
  msgdomain_list *result = read_catalog_file (input_file, options.input_syntax);
  msgdomain_list *only_mdlp = only_file ? read_catalog_file (only_file, options.input_syntax)
                                        : nullptr;
  msgdomain_list *ignore_mdlp = ignore_file ? read_catalog_file (ignore_file, options.input_syntax)
                                            : nullptr;
  result = process_msgdomain_list (result, only_mdlp, ignore_mdlp);

  catalog_options_sort (result, &options);
  catalog_options_write (result, &options);
  return EXIT_SUCCESS;
}
