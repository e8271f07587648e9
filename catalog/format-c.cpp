/* C format strings (ISO C printf with POSIX argument numbers), their
   Objective C variant (%@ for an object), the two compiler-message
   formats, which use the plain C grammar, and the system-dependent parts
   that the binary catalog stores as segments: "<PRIxNN>" macros written
   by the extractor in place of the <inttypes.h> names, and the I flag
   (locale digits) in translations.  */
#include "catalog/format-printf.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

/* Size codes.  */
enum
{
  // SZ_NONE must stay first: read_inttypes_macro uses size 0 for a width word it did not find.
  SZ_NONE, SZ_CHAR, SZ_SHORT, SZ_LONG, SZ_LONGLONG, SZ_INTMAX, SZ_SIZE, SZ_PTRDIFF,
  SZ_LONGDOUBLE,
  /* <inttypes.h> widths: 8/16/32/64, LEAST, FAST, MAX, PTR.  */
  SZ_INT8, SZ_INT16, SZ_INT32, SZ_INT64,
  SZ_LEAST8, SZ_LEAST16, SZ_LEAST32, SZ_LEAST64,
  SZ_FAST8, SZ_FAST16, SZ_FAST32, SZ_FAST64,
  SZ_MAXW, SZ_PTRW
};

/* Reads "<PRI" conv size ">" at P (which is at '<'); returns the type or
   0 with *REASON.  */
unsigned int
read_inttypes_macro (const char *&p, printf_state &st, char **reason)
{
  const char *start = p;
  const char *q = p + 1;
  const char *name = q;
  // The scan stops after 32 characters, so a stray '<' in a long text is not searched to the end.
  // The longest valid names, such as "PRIdLEAST16", have 11.
  while (*q != '\0' && *q != '>' && q - name < 32)
    q++;
  if (*q != '>')
    {
      // Leaves p at the terminator if the string ended first, otherwise just after the '<'.
      p = *q == '\0' ? q : name;
      *reason = *q == '\0' ? invalid_unterminated_directive ()
                           : xasprintf (_("In the directive number %u, the token after '<' is not followed by '>'."),
                                        st.directive_number);
      return 0;
    }
  size_t len = q - name;
  unsigned int type = 0;
  // The length test comes first so that name[3] lies inside the name and is not '\0', which strchr
  // would accept.
  if (len >= 4 && memcmp (name, "PRI", 3) == 0 && strchr ("diouxX", name[3]) != nullptr)
    {
      char conv = name[3];
      const char *s = name + 4;
      size_t rest = len - 4;
      int size = 0;
      // The word is followed by '>' rather than a terminator, so its length is compared as well as
      // its bytes.
      auto is = [&] (const char *w) { return rest == strlen (w) && memcmp (s, w, rest) == 0; };
      static const struct { const char *word; int size; } sizes[] = {
        { "8", SZ_INT8 }, { "16", SZ_INT16 }, { "32", SZ_INT32 }, { "64", SZ_INT64 },
        { "LEAST8", SZ_LEAST8 }, { "LEAST16", SZ_LEAST16 }, { "LEAST32", SZ_LEAST32 },
        { "LEAST64", SZ_LEAST64 }, { "FAST8", SZ_FAST8 }, { "FAST16", SZ_FAST16 },
        { "FAST32", SZ_FAST32 }, { "FAST64", SZ_FAST64 }, { "MAX", SZ_MAXW }, { "PTR", SZ_PTRW }
      };
      for (const auto &e : sizes)
        if (is (e.word))
          size = e.size;
      // A bare "PRId" leaves size at 0 and is rejected below. "PRIuMAX" gives an unsigned integer
      // of size SZ_MAXW.
      if (size != 0)
        type = FAT_INTEGER | (conv == 'd' || conv == 'i' ? 0 : FAT_UNSIGNED) | fat_size (size);
    }
  if (type == 0)
    {
      p = name;
      *reason = xasprintf (_("In the directive number %u, the token after '<' is not the name of a format specifier macro. The valid macro names are listed in ISO C 99 section 7.8.1."),
                           st.directive_number);
      return 0;
    }
  // The interval runs from the '<' to one past the '>', counted from format_start. With
  // format_start at the '%' of "%<PRId64>", it is 1 to 9. It is recorded only when the caller
  // collects intervals.
  if (st.sysdep != nullptr)
    st.sysdep->push_back ({ (size_t) (start - st.format_start), (size_t) (q + 1 - st.format_start) });
  p = q + 1;
  return type;
}

