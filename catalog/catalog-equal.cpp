/* Deep comparison of catalogs.  */
#include "catalog/catalog-equal.h"

#include <cstring>
#include <string_view>

namespace {

// A missing string equals only another missing one, so an absent context differs from an empty
// one. With one side null, comparing the pointers gives true just when both are null.
bool
same_string (const char *a, const char *b)
{
  if (a == nullptr || b == nullptr)
    return a == b;
  return strcmp (a, b) == 0;
}

// Unlike a missing string, a missing list is the same as an empty one. The counts are compared
// first, so the loop may index both lists by the same i.
bool
same_string_list (const string_list *a, const string_list *b)
{
  size_t na = a ? a->nitems : 0;
  size_t nb = b ? b->nitems : 0;
  if (na != nb)
    return false;
  for (size_t i = 0; i < na; i++)
    if (strcmp (a->item[i], b->item[i]) != 0)
      return false;
  return true;
}

/* The header text around its POT-Creation-Date line, when it has one.
   Only the line's value is ignored: a field added or removed is a change.  */
struct split_text
{
  // The views point into the text that was split, so the message must outlive them.
  std::string_view before;
  std::string_view after;
  // Keeps a header that lacks the line from being equal to one that has it when the rest of the
  // text agrees.
  bool found;
};

// Splits at the first line that starts with the field name. "A: 1\nPOT-Creation-Date: x\nB: 2\n"
// gives "A: 1\n" before and "B: 2\n" after. Without such a line the whole text is in before.
split_text
without_potcdate (std::string_view text)
{
  static constexpr std::string_view field = "POT-Creation-Date:";
  size_t pos = 0;
  while (pos < text.size ())
    {
      size_t eol = text.find ('\n', pos);
      // A last line without newline ends at the end of the text, which also ends the loop.
      size_t next = eol == std::string_view::npos ? text.size () : eol + 1;
      // substr clips at the end of the text, so a line shorter than the field name compares
      // unequal and is not read past.
      if (text.substr (pos, field.size ()) == field)
        return { text.substr (0, pos), text.substr (next), true };
      pos = next;
    }
  return { text, {}, false };
}

bool
same_translation (const message *mp1, const message *mp2, bool ignore_potcdate)
{
  std::string_view t1 (mp1->msgstr, mp1->msgstr_len);
  std::string_view t2 (mp2->msgstr, mp2->msgstr_len);
  if (ignore_potcdate && is_header (mp1) && is_header (mp2))
    {
      /* Without the final NUL, so that a last line without newline is
         the same line.  */
      if (!t1.empty () && t1.back () == '\0')
        t1.remove_suffix (1);
      if (!t2.empty () && t2.back () == '\0')
        t2.remove_suffix (1);
      split_text s1 = without_potcdate (t1);
      split_text s2 = without_potcdate (t2);
      return s1.found == s2.found && s1.before == s2.before && s1.after == s2.after;
    }
  // The views span msgstr_len bytes, so every plural form and the NULs between them take part.
  return t1 == t2;
}

} // namespace

bool
message_equal (const message *mp1, const message *mp2, bool ignore_potcdate)
{
  if (!same_string (mp1->msgctxt, mp2->msgctxt)
      || strcmp (mp1->msgid, mp2->msgid) != 0
      || !same_string (mp1->msgid_plural, mp2->msgid_plural)
      || !same_translation (mp1, mp2, ignore_potcdate)
      || !same_string_list (mp1->translator_comments, mp2->translator_comments)
      || !same_string_list (mp1->comment_dot, mp2->comment_dot))
    return false;
  // The counts must agree before the loop, which indexes both position lists by j.
  if (mp1->filepos_count != mp2->filepos_count)
    return false;
  for (size_t j = 0; j < mp1->filepos_count; j++)
    if (mp1->filepos_list[j].line_number != mp2->filepos_list[j].line_number
        || strcmp (mp1->filepos_list[j].file_name, mp2->filepos_list[j].file_name) != 0)
      return false;
  if (mp1->fuzzy != mp2->fuzzy)
    return false;
  for (size_t i = 0; i < NFORMATS; i++)
    if (mp1->format_flags[i] != mp2->format_flags[i])
      return false;
  return mp1->range.min == mp2->range.min && mp1->range.max == mp2->range.max
         && mp1->wrap == mp2->wrap
         && same_string (mp1->previous_msgctxt, mp2->previous_msgctxt)
         && same_string (mp1->previous_msgid, mp2->previous_msgid)
         && same_string (mp1->previous_msgid_plural, mp2->previous_msgid_plural)
         && mp1->obsolete == mp2->obsolete;
}

// Entries are paired by index, so the same messages in another order make the lists unequal.
bool
message_list_equal (const message_list *mlp1, const message_list *mlp2, bool ignore_potcdate)
{
  if (mlp1->nitems != mlp2->nitems)
    return false;
  for (size_t j = 0; j < mlp1->nitems; j++)
    if (!message_equal (mlp1->item[j], mlp2->item[j], ignore_potcdate))
      return false;
  return true;
}

bool
msgdomain_list_equal (const msgdomain_list *mdlp1, const msgdomain_list *mdlp2,
                      bool ignore_potcdate)
{
  if (mdlp1->nitems != mdlp2->nitems)
    return false;
  for (size_t k = 0; k < mdlp1->nitems; k++)
    if (strcmp (mdlp1->item[k]->domain, mdlp2->item[k]->domain) != 0
        || !message_list_equal (mdlp1->item[k]->messages, mdlp2->item[k]->messages,
                                ignore_potcdate))
      return false;
  return true;
}
