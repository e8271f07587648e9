/* Charset conversion of catalogs through iconv.  A list is converted in
   two steps: its source charset is found (given, or named by its header
   entries), then every text is converted; the headers are rewritten to
   name the target charset even when no byte changes (a template's
   placeholder "CHARSET" becomes the real name).  */
#include "catalog/catalog-iconv.h"
#include "catalog/catalog-ascii.h"
#include "catalog/header-fields.h"
#include "catalog/layout.h"
#include "catalog/po-charset.h"
#include "catalog/xerror.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>
#include <vector>

namespace {

/* Converts N bytes at S into OUT; false on an invalid, incomplete or
   unconvertible sequence.  */
bool
convert_bytes (iconv_t cd, const char *s, size_t n, std::string &out)
{
  // Puts the descriptor back in its initial shift state. One descriptor serves many strings, and a
  // string that failed halfway must not affect the next one.
  iconv (cd, nullptr, nullptr, nullptr, nullptr);
  // A first guess with room to spare: 10 bytes of input get 10 + 5 + 16 = 31, and an empty string
  // still gets 16.
  out.resize (n + n / 2 + 16);
  size_t used = 0;
  char *in = const_cast<char *> (s);
  size_t in_left = n;
  // The first phase consumes the input. The second calls iconv without input, so that a stateful
  // target charset can write its closing shift sequence.
  for (bool flushing = false;;)
    {
      // Taken anew on each turn, because the resize below may move the buffer. The bytes already
      // written stay in front of used.
      char *outp = &out[used];
      size_t out_left = out.size () - used;
      size_t r = flushing ? iconv (cd, nullptr, nullptr, &outp, &out_left)
                          : iconv (cd, &in, &in_left, &outp, &out_left);
      used = out.size () - out_left;
      if (r == (size_t) -1)
        {
          // E2BIG only means that the output is full: iconv has advanced in and in_left past what
          // it converted, so the loop goes on from there with a buffer twice as large. Other
          // errors mean input that cannot be converted.
          if (errno != E2BIG)
            return false;
          out.resize (out.size () * 2);
          continue;
        }
      if (flushing)
        break;
      flushing = true;
    }
  out.resize (used);
  return true;
}

char *
to_cstring (const std::string &s)
{
  return static_cast<char *> (xmemdup (s.c_str (), s.size () + 1));
}

/* One list conversion; DRY_RUN only tries, without diagnostics or
   changes.  */
struct list_conversion
{
  message_list *mlp;
  const char *from;             /* canonical, or none: ASCII-only list */
  // Compared with from by address in run_conversion, so it has to be a pointer from
  // po_charset_canonicalize and not just an equal string.
  const char *to;
  // Used in diagnostics only; a dry run may leave it null.
  const char *file_name;
  bool dry_run;
  bool update_header;
};

// Reports at the entry's own position when it has one, otherwise at file_name with the line left
// at (size_t) -1. The final exit keeps the promise of noreturn whatever po_xerror does.
[[noreturn]] void
conversion_failed (const char *from, const char *to, const message *mp, const char *file_name)
{
  const char *file = file_name;
  size_t line = (size_t) -1;
  if (mp != nullptr && mp->position.file_name != nullptr)
    {
      file = mp->position.file_name;
      line = mp->position.line_number;
    }
  char *text = xasprintf (_("cannot convert from %s to %s"), from, to);
  po_xerror (PO_SEVERITY_FATAL_ERROR, mp, file, line, (size_t) -1, false, text);
  free (text);
  exit (EXIT_FAILURE);
}

/* A fatal diagnostic at the entry MP (or none) of FILE_NAME.  */
[[noreturn]] void
fatal_at_file (const char *file_name, const message *mp, char *text)
{
  const char *file = file_name;
  size_t line = (size_t) -1;
  if (mp != nullptr && mp->position.file_name != nullptr)
    {
      file = mp->position.file_name;
      line = mp->position.line_number;
    }
  po_xerror (PO_SEVERITY_FATAL_ERROR, mp, file, line, (size_t) -1, false, text);
  free (text);
  exit (EXIT_FAILURE);
}

/* The canonical charset named by the list's headers, or none when they
   name none (or only the placeholder).  False when the headers are
   unusable (reported unless DRY_RUN).  */
bool
find_source_charset (message_list *mlp, const char *file_name, bool dry_run,
                     const char **result)
{
  const char *found = nullptr;
  const char *found_name = nullptr;
  // Holds the first header's spelling of the charset, since name is freed on each turn and the
  // message about two charsets quotes both.
  std::string found_name_storage;
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      message *mp = mlp->item[j];
      if (!is_header (mp) || mp->obsolete)
        continue;
      char *name = po_header_charset (mp->msgstr);
      if (name == nullptr)
        continue;
      const char *canon = po_charset_canonicalize (name);
      if (canon == nullptr)
        {
          /* The placeholder of a template: nothing declared yet.  */
          if (strcmp (name, "CHARSET") == 0)
            {
              free (name);
              continue;
            }
          // fatal_at_file does not return, so the free and the return after it are reached in a
          // dry run only.
          if (!dry_run)
            fatal_at_file (file_name, mp,
                           xasprintf (_("present charset \"%s\" is not a known encoding name"), name));
          free (name);
          return false;
        }
      // Canonical names are compared by address, so two headers that spell one charset differently
      // agree as long as both map to the same canonical pointer.
      if (found != nullptr && canon != found)
        {
          if (!dry_run)
            fatal_at_file (file_name, mp,
                           xasprintf (_("two different charsets \"%s\" and \"%s\" in the header entries"),
                                      found_name, name));
          free (name);
          return false;
        }
      if (found == nullptr)
        {
          found = canon;
          found_name_storage = name;
          found_name = found_name_storage.c_str ();
        }
      free (name);
    }
  *result = found;
  return true;
}

