/* The style-sheet reader.  The text is read in two passes: the first
   checks that comments and strings end and blanks the comments out
   (keeping the line breaks, so that positions stay those of the file);
   the second splits the rest into rules (selector list, declaration
   block) and at-rules, which are skipped with their blocks.  Selectors
   and declarations that this reader does not understand are dropped one
   by one, as CSS drops what it cannot use; only a text whose structure
   is broken is refused.  */
#include "support/css-style.h"
#include "support/c-ctype.h"
#include "support/c-strcase.h"
#include "support/nls.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Reads a small part of CSS into rules that map sets of classes to text styles, and computes the
// style of nested elements from them. css_parse runs reader::blank_comments first, since
// skip_string and find_block_end rely on strings being closed; add_rules then combines selectors
// with declarations, and the rules are sorted so that later ones win. Classes are bits numbered by
// their index in class_names, so the element stacks given to css_compute_style must use the same
// numbering. The named_color entries serve css_parse_color, whose binary search needs the table
// sorted.
struct named_color
{
  const char *name;
  int32_t rgb;
};

/* The CSS colour keywords, sorted.  */
const named_color named_colors[] = {
  { "aliceblue", 0xF0F8FF }, { "antiquewhite", 0xFAEBD7 }, { "aqua", 0x00FFFF },
  { "aquamarine", 0x7FFFD4 }, { "azure", 0xF0FFFF }, { "beige", 0xF5F5DC },
  { "bisque", 0xFFE4C4 }, { "black", 0x000000 }, { "blanchedalmond", 0xFFEBCD },
  { "blue", 0x0000FF }, { "blueviolet", 0x8A2BE2 }, { "brown", 0xA52A2A },
  { "burlywood", 0xDEB887 }, { "cadetblue", 0x5F9EA0 }, { "chartreuse", 0x7FFF00 },
  { "chocolate", 0xD2691E }, { "coral", 0xFF7F50 }, { "cornflowerblue", 0x6495ED },
  { "cornsilk", 0xFFF8DC }, { "crimson", 0xDC143C }, { "cyan", 0x00FFFF },
  { "darkblue", 0x00008B }, { "darkcyan", 0x008B8B }, { "darkgoldenrod", 0xB8860B },
  { "darkgray", 0xA9A9A9 }, { "darkgreen", 0x006400 }, { "darkgrey", 0xA9A9A9 },
  { "darkkhaki", 0xBDB76B }, { "darkmagenta", 0x8B008B },
  { "darkolivegreen", 0x556B2F }, { "darkorange", 0xFF8C00 },
  { "darkorchid", 0x9932CC }, { "darkred", 0x8B0000 }, { "darksalmon", 0xE9967A },
  { "darkseagreen", 0x8FBC8F }, { "darkslateblue", 0x483D8B },
  { "darkslategray", 0x2F4F4F }, { "darkslategrey", 0x2F4F4F },
  { "darkturquoise", 0x00CED1 }, { "darkviolet", 0x9400D3 }, { "deeppink", 0xFF1493 },
  { "deepskyblue", 0x00BFFF }, { "dimgray", 0x696969 }, { "dimgrey", 0x696969 },
  { "dodgerblue", 0x1E90FF }, { "firebrick", 0xB22222 }, { "floralwhite", 0xFFFAF0 },
  { "forestgreen", 0x228B22 }, { "fuchsia", 0xFF00FF }, { "gainsboro", 0xDCDCDC },
  { "ghostwhite", 0xF8F8FF }, { "gold", 0xFFD700 }, { "goldenrod", 0xDAA520 },
  { "gray", 0x808080 }, { "green", 0x008000 }, { "greenyellow", 0xADFF2F },
  { "grey", 0x808080 }, { "honeydew", 0xF0FFF0 }, { "hotpink", 0xFF69B4 },
  { "indianred", 0xCD5C5C }, { "indigo", 0x4B0082 }, { "ivory", 0xFFFFF0 },
  { "khaki", 0xF0E68C }, { "lavender", 0xE6E6FA }, { "lavenderblush", 0xFFF0F5 },
  { "lawngreen", 0x7CFC00 }, { "lemonchiffon", 0xFFFACD }, { "lightblue", 0xADD8E6 },
  { "lightcoral", 0xF08080 }, { "lightcyan", 0xE0FFFF },
  { "lightgoldenrodyellow", 0xFAFAD2 }, { "lightgray", 0xD3D3D3 },
  { "lightgreen", 0x90EE90 }, { "lightgrey", 0xD3D3D3 }, { "lightpink", 0xFFB6C1 },
  { "lightsalmon", 0xFFA07A }, { "lightseagreen", 0x20B2AA },
  { "lightskyblue", 0x87CEFA }, { "lightslategray", 0x778899 },
  { "lightslategrey", 0x778899 }, { "lightsteelblue", 0xB0C4DE },
  { "lightyellow", 0xFFFFE0 }, { "lime", 0x00FF00 }, { "limegreen", 0x32CD32 },
  { "linen", 0xFAF0E6 }, { "magenta", 0xFF00FF }, { "maroon", 0x800000 },
  { "mediumaquamarine", 0x66CDAA }, { "mediumblue", 0x0000CD },
  { "mediumorchid", 0xBA55D3 }, { "mediumpurple", 0x9370DB },
  { "mediumseagreen", 0x3CB371 }, { "mediumslateblue", 0x7B68EE },
  { "mediumspringgreen", 0x00FA9A }, { "mediumturquoise", 0x48D1CC },
  { "mediumvioletred", 0xC71585 }, { "midnightblue", 0x191970 },
  { "mintcream", 0xF5FFFA }, { "mistyrose", 0xFFE4E1 }, { "moccasin", 0xFFE4B5 },
  { "navajowhite", 0xFFDEAD }, { "navy", 0x000080 }, { "oldlace", 0xFDF5E6 },
  { "olive", 0x808000 }, { "olivedrab", 0x6B8E23 }, { "orange", 0xFFA500 },
  { "orangered", 0xFF4500 }, { "orchid", 0xDA70D6 }, { "palegoldenrod", 0xEEE8AA },
  { "palegreen", 0x98FB98 }, { "paleturquoise", 0xAFEEEE },
  { "palevioletred", 0xDB7093 }, { "papayawhip", 0xFFEFD5 }, { "peachpuff", 0xFFDAB9 },
  { "peru", 0xCD853F }, { "pink", 0xFFC0CB }, { "plum", 0xDDA0DD },
  { "powderblue", 0xB0E0E6 }, { "purple", 0x800080 }, { "rebeccapurple", 0x663399 },
  { "red", 0xFF0000 }, { "rosybrown", 0xBC8F8F }, { "royalblue", 0x4169E1 },
  { "saddlebrown", 0x8B4513 }, { "salmon", 0xFA8072 }, { "sandybrown", 0xF4A460 },
  { "seagreen", 0x2E8B57 }, { "seashell", 0xFFF5EE }, { "sienna", 0xA0522D },
  { "silver", 0xC0C0C0 }, { "skyblue", 0x87CEEB }, { "slateblue", 0x6A5ACD },
  { "slategray", 0x708090 }, { "slategrey", 0x708090 }, { "snow", 0xFFFAFA },
  { "springgreen", 0x00FF7F }, { "steelblue", 0x4682B4 }, { "tan", 0xD2B48C },
  { "teal", 0x008080 }, { "thistle", 0xD8BFD8 }, { "tomato", 0xFF6347 },
  { "turquoise", 0x40E0D0 }, { "violet", 0xEE82EE }, { "wheat", 0xF5DEB3 },
  { "white", 0xFFFFFF }, { "whitesmoke", 0xF5F5F5 }, { "yellow", 0xFFFF00 },
  { "yellowgreen", 0x9ACD32 },
};

