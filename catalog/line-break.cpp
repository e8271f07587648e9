/* Line breaking: the Unicode line-breaking algorithm (UAX #14, with the
   quotation and hyphen rules of its 15.1 revision), run on the escaped
   text of a string as it appears in the file, so that the backslash of an
   escape counts as a prefix sign: "por \"," may break before "\"", while
   no break falls between a letter and "\"".  The line-breaking classes
   come from ICU.  Tailored to what real catalogs show:
   - complex-context scripts (Thai, Khmer, ...) break at spaces only;
   - no break between . , : ; and a following letter ("/etc/login.defs"),
     but one before a symbol that the algorithm classes with letters,
     such as "<" ("--root</option>&nbsp;" / "<replaceable>").
   The algorithm is applied rule by rule to the pairs of neighbouring
   characters, combining marks taking the class of their base (LB9).  */
#include "catalog/line-break.h"

#include <unicode/uchar.h>

#include <cstring>

namespace {

/* The classes the rules use; everything else resolves to one of them.  */
enum lb_class : unsigned char
{
  AL, BA, BB, B2, BK, CB, CL, CM, CP, CR, EB, EM, EX, GL, HL, HY, ID, IN, IS,
  JL, JT, JV, H2, H3, LF, NL, NS, NU, OP, PO, PR, QU, RI, SP, SY, WJ, ZW, ZWJ
};

lb_class
resolve_class (uint32_t uc)
{
  switch (u_getIntPropertyValue ((UChar32) uc, UCHAR_LINE_BREAK))
    {
    case U_LB_ALPHABETIC: return AL;
    case U_LB_BREAK_AFTER: return BA;
    case U_LB_BREAK_BEFORE: return BB;
    case U_LB_BREAK_BOTH: return B2;
    case U_LB_MANDATORY_BREAK: return BK;
    case U_LB_CONTINGENT_BREAK: return CB;
    case U_LB_CLOSE_PUNCTUATION: return CL;
    case U_LB_COMBINING_MARK: return CM;
    case U_LB_CLOSE_PARENTHESIS: return CP;
    case U_LB_CARRIAGE_RETURN: return CR;
    case U_LB_E_BASE: return EB;
    case U_LB_E_MODIFIER: return EM;
    case U_LB_EXCLAMATION: return EX;
    case U_LB_GLUE: return GL;
    case U_LB_HEBREW_LETTER: return HL;
    case U_LB_HYPHEN: return HY;
    case U_LB_IDEOGRAPHIC: return ID;
    case U_LB_INSEPARABLE: return IN;
    case U_LB_INFIX_NUMERIC: return IS;
    case U_LB_JL: return JL;
    case U_LB_JT: return JT;
    case U_LB_JV: return JV;
    case U_LB_H2: return H2;
    case U_LB_H3: return H3;
    case U_LB_LINE_FEED: return LF;
    case U_LB_NEXT_LINE: return NL;
    case U_LB_NONSTARTER: return NS;
    case U_LB_CONDITIONAL_JAPANESE_STARTER: return NS;
    case U_LB_NUMERIC: return NU;
    case U_LB_OPEN_PUNCTUATION: return OP;
    case U_LB_POSTFIX_NUMERIC: return PO;
    case U_LB_PREFIX_NUMERIC: return PR;
    case U_LB_QUOTATION: return QU;
    case U_LB_REGIONAL_INDICATOR: return RI;
    case U_LB_SPACE: return SP;
    case U_LB_BREAK_SYMBOLS: return SY;
    case U_LB_WORD_JOINER: return WJ;
    case U_LB_ZWSPACE: return ZW;
    case U_LB_ZWJ: return ZWJ;
    case U_LB_COMPLEX_CONTEXT:
      {
        /* Without a dictionary: words of these scripts break at spaces.  */
        int8_t t = u_charType ((UChar32) uc);
        return (t == U_NON_SPACING_MARK || t == U_COMBINING_SPACING_MARK) ? CM : AL;
      }
    default:
      /* AI, SG, XX and classes newer than the data.  */
      return AL;
    }
}

bool is_initial_quote (uint32_t uc) { return uc >= 0x80 && u_charType ((UChar32) uc) == U_INITIAL_PUNCTUATION; }
bool is_final_quote (uint32_t uc) { return uc >= 0x80 && u_charType ((UChar32) uc) == U_FINAL_PUNCTUATION; }

/* East Asian wide, full-width or half-width (the "$EastAsian" of the
   algorithm).  */
bool
is_east_asian (uint32_t uc)
{
  if (uc < 0x1100)
    return false;
  int ea = u_getIntPropertyValue ((UChar32) uc, UCHAR_EAST_ASIAN_WIDTH);
  return ea == U_EA_WIDE || ea == U_EA_FULLWIDTH || ea == U_EA_HALFWIDTH;
}

bool
is_letter (uint32_t uc)
{
  if (uc < 0x80)
    return (uc | 0x20) >= 'a' && (uc | 0x20) <= 'z';
  return u_isalpha ((UChar32) uc);
}

bool is_al (lb_class c) { return c == AL || c == HL; }
bool is_hard_break (lb_class c) { return c == BK || c == CR || c == LF || c == NL; }

/* The text after LB9 and LB10: one entry per base character.  */
struct base_char
{
  lb_class cls;
  uint32_t cp;
  size_t index;                 /* into the input */
};

std::vector<base_char> bases;

/* Whether the rules allow a break between bases K-1 and K.  */
bool
may_break (size_t k, const uint32_t *cps)
{
  const std::vector<base_char> &b = bases;
  size_t m = b.size ();
  lb_class A = b[k - 1].cls, B = b[k].cls;

  /* LB4, LB5: after hard line breaks.  */
  if (A == CR && B == LF)
    return false;
  if (is_hard_break (A))
    return true;
  /* LB6, LB7.  */
  if (is_hard_break (B) || B == SP || B == ZW)
    return false;
  /* The last base before K that is not a space, for the SP* rules.  */
  size_t j = k - 1;
  while (j > 0 && b[j].cls == SP)
    j--;
  lb_class before_spaces = b[j].cls;
  /* LB8: ZW SP* ÷.  */
  if (before_spaces == ZW)
    return true;
  /* LB8a: ZWJ ×, also when it was absorbed into its base.  */
  if (b[k].index > 0 && resolve_class (cps[b[k].index - 1]) == ZWJ)
    return false;
  /* LB11, LB12, LB12a.  */
  if (A == WJ || B == WJ || A == GL)
    return false;
  if (B == GL && A != SP && A != BA && A != HY)
    return false;
  /* LB13.  */
  if (B == CL || B == CP || B == EX || B == SY)
    return false;
  /* LB14: OP SP* ×.  */
  if (before_spaces == OP)
    return false;
  /* LB15a: an initial quotation mark at the start of a word, and the
     spaces after it.  */
  if (before_spaces == QU && is_initial_quote (b[j].cp))
    {
      lb_class p = j == 0 ? BK : b[j - 1].cls;
      if (j == 0 || is_hard_break (p) || p == OP || p == QU || p == GL || p == SP || p == ZW)
        return false;
    }
  /* LB15b: a final quotation mark before the end of a word.  */
  if (B == QU && is_final_quote (b[k].cp))
    {
      lb_class n = k + 1 < m ? b[k + 1].cls : BK;
      if (k + 1 == m || n == SP || n == GL || n == WJ || n == CL || n == QU || n == CP
          || n == EX || n == IS || n == SY || is_hard_break (n) || n == ZW)
        return false;
    }
  /* LB15c, LB15d.  */
  if (A == SP && B == IS && k + 1 < m && b[k + 1].cls == NU)
    return true;
  if (B == IS)
    return false;
  /* LB16: (CL | CP) SP* × NS.  */
  if ((before_spaces == CL || before_spaces == CP) && B == NS)
    return false;
  /* LB17: B2 SP* × B2.  */
  if (before_spaces == B2 && B == B2)
    return false;
  /* LB18.  */
  if (A == SP)
    return true;
  /* LB19, LB19a: quotation marks that are neither initial nor final stay
     with both neighbours; initial and final ones with those that are
     not East Asian.  */
  if (B == QU)
    {
      if (!is_initial_quote (b[k].cp))
        return false;
      if (!is_east_asian (b[k - 1].cp))
        return false;
      if (k + 1 == m || !is_east_asian (b[k + 1].cp))
        return false;
    }
  if (A == QU)
    {
      if (!is_final_quote (b[k - 1].cp))
        return false;
      if (!is_east_asian (b[k].cp))
        return false;
      if (k < 2 || !is_east_asian (b[k - 2].cp))
        return false;
    }
  /* LB20.  */
  if (A == CB || B == CB)
    return true;
  /* LB20a: no break after a hyphen that starts a word.  */
  if (A == HY && is_al (B))
    {
      lb_class p = k < 2 ? BK : b[k - 2].cls;
      if (k < 2 || is_hard_break (p) || p == SP || p == ZW || p == CB || p == GL)
        return false;
    }
  /* LB21, LB21a, LB21b, LB22.  */
  if (B == BA || B == HY || B == NS || A == BB)
    return false;
  if (k >= 2 && b[k - 2].cls == HL && (A == HY || A == BA) && B != HL)
    return false;
  if (A == SY && B == HL)
    return false;
  if (B == IN)
    return false;
  /* LB23, LB23a, LB24.  */
  if ((is_al (A) && B == NU) || (A == NU && is_al (B)))
    return false;
  if (A == PR && (B == ID || B == EB || B == EM))
    return false;
  if ((A == ID || A == EB || A == EM) && B == PO)
    return false;
  if ((A == PR || A == PO) && is_al (B))
    return false;
  if (is_al (A) && (B == PR || B == PO))
    return false;
  /* LB25: the pairs of numbers.  */
  if (((A == CL || A == CP || A == NU) && (B == PO || B == PR))
      || ((A == PO || A == PR) && (B == OP || B == NU))
      || ((A == HY || A == IS || A == NU || A == SY) && B == NU))
    return false;
  /* LB26, LB27: Hangul syllables.  */
  if (A == JL && (B == JL || B == JV || B == H2 || B == H3))
    return false;
  if ((A == JV || A == H2) && (B == JV || B == JT))
    return false;
  if ((A == JT || A == H3) && B == JT)
    return false;
  if ((A == JL || A == JV || A == JT || A == H2 || A == H3) && B == PO)
    return false;
  if (A == PR && (B == JL || B == JV || B == JT || B == H2 || B == H3))
    return false;
  /* LB28.  */
  if (is_al (A) && is_al (B))
    return false;
  /* LB29, for letters only.  */
  if (A == IS && is_al (B) && is_letter (b[k].cp))
    return false;
  /* LB30.  */
  if ((is_al (A) || A == NU) && B == OP && !is_east_asian (b[k].cp))
    return false;
  if (A == CP && !is_east_asian (b[k - 1].cp) && (is_al (B) || B == NU))
    return false;
  /* LB30a: regional indicators pair up.  */
  if (A == RI && B == RI)
    {
      size_t run = 0;
      for (size_t r = k; r > 0 && b[r - 1].cls == RI; r--)
        run++;
      if (run % 2 == 1)
        return false;
    }
  /* LB30b.  */
  if (A == EB && B == EM)
    return false;
  if (B == EM && u_hasBinaryProperty ((UChar32) b[k - 1].cp, UCHAR_EXTENDED_PICTOGRAPHIC)
      && u_charType ((UChar32) b[k - 1].cp) == U_UNASSIGNED)
    return false;
  /* LB31.  */
  return true;
}

} // namespace

