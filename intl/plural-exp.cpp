/* Plural expressions: a recursive-descent parser with C precedence and
   associativity, the evaluator, and the reading of a header's Plural-Forms
   field.  Needs only the C library, since the runtime uses it too.  The
   parser bounds both its own recursion and the depth of the tree it
   builds, so hostile headers cannot exhaust the stack.  */
#include "intl/plural-exp.h"

#include <cstdlib>
#include <cstring>
#include <new>

// Indexed by the operator's value, as is the table below, so the entries must keep the order of
// the enumeration. The array size is given, so a forgotten entry would still compile and leave a
// null at the end.
const char *const plural_operator_text[plural_operator_count] = {
  "n", "", "!", "*", "/", "%", "+", "-", "<", ">", "<=", ">=", "==", "!=", "&&", "||", "?:"
};
// make copies this count into each node. The count 0 of a leaf matters most: it keeps
// free_plural_expression from following val.args where val holds a number.
const int plural_operator_nargs[plural_operator_count] = {
  0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3
};

namespace {

// These nodes are static storage, not malloc'ed, so they must never reach free. That holds because
// free_plural_expression stops at germanic_plural itself, before its operands.
expression germanic_var = { 0, plural_var, { 0 } };
expression germanic_one = { 0, plural_num, { 1 } };

}

// The tree of n != 1: it gives 0 for n = 1 and 1 for any other n, 0 included. It is the fallback
// wherever a header gives no usable formula.
const expression germanic_plural = {
  2, plural_not_equal, { .args = { &germanic_var, &germanic_one, nullptr } }
};

namespace {

/* A subtree and its depth (a leaf has depth 1).  */
struct subtree
{
  // Owned by whoever holds the subtree; null once the parse has failed.
  expression *e;
  int depth;
};

// Each parsing method returns a subtree that its caller then owns. After a failure the returned
// subtree is empty, so a caller frees only the operands it already holds and passes the failure
// up.
struct parser
{
  const char *p;
  // Counts the conditional and '!' calls now open. These are the ways the grammar can recurse
  // without limit, since binary goes down a fixed number of levels between them.
  int nesting;
  // Never reset during a parse, so a failure path may leave nesting uncorrected.
  bool failed;

  void skip_blanks ()
  {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
      p++;
  }

  subtree fail ()
  {
    failed = true;
    return { nullptr, 0 };
  }

  /* A new node over the given operands; takes ownership of them.  */
  subtree make (expression_operator op, subtree a = { nullptr, 0 }, subtree b = { nullptr, 0 },
                subtree c = { nullptr, 0 })
  {
    // The depth is limited here as well as the nesting, because a chain such as n+n+n+n is parsed
    // by a loop but adds a level to the tree per operator. Evaluating and freeing recurse over
    // that tree.
    int depth = 1 + (a.depth > b.depth ? (a.depth > c.depth ? a.depth : c.depth)
                                       : (b.depth > c.depth ? b.depth : c.depth));
    expression *e = static_cast<expression *> (malloc (sizeof (expression)));
    // Either cause ends the same way: the operands already belong to this call, so they are
    // released here and the caller must not touch them again.
    if (e == nullptr || depth > plural_max_depth)
      {
        free (e);
        free_plural_expression (a.e);
        free_plural_expression (b.e);
        free_plural_expression (c.e);
        return fail ();
      }
    e->operation = op;
    e->nargs = plural_operator_nargs[op];
    // Unused operands are stored as null. For a number, primary overwrites this union with the
    // value afterwards.
    e->val.args[0] = a.e;
    e->val.args[1] = b.e;
    e->val.args[2] = c.e;
    return { e, depth };
  }