bool
is_blank (char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view
trim (std::string_view s)
{
  while (!s.empty () && is_blank (s.front ()))
    s.remove_prefix (1);
  while (!s.empty () && is_blank (s.back ()))
    s.remove_suffix (1);
  return s;
}

bool
equals_ignoring_case (std::string_view a, const char *b)
{
  // Lengths are compared first, so c_strncasecmp does not read past the end of the view, which
  // need not be null-terminated.
  size_t n = strlen (b);
  return a.size () == n && c_strncasecmp (a.data (), b, n) == 0;
}

/* The reader's state: the text with its comments blanked, and the first
   error found.  */
struct reader
{
  std::string text;
  // Borrowed from the caller of css_parse and written only by fail.
  css_syntax_error *error;

  bool fail (size_t pos, const char *reason)
  {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < pos && i < text.size (); i++)
      if (text[i] == '\n')
        {
          line++;
          column = 1;
        }
      else
        column++;
    error->line = line;
    error->column = column;
    error->reason = reason;
    return false;
  }

  /* The end of the string that starts with the quote at POS: the index
     after its closing quote.  Strings were checked by blank_comments.  */
  size_t skip_string (size_t pos) const
  {
    char quote = text[pos++];
    while (pos < text.size () && text[pos] != quote)
      pos += text[pos] == '\\' ? 2 : 1;
    return pos + 1;
  }

  bool blank_comments ();
  bool find_block_end (size_t open, size_t *close);
};