/* Converts *P (a string or none) in place.  */
bool
convert_field (iconv_t cd, const list_conversion &lc, const message *mp, const char **p,
               bool *changed)
{
  if (*p == nullptr)
    return true;
  std::string out;
  if (!convert_bytes (cd, *p, strlen (*p), out))
    {
      if (!lc.dry_run)
        conversion_failed (lc.from, lc.to, mp, lc.file_name);
      return false;
    }
  if (!lc.dry_run)
    {
      // The old text has to be compared before it is freed below. Callers that don't need to know
      // about changes pass null for changed.
      if (changed && out != *p)
        *changed = true;
      message_free_string (mp, *p);
      *p = to_cstring (out);
    }
  return true;
}

bool
convert_string_list (iconv_t cd, const list_conversion &lc, const message *mp, string_list *slp)
{
  if (slp != nullptr)
    for (size_t i = 0; i < slp->nitems; i++)
      if (!convert_field (cd, lc, mp, &slp->item[i], nullptr))
        return false;
  return true;
}

/* The translation, form by form.  */
bool
convert_msgstr (iconv_t cd, const list_conversion &lc, message *mp)
{
  std::string result;
  std::string out;
  const char *p = mp->msgstr;
  const char *end = mp->msgstr + mp->msgstr_len;
  // Each form is converted by itself, so it starts in the initial shift state and the separating
  // NULs never reach iconv. With "ab\0c\0" and a length of 5, the forms have lengths 2 and 1 and p
  // moves from 0 to 3 to 5.
  while (p < end)
    {
      size_t len = strnlen (p, end - p);
      if (!convert_bytes (cd, p, len, out))
        {
          if (!lc.dry_run)
            conversion_failed (lc.from, lc.to, mp, lc.file_name);
          return false;
        }
      result.append (out);
      // Gives every form its NUL again, also an empty one, so the number of forms stays the same.
      result.push_back ('\0');
      p += len + 1;
    }
  if (!lc.dry_run)
    {
      // Done only after all forms have converted, because p and end point into the old translation
      // during the loop.
      message_free_string (mp, mp->msgstr);
      mp->msgstr = static_cast<char *> (xmemdup (result.data (), result.size ()));
      mp->msgstr_len = result.size ();
    }
  return true;
}

/* The line layout of MP's strings once CD has converted them: the
   converted segments of each laid-out string.  A record whose segments
   do not convert on their own (a character split between two of them)
   is dropped; one whose converted segments do not make the converted
   string (a stateful encoding) no longer matches it and is ignored by
   the writer.  */