void
line_break_opportunities (const uint32_t *cps, size_t n, std::vector<char> &break_before)
{
  break_before.assign (n, 0);
  if (n < 2)
    return;
  /* LB9: a combining mark or joiner after a base takes the base's class
     and never starts a line; LB10: elsewhere it is a letter.  */
  bases.clear ();
  for (size_t i = 0; i < n; i++)
    {
      lb_class c = resolve_class (cps[i]);
      if (c == CM || c == ZWJ)
        {
          if (!bases.empty ())
            {
              lb_class base = bases.back ().cls;
              if (!(is_hard_break (base) || base == SP || base == ZW))
                continue;
            }
          c = AL;
        }
      bases.push_back ({ c, cps[i], i });
    }
  for (size_t k = 1; k < bases.size (); k++)
    if (may_break (k, cps))
      break_before[bases[k].index] = 1;
}

static int
compute_display_width (uint32_t uc)
{
  if (uc == 0)
    return 0;
  if (uc < 0x20 || (uc >= 0x7F && uc < 0xA0))
    return 1;
  int8_t type = u_charType ((UChar32) uc);
  if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR)
    return uc == 0xAD ? 1 : 0;
  if (uc >= 0x1160 && uc <= 0x11FF)
    return 0;
  int ea = u_getIntPropertyValue ((UChar32) uc, UCHAR_EAST_ASIAN_WIDTH);
  if (ea == U_EA_WIDE || ea == U_EA_FULLWIDTH)
    return 2;
  return 1;
}

int
unicode_display_width (uint32_t uc)
{
  /* The widths of the BMP, computed on first use: 0xFF is unknown.  */
  static unsigned char bmp[0x10000];
  static bool initialised;
  if (uc < 0x300)
    return uc == 0 ? 0 : 1;
  if (uc >= 0x10000)
    return compute_display_width (uc);
  if (!initialised)
    {
      memset (bmp, 0xFF, sizeof bmp);
      initialised = true;
    }
  if (bmp[uc] == 0xFF)
    bmp[uc] = (unsigned char) compute_display_width (uc);
  return bmp[uc];
}
