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
   characters, combining marks taking the class of their base (LB9), in
   one pass that keeps only the few characters the rules look at.  */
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

/* What the rules look at to decide on a break before the base B: the
   bases around it (none where the text begins or ends), the last base
   before it that is not a space (SOLID, for the SP* rules; the first base
   when there is none) with the one before that, whether a joiner came
   right before B (also one absorbed into its base), and how many
   regional indicators end just before it.  */
struct break_context
{
  const line_break_char *a2;    /* two before B, or none */
  line_break_char a;            /* before B */
  line_break_char b;
  const line_break_char *next;  /* after B, or none */
  line_break_char solid;
  bool solid_first;
  lb_class before_solid;
  bool after_zwj;
  size_t ri_run;
};

/* Whether the rules allow a break between the bases A and B of C.  */
bool
may_break (const break_context &c)
{
  lb_class A = (lb_class) c.a.cls, B = (lb_class) c.b.cls;

  /* LB4, LB5: after hard line breaks.  */
  if (A == CR && B == LF)
    return false;
  if (is_hard_break (A))
    return true;
  /* LB6, LB7.  */
  if (is_hard_break (B) || B == SP || B == ZW)
    return false;
  lb_class before_spaces = (lb_class) c.solid.cls;
  /* LB8: ZW SP* ÷.  */
  if (before_spaces == ZW)
    return true;
  /* LB8a: ZWJ ×, also when it was absorbed into its base.  */
  if (c.after_zwj)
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
  if (before_spaces == QU && is_initial_quote (c.solid.cp))
    {
      lb_class p = c.solid_first ? BK : c.before_solid;
      if (c.solid_first || is_hard_break (p) || p == OP || p == QU || p == GL || p == SP || p == ZW)
        return false;
    }
  /* LB15b: a final quotation mark before the end of a word.  */
  if (B == QU && is_final_quote (c.b.cp))
    {
      lb_class n = c.next != nullptr ? (lb_class) c.next->cls : BK;
      if (c.next == nullptr || n == SP || n == GL || n == WJ || n == CL || n == QU || n == CP
          || n == EX || n == IS || n == SY || is_hard_break (n) || n == ZW)
        return false;
    }
  /* LB15c, LB15d.  */
  if (A == SP && B == IS && c.next != nullptr && c.next->cls == NU)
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
      if (!is_initial_quote (c.b.cp))
        return false;
      if (!is_east_asian (c.a.cp))
        return false;
      if (c.next == nullptr || !is_east_asian (c.next->cp))
        return false;
    }
  if (A == QU)
    {
      if (!is_final_quote (c.a.cp))
        return false;
      if (!is_east_asian (c.b.cp))
        return false;
      if (c.a2 == nullptr || !is_east_asian (c.a2->cp))
        return false;
    }
  /* LB20.  */
  if (A == CB || B == CB)
    return true;
  /* LB20a: no break after a hyphen that starts a word.  */
  if (A == HY && is_al (B))
    {
      lb_class p = c.a2 == nullptr ? BK : (lb_class) c.a2->cls;
      if (c.a2 == nullptr || is_hard_break (p) || p == SP || p == ZW || p == CB || p == GL)
        return false;
    }
  /* LB21, LB21a, LB21b, LB22.  */
  if (B == BA || B == HY || B == NS || A == BB)
    return false;
  if (c.a2 != nullptr && c.a2->cls == HL && (A == HY || A == BA) && B != HL)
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
  if (A == IS && is_al (B) && is_letter (c.b.cp))
    return false;
  /* LB30.  */
  if ((is_al (A) || A == NU) && B == OP && !is_east_asian (c.b.cp))
    return false;
  if (A == CP && !is_east_asian (c.a.cp) && (is_al (B) || B == NU))
    return false;
  /* LB30a: regional indicators pair up.  */
  if (A == RI && B == RI)
    {
      if (c.ri_run % 2 == 1)
        return false;
    }
  /* LB30b.  */
  if (A == EB && B == EM)
    return false;
  if (B == EM && u_hasBinaryProperty ((UChar32) c.a.cp, UCHAR_EXTENDED_PICTOGRAPHIC)
      && u_charType ((UChar32) c.a.cp) == U_UNASSIGNED)
    return false;
  /* LB31.  */
  return true;
}

/* The class of UC, from a table for ASCII.  */
lb_class
class_of (uint32_t uc)
{
  static unsigned char ascii[128];
  static bool ready;
  if (uc >= 128)
    return resolve_class (uc);
  if (!ready)
    {
      for (uint32_t i = 0; i < 128; i++)
        ascii[i] = resolve_class (i);
      ready = true;
    }
  return (lb_class) ascii[uc];
}

/* Decides on the pending base, NEXT following it (none at the end).  */
void
decide_pending (line_breaker *lb, const line_break_char *next)
{
  break_context c;
  c.a2 = lb->count >= 3 ? &lb->before2 : nullptr;
  c.a = lb->before;
  c.b = lb->pending;
  c.next = next;
  c.solid = lb->solid;
  c.solid_first = lb->solid_first;
  c.before_solid = (lb_class) lb->before_solid;
  c.after_zwj = lb->pending_after_zwj;
  c.ri_run = lb->ri_run;
  lb->decide (lb->context, lb->pending.tag, may_break (c));
}

/* Makes the pending base (number COUNT - 1) the one before the next.  */
void
shift_pending (line_breaker *lb)
{
  const line_break_char &p = lb->pending;
  bool first = lb->count == 1;
  if (p.cls != SP || first)
    {
      lb->solid = p;
      lb->solid_first = first;
      lb->before_solid = first ? (unsigned char) BK : lb->before.cls;
    }
  lb->ri_run = p.cls == RI ? lb->ri_run + 1 : 0;
  lb->before2 = lb->before;
  lb->before = p;
}

/* The state before the first character of a text.  */
void
reset (line_breaker *lb)
{
  lb->count = 0;
  lb->pending_after_zwj = false;
  lb->solid_first = true;
  lb->before_solid = BK;
  lb->ri_run = 0;
  lb->last_unit = BK;
}

} // namespace

void
line_breaker_start (line_breaker *lb, void (*decide) (void *, size_t, bool), void *context)
{
  lb->decide = decide;
  lb->context = context;
  reset (lb);
}

void
line_breaker_push (line_breaker *lb, uint32_t cp, size_t tag)
{
  lb_class c = class_of (cp);
  bool after_zwj = lb->last_unit == ZWJ;
  lb->last_unit = c;
  /* LB9: a combining mark or joiner after a base takes the base's class
     and never starts a line; LB10: elsewhere it is a letter.  */
  if (c == CM || c == ZWJ)
    {
      if (lb->count > 0)
        {
          lb_class base = (lb_class) lb->pending.cls;
          if (!(is_hard_break (base) || base == SP || base == ZW))
            return;
        }
      c = AL;
    }
  line_break_char x = { (unsigned char) c, cp, tag };
  if (lb->count >= 2)
    decide_pending (lb, &x);
  if (lb->count >= 1)
    shift_pending (lb);
  lb->pending = x;
  lb->pending_after_zwj = after_zwj;
  lb->count++;
}

void
line_breaker_finish (line_breaker *lb)
{
  if (lb->count >= 2)
    decide_pending (lb, nullptr);
  reset (lb);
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