// Reads an optional size modifier and then the conversion, and combines both into the argument
// type. A type of 0 marks a conversion that is unknown or does not allow the size, so all such
// cases share one error exit below.
bool
c_tail_common (const char *&p, printf_state &st, unsigned int *type, char **reason,
               bool sysdep_macros, bool objc)
{
  // A macro supplies both size and conversion, so nothing more is read after it.
  if (sysdep_macros && *p == '<')
    {
      *type = read_inttypes_macro (p, st, reason);
      return *type != 0;
    }
  int size = SZ_NONE;
  switch (*p)
    {
    case 'h':
      p++;
      size = SZ_SHORT;
      // The second letter is looked at only after the first has been consumed, so "hh" and "ll"
      // are not taken for "h" and "l".
      if (*p == 'h')
        p++, size = SZ_CHAR;
      break;
    case 'l':
      p++;
      size = SZ_LONG;
      if (*p == 'l')
        p++, size = SZ_LONGLONG;
      break;
    case 'q':
      p++, size = SZ_LONGLONG;
      break;
    case 'L':
      p++, size = SZ_LONGDOUBLE;
      break;
    case 'j':
      p++, size = SZ_INTMAX;
      break;
    case 'z':
    case 'Z':
      p++, size = SZ_SIZE;
      break;
    case 't':
      p++, size = SZ_PTRDIFF;
      break;
    default:
      break;
    }
  char c = *p;
  unsigned int t = 0;
  switch (c)
    {
    case 'd': case 'i':
      t = FAT_INTEGER;
      break;
    case 'o': case 'u': case 'x': case 'X':
      t = FAT_INTEGER | FAT_UNSIGNED;
      break;
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
      // Only 'L' and 'l' may precede a floating-point conversion: "%hf" becomes 0. The 'l' is then
      // dropped so that "%lf" and "%f" give the same type.
      t = FAT_DOUBLE;
      if (size != SZ_NONE && size != SZ_LONGDOUBLE && size != SZ_LONG)
        t = 0;
      if (size == SZ_LONG)
        size = SZ_NONE;   /* %lf is %f */
      break;
    case 'c':
      t = FAT_CHAR;
      if (size != SZ_NONE && size != SZ_LONG)
        t = 0;
      break;
    case 'C':
      // "%C" gets the same type as "%lc". The old size is tested before it is overwritten, so
      // "%lC" is rejected.
      t = size == SZ_NONE ? FAT_CHAR : 0, size = SZ_LONG;
      break;
    case 's':
      t = FAT_STRING;
      if (size != SZ_NONE && size != SZ_LONG)
        t = 0;
      break;
    case 'S':
      // As with 'C', "%S" equals "%ls" and takes no modifier of its own.
      t = size == SZ_NONE ? FAT_STRING : 0, size = SZ_LONG;
      break;
    case 'p':
      t = size == SZ_NONE ? FAT_POINTER : 0;
      break;
    case 'n':
      t = FAT_COUNT_POINTER;
      break;
    case '@':
      // Outside Objective C the type stays 0, and '@' is reported as an invalid conversion.
      t = objc && size == SZ_NONE ? FAT_OBJC_OBJECT : 0;
      break;
    default:
      break;
    }
  // 'L' is refused for integers and for 'n', so "%Ld" is an error. The mask is needed because 'u',
  // 'o' and 'x' also carry FAT_UNSIGNED.
  if ((t & FAT_BASE_MASK) == FAT_INTEGER || t == FAT_COUNT_POINTER)
    {
      if (size == SZ_LONGDOUBLE)
        t = 0;
    }
  if (t == 0)
    {
      // '\0' means the string ended inside the directive, which gets its own message instead of
      // naming a character.
      if (c == '\0')
        *reason = invalid_unterminated_directive ();
      else
        *reason = invalid_conversion_specifier (st.directive_number, c);
      return false;
    }
  *type = t | fat_size (size);
  // p moves past the conversion only on success; on failure it stays on the character that was
  // refused.
  p++;
  return true;
}