bool
reader::blank_comments ()
{
  size_t n = text.size ();
  size_t i = 0;
  while (i < n)
    {
      char c = text[i];
      if (c == '"' || c == '\'')
        {
          size_t start = i++;
          while (i < n && text[i] != c)
            {
              // The error points at the opening quote. A line break right after a backslash is
              // accepted, since the escape step jumps over it.
              if (text[i] == '\n')
                return fail (start, N_("unterminated string"));
              if (text[i] == '\\')
                i++;
              i++;
            }
          if (i >= n)
            return fail (start, N_("unterminated string"));
          i++;
        }
      else if (c == '/' && i + 1 < n && text[i + 1] == '*')
        {
          size_t end = text.find ("*/", i + 2);
          if (end == std::string::npos)
            return fail (i, N_("unterminated comment"));
          for (size_t k = i; k < end + 2; k++)
            if (text[k] != '\n')
              text[k] = ' ';
          i = end + 2;
        }
      else
        i++;
    }
  return true;
}

/* The '}' that closes the block opened at OPEN, blocks nested inside it
   skipped.  */
bool
reader::find_block_end (size_t open, size_t *close)
{
  // OPEN must index a '{': depth is then 1 before the first '}' is met, and the unsigned count
  // cannot wrap below zero.
  size_t depth = 0;
  for (size_t i = open; i < text.size ();)
    {
      char c = text[i];
      if (c == '"' || c == '\'')
        {
          i = skip_string (i);
          continue;
        }
      if (c == '{')
        depth++;
      else if (c == '}' && --depth == 0)
        {
          *close = i;
          return true;
        }
      i++;
    }
  return fail (open, N_("missing '}'"));
}

/* Splits S at the top-level occurrences of SEP (outside strings and
   brackets).  */
std::vector<std::string_view>
split_top_level (std::string_view s, char sep)
{
  std::vector<std::string_view> parts;
  size_t depth = 0, start = 0;
  for (size_t i = 0; i < s.size (); i++)
    {
      char c = s[i];
      if (c == '"' || c == '\'')
        {
          for (i++; i < s.size () && s[i] != c; i++)
            if (s[i] == '\\')
              i++;
        }
      else if (c == '(' || c == '[' || c == '{')
        depth++;
      else if ((c == ')' || c == ']' || c == '}') && depth > 0)
        depth--;
      else if (c == sep && depth == 0)
        {
          parts.push_back (s.substr (start, i - start));
          start = i + 1;
        }
    }
  parts.push_back (s.substr (start));
  return parts;
}

bool
is_name_char (char c)
{
  return c_isalnum (c) || c == '-' || c == '_' || (unsigned char) c >= 0x80;
}

/* A selector made of class selectors and descendant combinators, into
   CHAIN and *SPECIFICITY; false for anything else.  */