message_layout *
converted_layout (iconv_t cd, const message *mp)
{
  // One builder serves all calls, so two calls must not run at the same time.
  static layout_builder lines;
  layout_view view;
  std::string part, whole;
  std::vector<uint32_t> lengths;
  auto convert = [&] (uint32_t field, const char *text, size_t n) {
    if (text == nullptr || !layout_find (mp->layout, field, text, n, view))
      return;
    whole.clear ();
    lengths.clear ();
    for (uint32_t len : view.lengths)
      {
        // Leaves the lambda before add_string, so only this field loses its record and the other
        // fields go on.
        if (!convert_bytes (cd, text, len, part))
          return;
        whole += part;
        lengths.push_back ((uint32_t) part.size ());
        text += len;
      }
    // The lengths are those of the converted segments: a segment of 3 bytes that grows to 4 is
    // recorded as 4. The layout_has_pieces flag is cleared, as only lengths are handed on here.
    lines.add_string (field, view.flags & ~layout_has_pieces, whole.data (), whole.size (),
                      lengths.data (), lengths.size ());
  };
  auto convert_string = [&] (uint32_t field, const char *text) {
    if (text != nullptr)
      convert (field, text, strlen (text));
  };
  convert_string (layout_msgctxt, mp->msgctxt);
  convert_string (layout_msgid, mp->msgid);
  convert_string (layout_msgid_plural, mp->msgid_plural);
  convert_string (layout_prev_msgctxt, mp->previous_msgctxt);
  convert_string (layout_prev_msgid, mp->previous_msgid);
  convert_string (layout_prev_msgid_plural, mp->previous_msgid_plural);
  const char *p = mp->msgstr;
  const char *end = mp->msgstr + mp->msgstr_len;
  // The forms are numbered from 0 in the order in which they are stored, so the third one is
  // looked up under layout_msgstr + 2.
  for (uint32_t form = 0; p < end; form++)
    {
      size_t len = strnlen (p, end - p);
      convert (layout_msgstr + form, p, len);
      p += len + 1;
    }
  // The record of the file positions is taken over without conversion, in line with
  // convert_message, which leaves filepos_list alone.
  lines.take (mp->layout, layout_filepos, layout_filepos);
  return lines.finish ();
}

bool
convert_message (iconv_t cd, const list_conversion &lc, message *mp, bool *ids_changed)
{
  // The layout goes first, since its segment lengths count bytes of the unconverted strings, which
  // the calls below replace. The old layout is freed only once the new one is built from it.
  if (!lc.dry_run && mp->layout != nullptr)
    {
      message_layout *converted = converted_layout (cd, mp);
      layout_free (mp->layout);
      mp->layout = converted;
    }
  // Stops at the first field that fails. Only the context and the msgid report to ids_changed;
  // changes to the other fields do not call for the check for equal entries in run_conversion.
  return convert_field (cd, lc, mp, &mp->msgctxt, ids_changed)
         && convert_field (cd, lc, mp, &mp->msgid, ids_changed)
         && convert_field (cd, lc, mp, &mp->msgid_plural, nullptr)
         && convert_msgstr (cd, lc, mp)
         && convert_string_list (cd, lc, mp, mp->translator_comments)
         && convert_string_list (cd, lc, mp, mp->comment_dot)
         && convert_field (cd, lc, mp, &mp->previous_msgctxt, nullptr)
         && convert_field (cd, lc, mp, &mp->previous_msgid, nullptr)
         && convert_field (cd, lc, mp, &mp->previous_msgid_plural, nullptr);
}

void
rewrite_header_charsets (message_list *mlp, const char *to)
{
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      message *mp = mlp->item[j];
      // A header that names no charset is left as it is; none is added.
      if (!is_header (mp) || mp->obsolete || strstr (mp->msgstr, "charset=") == nullptr)
        continue;
      /* The header has one translation; further forms would be lost.  */
      char *text = header_replace_charset (mp->msgstr, to);
      message_free_string (mp, mp->msgstr);
      mp->msgstr = text;
      mp->msgstr_len = strlen (text) + 1;
    }
}

/* The whole conversion; false when it cannot be done (DRY_RUN only, the
   real run ends the program instead).  Sets *IDS_CHANGED.  */
bool
run_conversion (list_conversion &lc, const char *canon_from_code, bool *ids_changed)
{
  *ids_changed = false;
  message_list *mlp = lc.mlp;
  // A charset given by the caller takes precedence, and the headers are then not searched.
  const char *from = canon_from_code;
  if (from == nullptr)
    {
      if (!find_source_charset (mlp, lc.file_name, lc.dry_run, &from))
        return false;
      if (from == nullptr)
        {
          // With no charset named, only pure ASCII text can be read without guessing. One byte of
          // 0x80 or above makes the conversion impossible.
          if (!is_ascii_message_list (mlp))
            {
              if (lc.dry_run)
                return false;
              fatal_at_file (lc.file_name, nullptr,
                             xasprintf ("%s", _("the input holds non-ASCII text but no header entry names its charset")));
            }
          from = po_charset_ascii;
        }
    }
  // Must be set before the conversion starts, because conversion_failed names this charset in its
  // message.
  lc.from = from;
  // Nothing needs converting when both charsets are the same pointer, or when the source is ASCII
  // and the texts really are. A list declared ASCII that holds other bytes still goes through
  // iconv, where those bytes are rejected.
  if (from != lc.to && !(from == po_charset_ascii && is_ascii_message_list (mlp)))
    {
      iconv_t cd = iconv_open (lc.to, from);
      if (cd == (iconv_t) -1)
        {
          if (lc.dry_run)
            return false;
          fatal_at_file (lc.file_name, nullptr,
                         xasprintf (_("cannot convert from \"%s\" to \"%s\": the conversion is not supported"),
                                    from, lc.to));
        }
      bool ok = true;
      // Ends at the first message that fails. In a real run that point is not reached, as the
      // failure has already ended the program.
      for (size_t j = 0; ok && j < mlp->nitems; j++)
        ok = convert_message (cd, lc, mlp->item[j], ids_changed);
      // Closed before ok is looked at, so that a failed dry run does not leak the descriptor.
      iconv_close (cd);
      if (!ok)
        return false;
    }
  // A dry run stops here: the remaining steps change the headers or look for clashes between
  // msgids that were changed, and it has changed none.
  if (lc.dry_run)
    return true;
  // Comes after the conversion, since find_source_charset needs the old charset names and the
  // texts must still match them when they are read.
  if (lc.update_header)
    rewrite_header_charsets (mlp, lc.to);
  // Two msgids that differed in the source charset can become the same bytes in the target. The
  // check is skipped when no context or msgid changed.
  if (*ids_changed && message_list_msgids_changed (mlp))
    fatal_at_file (lc.file_name, nullptr,
                   xasprintf (_("after conversion from %s to %s, two different entries have the same msgid"),
                              from, lc.to));
  return true;
}

} // namespace