// The three tails share one signature, as the dialect tables require, and differ only in the two
// switches they pass on.
bool
c_tail (const char *&p, printf_state &st, unsigned int *type, char **reason)
{
  return c_tail_common (p, st, type, reason, true, false);
}

bool
objc_tail (const char *&p, printf_state &st, unsigned int *type, char **reason)
{
  return c_tail_common (p, st, type, reason, true, true);
}

// With macros off, a '<' reaches the conversion switch and is reported as an invalid conversion.
bool
plain_c_tail (const char *&p, printf_state &st, unsigned int *type, char **reason)
{
  return c_tail_common (p, st, type, reason, false, false);
}

const printf_dialect c_dialect = { "-+ #0'", "I", true, true, true, false, 0, c_tail };
const printf_dialect objc_dialect = { "-+ #0'", "I", true, true, true, false, 0, objc_tail };
// Unlike the two dialects above, this one passes no "I" string and uses the tail without macros.
const printf_dialect plain_c_dialect = { "-+ #0'", nullptr, true, true, true, false, 0, plain_c_tail };

// The three parse functions pass no interval list; only get_sysdep_c_format_directives asks for
// one.
void *
c_parse (const char *string, bool translated, char *fdi, char **invalid_reason)
{
  return printf_parse (c_dialect, string, translated, fdi, invalid_reason, nullptr);
}

void *
objc_parse (const char *string, bool translated, char *fdi, char **invalid_reason)
{
  return printf_parse (objc_dialect, string, translated, fdi, invalid_reason, nullptr);
}

void *
plain_c_parse (const char *string, bool translated, char *fdi, char **invalid_reason)
{
  return printf_parse (plain_c_dialect, string, translated, fdi, invalid_reason, nullptr);
}

}

formatstring_parser formatstring_c = {
  c_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};

formatstring_parser formatstring_objc = {
  objc_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};

formatstring_parser formatstring_korv_internal = {
  plain_c_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};

formatstring_parser formatstring_plom_internal = {
  plain_c_parse, numbered_descr_free, numbered_descr_get_number_of_directives,
  numbered_descr_is_unlikely_intentional, numbered_descr_check
};

// Parses the string only for its intervals and returns them as an allocated array with its length.
void
get_sysdep_c_format_directives (const char *string, bool translated,
                                interval **intervalsp, size_t *lengthp)
{
  std::vector<interval> found;
  char *reason = nullptr;
  /* The Objective C grammar accepts every C string; %@ has no segment.  */
  numbered_descr *d = printf_parse (objc_dialect, string, translated, nullptr, &reason, &found);
  *intervalsp = nullptr;
  *lengthp = 0;
  // An invalid format string gives a null array and length 0, just like a valid one without such
  // parts; the reason is freed, not reported.
  if (d == nullptr)
    {
      free (reason);
      return;
    }
  // The intervals are held in found, so the argument description is no longer needed.
  delete d;
  if (!found.empty ())
    {
      // The vector dies on return, so the caller gets a separate copy, which it then owns.
      interval *v = XNMALLOC<interval> (found.size ());
      for (size_t i = 0; i < found.size (); i++)
        v[i] = found[i];
      *intervalsp = v;
      *lengthp = found.size ();
    }
}