bool
parse_selector (std::string_view s, const char *const *class_names, size_t nclasses,
                std::vector<uint64_t> &chain, unsigned *specificity)
{
  // Each class takes one bit of a 64-bit mask, so NCLASSES must not exceed 64. ".a.b .c" gives a
  // chain of two masks, a with b and then c, outermost first, with specificity 3.
  chain.clear ();
  *specificity = 0;
  s = trim (s);
  if (s.empty ())
    return false;
  size_t i = 0;
  while (i < s.size ())
    {
      uint64_t compound = 0;
      while (i < s.size () && s[i] == '.')
        {
          size_t start = ++i;
          while (i < s.size () && is_name_char (s[i]))
            i++;
          std::string_view name = s.substr (start, i - start);
          size_t k = 0;
          while (k < nclasses && name != class_names[k])
            k++;
          // A class outside CLASS_NAMES makes the whole selector unusable, even if its other
          // classes are known.
          if (k == nclasses)
            return false;
          compound |= uint64_t (1) << k;
          ++*specificity;
        }
      // A compound needs at least one class and must end at a blank or at the end of the text,
      // which rejects element names, ":hover" and ">".
      if (compound == 0 || (i < s.size () && !is_blank (s[i])))
        return false;
      chain.push_back (compound);
      while (i < s.size () && is_blank (s[i]))
        i++;
    }
  return true;
}

/* Reads one declaration's VALUE for property NAME into RULE; unknown
   properties and values leave it alone.  */
void
parse_declaration (std::string_view name, std::string_view value, css_rule &rule)
{
  // The bits in sets record which fields of values were given; css_compute_style ignores the
  // others. A repeated property overwrites the earlier one, so the last usable one of the same
  // importance wins.
  text_style &v = rule.values;
  bool background = equals_ignoring_case (name, "background-color");
  if (background || equals_ignoring_case (name, "color"))
    {
      int32_t color;
      if (equals_ignoring_case (value, "initial"))
        color = css_color_default;
      else if (!css_parse_color (value, &color))
        return;
      if (background)
        {
          v.background = color;
          rule.sets |= css_sets_background;
        }
      else
        {
          v.color = color;
          rule.sets |= css_sets_color;
        }
    }
  else if (equals_ignoring_case (name, "font-weight"))
    {
      bool bold;
      if (equals_ignoring_case (value, "normal") || equals_ignoring_case (value, "lighter")
          || equals_ignoring_case (value, "initial"))
        bold = false;
      else if (equals_ignoring_case (value, "bold") || equals_ignoring_case (value, "bolder"))
        bold = true;
      else
        {
          /* A number from 1 to 1000; 600 and more are bold.  */
          std::string digits (value);
          char *end;
          // The view was copied because strtod needs a terminating null. The whole copy must be
          // consumed, so "700px" is refused, and the first-digit test refuses a sign, as in
          // "+700".
          double weight = strtod (digits.c_str (), &end);
          if (digits.empty () || *end != '\0' || !(weight >= 1 && weight <= 1000)
              || !c_isdigit (digits[0]))
            return;
          bold = weight >= 600;
        }
      v.bold = bold;
      rule.sets |= css_sets_bold;
    }
  else if (equals_ignoring_case (name, "font-style"))
    {
      // oblique may be followed by a blank and an angle, which is ignored, as in "oblique 10deg";
      // "obliquely" is refused.
      if (equals_ignoring_case (value, "normal") || equals_ignoring_case (value, "initial"))
        v.italic = false;
      else if (equals_ignoring_case (value, "italic")
               || (value.size () >= 7 && equals_ignoring_case (value.substr (0, 7), "oblique")
                   && (value.size () == 7 || is_blank (value[7]))))
        v.italic = true;
      else
        return;
      rule.sets |= css_sets_italic;
    }
  else if (equals_ignoring_case (name, "text-decoration"))
    {
      /* The line kinds of the shorthand; its style and colour parts do
         not show on a terminal.  */
      bool underline = false, known = false;
      // Words are examined one at a time, so "underline dotted red" sets the underline while the
      // unknown words are passed over.
      size_t i = 0;
      while (i < value.size ())
        {
          while (i < value.size () && is_blank (value[i]))
            i++;
          size_t start = i;
          while (i < value.size () && !is_blank (value[i]))
            i++;
          std::string_view word = value.substr (start, i - start);
          if (word.empty ())
            break;
          if (equals_ignoring_case (word, "underline"))
            underline = known = true;
          else if (equals_ignoring_case (word, "none") || equals_ignoring_case (word, "initial")
                   || equals_ignoring_case (word, "overline")
                   || equals_ignoring_case (word, "line-through")
                   || equals_ignoring_case (word, "blink"))
            known = true;
        }
      // A value with no recognised line kind leaves the rule alone. "none" or "overline" does set
      // the property, to no underline, and so can switch off an inherited one.
      if (!known)
        return;
      v.underline = underline;
      rule.sets |= css_sets_underline;
    }
}