  subtree primary ()
  {
    skip_blanks ();
    if (*p == 'n')
      {
        p++;
        return make (plural_var);
      }
    if (*p >= '0' && *p <= '9')
      {
        unsigned long v = 0;
        while (*p >= '0' && *p <= '9')
          {
            unsigned long d = *p - '0';
            // Tests v * 10 + d against the largest unsigned long without computing it. With 64
            // bits the limit is 18446744073709551615: at v = 1844674407370955161 the digit 5 is
            // accepted and 6 fails.
            if (v > (~0UL - d) / 10)
              return fail ();
            v = v * 10 + d;
            p++;
          }
        subtree s = make (plural_num);
        if (s.e != nullptr)
          s.e->val.num = v;
        return s;
      }
    if (*p == '(')
      {
        p++;
        // Parentheses restart at the lowest precedence. The call to conditional also counts the
        // nesting, so a long run of '(' is stopped there.
        subtree s = conditional ();
        if (failed)
          return s;
        skip_blanks ();
        if (*p != ')')
          {
            free_plural_expression (s.e);
            return fail ();
          }
        p++;
        return s;
      }
    return fail ();
  }

  subtree unary ()
  {
    skip_blanks ();
    // A '!' before '=' is not a negation. Left to primary, it fails there, since an operand cannot
    // start with "!=".
    if (*p == '!' && p[1] != '=')
      {
        p++;
        if (++nesting > plural_max_depth)
          return fail ();
        subtree a = unary ();
        nesting--;
        if (failed)
          return a;
        // The operand comes from unary, not binary, so '!' binds tighter than the binary
        // operators: !n == 0 means (!n) == 0.
        return make (plural_not, a);
      }
    return primary ();
  }

  /* The binary operator at the current position of precedence LEVEL
     (0: * / %, 1: + -, 2: < > <= >=, 3: == !=, 4: &&, 5: ||), advancing
     past it; false when there is none.  */
  bool binary_operator (int level, expression_operator *op)
  {
    skip_blanks ();
    // The second character is read only when the first is not the final NUL, so the look never
    // passes the end of the text.
    char c = p[0], d = c != '\0' ? p[1] : '\0';
    int len = 1;
    switch (level)
      {
      case 0:
        if (c == '*') *op = plural_mult;
        else if (c == '/') *op = plural_divide;
        else if (c == '%') *op = plural_module;
        else return false;
        break;
      case 1:
        if (c == '+') *op = plural_plus;
        else if (c == '-') *op = plural_minus;
        else return false;
        break;
      case 2:
        if (c == '<' || c == '>')
          {
            // The longer operator is tried first; otherwise "<=" would be taken as '<' and the '='
            // would fail as an operand.
            if (d == '=')
              {
                *op = c == '<' ? plural_less_or_equal : plural_greater_or_equal;
                len = 2;
              }
            else
              *op = c == '<' ? plural_less_than : plural_greater_than;
          }
        else
          return false;
        break;
      case 3:
        if ((c == '=' || c == '!') && d == '=')
          {
            *op = c == '=' ? plural_equal : plural_not_equal;
            len = 2;
          }
        else
          return false;
        break;
      case 4:
        if (c == '&' && d == '&') { *op = plural_land; len = 2; }
        else return false;
        break;
      default:
        if (c == '|' && d == '|') { *op = plural_lor; len = 2; }
        else return false;
        break;
      }
    // Reached only on a match. Without one, just blanks have been skipped, so the next level up
    // can test the same operator.
    p += len;
    return true;
  }

  /* Left-associative chains of the binary operators of LEVEL and below.  */
  subtree binary (int level)
  {
    // Each level takes its operands from the next tighter one, which yields the precedence:
    // n%10==1 && n!=11 groups as ((n%10)==1) && (n!=11).
    subtree left = level == 0 ? unary () : binary (level - 1);
    expression_operator op;
    while (!failed && binary_operator (level, &op))
      {
        subtree right = level == 0 ? unary () : binary (level - 1);
        if (failed)
          {
            free_plural_expression (left.e);
            return right;
          }
        // The tree so far becomes the left operand, so n-2-1 is built as (n-2)-1. If make fails,
        // it has freed both sides and the loop ends.
        left = make (op, left, right);
      }
    return left;
  }