// The context is read only when the conversion fails, to word the message. The result is a new
// string that belongs to the caller.
char *
convert_string_directly (iconv_t cd, const char *string, const conversion_info *context)
{
  std::string out;
  if (!convert_bytes (cd, string, strlen (string), out))
    conversion_failed (context->source_encoding, context->target_encoding, context->mp,
                       context->file_name);
  return to_cstring (out);
}

bool
iconv_message_list (message_list *mlp, const char *canon_from_code, const char *canon_to_code,
                    const char *from_filename)
{
  // The source charset starts as null and is filled in by run_conversion once it is known.
  list_conversion lc = { mlp, nullptr, canon_to_code, from_filename, false, true };
  bool ids_changed;
  // The result can be ignored, because without dry_run a failure ends the program.
  run_conversion (lc, canon_from_code, &ids_changed);
  return ids_changed;
}

msgdomain_list *
iconv_msgdomain_list (msgdomain_list *mdlp, const char *to_code, bool update_header,
                      const char *from_filename)
{
  const char *canon_to = po_charset_canonicalize (to_code);
  if (canon_to == nullptr)
    error (EXIT_FAILURE, 0, _("target charset \"%s\" is not a known encoding name"), to_code);
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      list_conversion lc = { mdlp->item[k]->messages, nullptr, canon_to, from_filename, false,
                             update_header };
      bool ids_changed;
      // When the catalog has no encoding of its own, each domain is converted from the charset
      // that its own headers name, so the domains may start out in different charsets.
      run_conversion (lc, mdlp->encoding, &ids_changed);
    }
  // Set only after the loop, which reads the old encoding as the source charset of every domain.
  mdlp->encoding = canon_to;
  return mdlp;
}

bool
is_message_list_iconvable (message_list *mlp, const char *canon_from_code,
                           const char *canon_to_code)
{
  // A dry run without header update: the list stays as it is and nothing is reported, so no file
  // name is needed.
  list_conversion lc = { mlp, nullptr, canon_to_code, nullptr, true, false };
  bool ids_changed;
  return run_conversion (lc, canon_from_code, &ids_changed);
}

bool
compare_po_locale_charsets (const msgdomain_list *mdlp)
{
  // Before the program calls setlocale, this is the charset of the "C" locale and not that of the
  // user.
  const char *locale_code = po_charset_canonicalize (nl_langinfo (CODESET));
  // With an unknown or plain ASCII locale charset there is nothing useful to compare, and the
  // answer is true without a look at the headers.
  if (locale_code == nullptr || locale_code == po_charset_ascii)
    return true;
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      const message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          const message *mp = mlp->item[j];
          if (!is_header (mp) || mp->obsolete)
            continue;
          char *name = po_header_charset (mp->msgstr);
          const char *canon = name ? po_charset_canonicalize (name) : nullptr;
          free (name);
          // Headers that name no charset, an unknown one or ASCII are passed over. Canonical names
          // are again compared by address.
          if (canon != nullptr && canon != po_charset_ascii && canon != locale_code)
            {
              multiline_warning (
                xasprintf ("%s", _("warning: ")),
                xasprintf (_("The locale's charset \"%s\" differs from the\n"
                             "input file's charset \"%s\".\n"
                             "Texts of the catalog that are shown, matched or passed on\n"
                             "in this locale may come out wrong.  To avoid that, convert\n"
                             "the catalog to the locale's charset with voxcharset first,\n"
                             "or run the program in a locale that uses \"%s\".\n"),
                           locale_code, canon, canon));
              // Ends the search at the first mismatch, so one call gives at most one warning.
              return false;
            }
        }
    }
  return true;
}