/* Adds the rules of one selector list and declaration block.  */
void
add_rules (std::string_view prelude, std::string_view block, const char *const *class_names,
           size_t nclasses, std::vector<css_rule> &rules)
{
  // One block can yield two rules per selector, because important declarations take a different
  // place in the cascade from normal ones.
  css_rule normal {}, important {};
  important.important = true;
  for (std::string_view decl : split_top_level (block, ';'))
    {
      // Only the first colon separates name from value; a piece without one, such as the empty
      // piece after the last ';', is skipped.
      size_t colon = decl.find (':');
      if (colon == std::string_view::npos)
        continue;
      std::string_view name = trim (decl.substr (0, colon));
      std::string_view value = trim (decl.substr (colon + 1));
      css_rule *target = &normal;
      // The part after the last '!' is trimmed before the test, so "red ! important" gives the
      // value "red". With any other word there, the value is kept whole and the declaration stays
      // normal.
      size_t bang = value.rfind ('!');
      if (bang != std::string_view::npos
          && equals_ignoring_case (trim (value.substr (bang + 1)), "important"))
        {
          target = &important;
          value = trim (value.substr (0, bang));
        }
      parse_declaration (name, value, *target);
    }
  std::vector<uint64_t> chain;
  unsigned specificity;
  // Each selector in the list stands alone: one that is not understood is dropped and the others
  // still get their rules.
  for (std::string_view sel : split_top_level (prelude, ','))
    if (parse_selector (sel, class_names, nclasses, chain, &specificity))
      for (css_rule *r : { &normal, &important })
        if (r->sets != 0)
          {
            css_rule rule = *r;
            rule.chain = chain;
            rule.specificity = specificity;
            rules.push_back (std::move (rule));
          }
}

/* Whether RULE selects the innermost of DEPTH elements.  */
bool
rule_matches (const css_rule &rule, const uint64_t *stack, size_t depth)
{
  // A compound matches when all its bits are present in the element's mask; the element may have
  // more. The last compound must match the innermost element itself.
  size_t k = rule.chain.size ();
  if (k == 0 || depth == 0 || (rule.chain[k - 1] & ~stack[depth - 1]) != 0)
    return false;
  // Outer compounds take the nearest matching ancestor, which leaves the most ancestors for the
  // rest, so no backtracking is needed. For the chain a, b and the stack a, c, b, b matches index
  // 2, c at index 1 is passed over, and a matches index 0.
  size_t j = depth - 1;
  for (k--; k > 0; k--)
    {
      uint64_t want = rule.chain[k - 1];
      do
        {
          // j is tested before it goes down, so running out of ancestors ends the match without
          // the index wrapping.
          if (j == 0)
            return false;
          j--;
        }
      while ((want & ~stack[j]) != 0);
    }
  return true;
}

} // namespace

bool
css_parse_color (std::string_view name, int32_t *color)
{
  if (!name.empty () && name[0] == '#')
    {
      std::string_view hex = name.substr (1);
      if (hex.size () != 3 && hex.size () != 6)
        return false;
      int32_t rgb = 0;
      for (char c : hex)
        {
          int d = c_hex_value (c);
          if (d < 0)
            return false;
          // In the short form each digit is doubled, which is what d * 17 does: "#abc" gives 0xAA,
          // 0xBB and 0xCC, hence 0xAABBCC, the same as "#aabbcc".
          rgb = (rgb << (hex.size () == 3 ? 8 : 4)) | (hex.size () == 3 ? d * 17 : d);
        }
      *color = rgb;
      return true;
    }
  if (equals_ignoring_case (name, "highlight") || equals_ignoring_case (name, "highlighttext"))
    {
      *color = css_color_highlight;
      return true;
    }
  const named_color *end = named_colors + sizeof named_colors / sizeof named_colors[0];
  const named_color *p = std::lower_bound (
    named_colors, end, name, [] (const named_color &c, std::string_view key) {
      // Only the common length is compared, since NAME need not be null-terminated; on a tie the
      // shorter name sorts first, so "gold" comes before "goldenrod".
      size_t n = std::min (strlen (c.name), key.size ());
      int cmp = c_strncasecmp (c.name, key.data (), n);
      return cmp < 0 || (cmp == 0 && strlen (c.name) < key.size ());
    });
  // lower_bound gives the first entry not below NAME, which need not be equal to it, so equality
  // is checked here.
  if (p == end || !equals_ignoring_case (name, p->name))
    return false;
  *color = p->rgb;
  return true;
}