  /* The conditional, right-associative: a ? b : c ? d : e.  */
  subtree conditional ()
  {
    if (++nesting > plural_max_depth)
      return fail ();
    subtree cond = binary (5);
    if (!failed)
      {
        skip_blanks ();
        if (*p == '?')
          {
            p++;
            // Both branches recurse into conditional: the first may hold a whole conditional up to
            // its ':', and the second makes the chain right-associative.
            subtree a = conditional ();
            if (failed)
              {
                free_plural_expression (cond.e);
                nesting--;
                return a;
              }
            skip_blanks ();
            if (*p != ':')
              {
                free_plural_expression (cond.e);
                free_plural_expression (a.e);
                nesting--;
                return fail ();
              }
            p++;
            subtree b = conditional ();
            if (failed)
              {
                free_plural_expression (cond.e);
                free_plural_expression (a.e);
                nesting--;
                return b;
              }
            cond = make (plural_qmop, cond, a, b);
          }
      }
    nesting--;
    return cond;
  }
};

/* Parses a formula at TEXT; on success *ENDP is just past it.  */
expression *
parse_prefix (const char *text, const char **endp)
{
  // Text after the formula is no failure here. Parsing stops at the first character that cannot
  // continue it, such as the ';' in "n != 1; ", and the callers judge the rest.
  parser ps = { text, 0, false };
  subtree s = ps.conditional ();
  if (ps.failed)
    {
      free_plural_expression (s.e);
      return nullptr;
    }
  *endp = ps.p;
  return s.e;
}

// Unlike the parser's method of this name, this one stops at a newline.
const char *
skip_blanks (const char *p)
{
  while (*p == ' ' || *p == '\t' || *p == '\r')
    p++;
  return p;
}

/* Just past the '=' of "NAME =" in LINE, where NAME starts the line or
   follows a blank or a ';'; none when absent.  */
const char *
find_assignment (const char *line, const char *name)
{
  size_t len = strlen (name);
  for (const char *p = strstr (line, name); p != nullptr; p = strstr (p + 1, name))
    {
      // Keeps a search for "plural" from matching inside "nplurals": in "nplurals=2; plural=n" the
      // first hit follows an 'n' and is passed over, the second follows a blank.
      if (p != line && p[-1] != ' ' && p[-1] != '\t' && p[-1] != ';')
        continue;
      const char *q = skip_blanks (p + len);
      if (*q == '=')
        return q + 1;
    }
  return nullptr;
}

}

expression *
parse_plural_expression (const char *text)
{
  if (text == nullptr)
    return nullptr;
  const char *end;
  expression *e = parse_prefix (text, &end);
  if (e == nullptr)
    return nullptr;
  end = skip_blanks (end);
  // One ';' may end the formula, then newlines; a second ';' is rejected.
  if (*end == ';')
    end = skip_blanks (end + 1);
  while (*end == '\n')
    end = skip_blanks (end + 1);
  if (*end != '\0')
    {
      free_plural_expression (e);
      return nullptr;
    }
  return e;
}

void
free_plural_expression (const expression *e)
{
  // Callers may hold the built-in rule or a parsed tree and release both alike.
  if (e == nullptr || e == &germanic_plural)
    return;
  for (int i = 0; i < e->nargs && i < 3; i++)
    free_plural_expression (e->val.args[i]);
  free (const_cast<expression *> (e));
}

void
extract_plural_expression (const char *header_msgstr, const expression **pluralp,
                           unsigned long *npluralsp)
{
  *pluralp = &germanic_plural;
  *npluralsp = 2;
  // The defaults are already stored, so each early return or invalid field leaves a matching pair
  // of formula and count.
  if (header_msgstr == nullptr)
    return;

  /* The field: a line starting with "Plural-Forms:".  */
  const char *field = nullptr;
  for (const char *line = header_msgstr; *line != '\0';)
    {
      if (strncmp (line, "Plural-Forms:", 13) == 0)
        {
          field = line + 13;
          break;
        }
      const char *nl = strchr (line, '\n');
      if (nl == nullptr)
        break;
      line = nl + 1;
    }
  if (field == nullptr)
    return;
  const char *field_end = strchr (field, '\n');
  size_t field_len = field_end != nullptr ? size_t (field_end - field) : strlen (field);

  /* A copy of the line, so that neither search runs past it.  */
  char *line = static_cast<char *> (malloc (field_len + 1));
  if (line == nullptr)
    return;
  memcpy (line, field, field_len);
  line[field_len] = '\0';

  const char *np = find_assignment (line, "nplurals");
  const char *pp = find_assignment (line, "plural");
  unsigned long nplurals = 0;
  bool valid = np != nullptr && pp != nullptr;
  if (valid)
    {
      const char *q = skip_blanks (np);
      if (*q < '0' || *q > '9')
        valid = false;
      while (valid && *q >= '0' && *q <= '9')
        {
          unsigned long d = *q - '0';
          if (nplurals > (~0UL - d) / 10)
            valid = false;
          else
            nplurals = nplurals * 10 + d;
          q++;
        }
      q = skip_blanks (q);
      // A count of 0 is refused, and so is one with trailing text, such as "2x". On overflow valid
      // is already false.
      if (nplurals == 0 || (*q != ';' && *q != '\0'))
        valid = false;
    }
  if (valid)
    {
      const char *end;
      // The two outputs change together, and only after the formula and what follows it are
      // accepted. The caller then owns the tree.
      expression *e = parse_prefix (pp, &end);
      if (e != nullptr)
        {
          end = skip_blanks (end);
          if (*end == ';')
            end = skip_blanks (end + 1);
          /* Only the count may follow; anything else is garbage.  */
          if (*end == '\0' || strncmp (end, "nplurals", 8) == 0)
            {
              *pluralp = e;
              *npluralsp = nplurals;
            }
          else
            free_plural_expression (e);
        }
    }
  free (line);
}

namespace {

// False means a division by zero or an unusable node, and *R is then not to be used. The recursion
// is bounded by the depth limit in make.
bool
eval (const expression *e, unsigned long n, unsigned long *r)
{
  unsigned long a, b;
  switch (e->operation)
    {
    case plural_var:
      *r = n;
      return true;
    case plural_num:
      *r = e->val.num;
      return true;
    case plural_not:
      if (!eval (e->val.args[0], n, &a))
        return false;
      *r = !a;
      return true;
    case plural_land:
      if (!eval (e->val.args[0], n, &a))
        return false;
      // The right operand is skipped as in C, which matters for failures too: n != 0 && 10 / n > 1
      // gives 0 for n = 0 instead of dividing by zero.
      if (a == 0)
        {
          *r = 0;
          return true;
        }
      if (!eval (e->val.args[1], n, &b))
        return false;
      *r = b != 0;
      return true;
    case plural_lor:
      if (!eval (e->val.args[0], n, &a))
        return false;
      if (a != 0)
        {
          *r = 1;
          return true;
        }
      if (!eval (e->val.args[1], n, &b))
        return false;
      *r = b != 0;
      return true;
    case plural_qmop:
      if (!eval (e->val.args[0], n, &a))
        return false;
      // Only the chosen branch is evaluated, so a division by zero in the other does no harm.
      return eval (e->val.args[a != 0 ? 1 : 2], n, r);
    default:
      break;
    }
  if (e->nargs != 2 || !eval (e->val.args[0], n, &a) || !eval (e->val.args[1], n, &b))
    return false;
  switch (e->operation)
    {
    case plural_mult: *r = a * b; return true;
    case plural_divide:
      if (b == 0)
        return false;
      *r = a / b;
      return true;
    case plural_module:
      if (b == 0)
        return false;
      *r = a % b;
      return true;
    case plural_plus: *r = a + b; return true;
    // Unsigned arithmetic wraps: n - 1 for n = 0 is the largest unsigned long, not a negative
    // number.
    case plural_minus: *r = a - b; return true;
    case plural_less_than: *r = a < b; return true;
    case plural_greater_than: *r = a > b; return true;
    case plural_less_or_equal: *r = a <= b; return true;
    case plural_greater_or_equal: *r = a >= b; return true;
    case plural_equal: *r = a == b; return true;
    case plural_not_equal: *r = a != b; return true;
    default: return false;
    }
}

}

bool
plural_eval_checked (const expression *e, unsigned long n, unsigned long *result)
{
  unsigned long r;
  if (e == nullptr || !eval (e, n, &r))
    return false;
  *result = r;
  return true;
}

// A failed evaluation gives 0, the same as a genuine 0; plural_eval_checked tells them apart. The
// result is not compared with nplurals here.
unsigned long
plural_eval (const expression *e, unsigned long n)
{
  unsigned long r;
  return plural_eval_checked (e, n, &r) ? r : 0;
}