bool
css_parse (std::string_view text, const char *const *class_names, size_t nclasses,
           css_style_sheet &sheet, css_syntax_error &error)
{
  // Cleared before anything can fail, so a refused text leaves an empty sheet; the collected rules
  // are moved in only at the end.
  sheet.rules.clear ();
  reader r { std::string (text), &error };
  if (!r.blank_comments ())
    return false;
  const std::string &t = r.text;
  size_t n = t.size ();
  size_t pos = 0;
  std::vector<css_rule> rules;
  for (;;)
    {
      while (pos < n && is_blank (t[pos]))
        pos++;
      if (pos == n)
        break;
      if (t[pos] == '}')
        return r.fail (pos, N_("unmatched '}'"));
      /* The prelude: up to the block, or for an at-rule up to its ';'.  */
      bool at_rule = t[pos] == '@';
      size_t start = pos;
      // Quoted parts are jumped over so that a brace or ';' inside them does not end the prelude.
      // In an ordinary rule a ';' is just part of the prelude, and the selector holding it is
      // refused later.
      while (pos < n && t[pos] != '{' && t[pos] != '}' && !(at_rule && t[pos] == ';'))
        pos = (t[pos] == '"' || t[pos] == '\'') ? r.skip_string (pos) : pos + 1;
      if (pos < n && t[pos] == '}')
        return r.fail (pos, N_("unmatched '}'"));
      if (pos >= n)
        {
          // An at-rule that runs to the end of the text without a ';' or a block is accepted and
          // skipped.
          if (at_rule)
            break;
          return r.fail (start, N_("expected '{' after the selector"));
        }
      // Only an at-rule can stop at a ';', as @import does, and it has no block to skip.
      if (t[pos] == ';')
        {
          pos++;
          continue;
        }
      size_t close;
      if (!r.find_block_end (pos, &close))
        return false;
      if (!at_rule)
        add_rules (std::string_view (t).substr (start, pos - start),
                   std::string_view (t).substr (pos + 1, close - pos - 1), class_names,
                   nclasses, rules);
      pos = close + 1;
    }
  /* Cascade order: important after normal, then by specificity, then as
     written.  */
  std::stable_sort (rules.begin (), rules.end (), [] (const css_rule &a, const css_rule &b) {
    // True only when A is normal and B important, so normal rules come first. Rules that compare
    // equal keep their written order because the sort is stable, and css_compute_style lets the
    // later one win.
    if (a.important != b.important)
      return b.important;
    return a.specificity < b.specificity;
  });
  sheet.rules = std::move (rules);
  return true;
}

uint64_t
css_style_sheet_classes (const css_style_sheet &sheet)
{
  // A set bit means that a kept rule names that class, at any place in its selector.
  uint64_t classes = 0;
  for (const css_rule &rule : sheet.rules)
    for (uint64_t compound : rule.chain)
      classes |= compound;
  return classes;
}

text_style
css_compute_style (const css_style_sheet &sheet, const uint64_t *stack, size_t depth)
{
  // With DEPTH 0 this default style is returned as it is.
  text_style style;
  // Goes from the outermost element inwards, so each level overwrites what it sets and the rest is
  // inherited. A rule on an inner element therefore beats even an important one that matches only
  // an outer element.
  for (size_t d = 1; d <= depth; d++)
    for (const css_rule &rule : sheet.rules)
      if (rule_matches (rule, stack, d))
        {
          const text_style &v = rule.values;
          // Only properties the rule has set are copied; copying the others would wipe out
          // inherited values.
          if (rule.sets & css_sets_color)
            style.color = v.color;
          if (rule.sets & css_sets_background)
            style.background = v.background;
          if (rule.sets & css_sets_bold)
            style.bold = v.bold;
          if (rule.sets & css_sets_italic)
            style.italic = v.italic;
          if (rule.sets & css_sets_underline)
            style.underline = v.underline;
        }
  return style;
}
