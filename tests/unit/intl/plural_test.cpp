/*
 * Checks the plural formula code from text to result: formulas are parsed into expression trees,
 * evaluated for chosen n and freed again. Two evaluators run side by side, one that reports a
 * division by zero and one that returns plain 0 for it. Further tests cover the refusal of
 * malformed or too deeply nested formulas and the reading of a formula from a catalog header,
 * where an unusable line gives the default n != 1 with two forms. The string hash used by the
 * catalogs is compared with fixed values at the end.
 */
#include "intl/plural-exp.h"
#include "intl/hash-string.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One formula with the results expected for several n, so that it is parsed once and evaluated
// many times.
struct eval_case
{
  const char *formula;
  std::vector<std::pair<unsigned long, unsigned long>> values;  /* n -> result */
};

/* Formulas of real languages and of every operator, with C precedence.  */
const eval_case eval_cases[] = {
  { "n != 1", { { 0, 1 }, { 1, 0 }, { 2, 1 } } },
  { "n>1", { { 0, 0 }, { 1, 0 }, { 2, 1 } } },
  { "0", { { 0, 0 }, { 7, 0 } } },
  { "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
    { { 1, 0 }, { 2, 1 }, { 4, 1 }, { 5, 2 }, { 11, 2 }, { 12, 2 }, { 21, 0 }, { 22, 1 }, { 111, 2 } } },
  { "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
    { { 1, 0 }, { 2, 1 }, { 5, 2 }, { 12, 2 }, { 22, 1 }, { 0, 2 } } },
  { "n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5",
    { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 11, 4 }, { 100, 5 }, { 102, 5 } } },
  { "1 + 2 * 3", { { 0, 7 } } },
  { "(1 + 2) * 3", { { 0, 9 } } },
  { "10 - 4 - 3", { { 0, 3 } } },
  { "100 / 10 / 5", { { 0, 2 } } },
  { "n % 7 % 4", { { 20, 2 } } },
  { "0 - 1", { { 0, ~0UL } } },
  { "n < 3 == 1", { { 2, 1 }, { 3, 0 } } },
  { "!n", { { 0, 1 }, { 5, 0 } } },
  { "!!n + !0", { { 0, 1 }, { 5, 2 } } },
  { "n <= 2 || n >= 8", { { 2, 1 }, { 3, 0 }, { 8, 1 } } },
  { "5 && n", { { 0, 0 }, { 9, 1 } } },
  { "1 ? 2 : 3 ? 4 : 5", { { 0, 2 } } },
  { "0 ? 2 : 0 ? 4 : 5", { { 0, 5 } } },
  { "  n\t!=\n1 ;", { { 1, 0 }, { 4, 1 } } },
  { "18446744073709551615", { { 0, 18446744073709551615UL } } },
};

TEST (PluralExp, EvaluatesWithCPrecedence)
{
  // Grouping shows in the numbers: "10 - 4 - 3" is 3 only from left to right, and "n < 3 == 1"
  // gives 0 for n = 3 because the comparison is done first, leaving 0 == 1. "0 - 1" wraps to the
  // largest unsigned long.
  for (const eval_case &c : eval_cases)
    {
      expression *e = parse_plural_expression (c.formula);
      // Fatal, because the loop below would go on to evaluate a null tree.
      ASSERT_NE (e, nullptr) << c.formula;
      for (auto [n, want] : c.values)
        {
          // No case expects 12345, so a result that was never stored cannot pass.
          unsigned long got = 12345;
          EXPECT_TRUE (plural_eval_checked (e, n, &got)) << c.formula << " n=" << n;
          EXPECT_EQ (got, want) << c.formula << " n=" << n;
          EXPECT_EQ (plural_eval (e, n), want) << c.formula << " n=" << n;
        }
      free_plural_expression (e);
    }
}

TEST (PluralExp, TreeShape)
{
  // Multiplication binds tighter, so the last branch is a plus node whose second argument is the
  // node for n * 2.
  expression *e = parse_plural_expression ("n == 1 ? 0 : 1 + n * 2");
  ASSERT_NE (e, nullptr);
  EXPECT_EQ (e->operation, plural_qmop);
  EXPECT_EQ (e->nargs, 3);
  EXPECT_EQ (e->val.args[0]->operation, plural_equal);
  EXPECT_EQ (e->val.args[0]->val.args[0]->operation, plural_var);
  EXPECT_EQ (e->val.args[0]->val.args[1]->val.num, 1u);
  EXPECT_EQ (e->val.args[2]->operation, plural_plus);
  EXPECT_EQ (e->val.args[2]->val.args[1]->operation, plural_mult);
  EXPECT_EQ (e->val.args[2]->val.args[1]->nargs, 2);
  free_plural_expression (e);

  // The built-in default needs no parsing and is not freed. It gives 0 for n = 1 and 1 for other
  // n.
  EXPECT_EQ (germanic_plural.operation, plural_not_equal);
  EXPECT_EQ (germanic_plural.val.args[0]->operation, plural_var);
  EXPECT_EQ (germanic_plural.val.args[1]->val.num, 1u);
  EXPECT_EQ (plural_eval (&germanic_plural, 1), 0u);
  EXPECT_EQ (plural_eval (&germanic_plural, 3), 1u);
  // Both tables are indexed by the operator's enum value, so they must follow any change in its
  // order.
  EXPECT_STREQ (plural_operator_text[plural_lor], "||");
  EXPECT_EQ (plural_operator_nargs[plural_qmop], 3);
}

TEST (PluralExp, RefusesMalformed)
{
  // A single ";" may end a formula, but only white space may follow it. 18446744073709551616 is
  // one more than the largest number accepted above and must be refused, not wrapped. There is no
  // unary minus.
  const char *bad[] = {
    "", " ", "n +", "+ n", "(n", "n)", "n ? 1", "n ? 1 :", "n = 1", "n & 1", "n | 1",
    "m", "n n", "1 2", "n !", "n == == 1", "()", "-1", "n;;", "n ; 1",
    "18446744073709551616", "n ? : 1", "!=n",
  };
  for (const char *t : bad)
    EXPECT_EQ (parse_plural_expression (t), nullptr) << t;
  EXPECT_EQ (parse_plural_expression (nullptr), nullptr);
}

TEST (PluralExp, DepthIsBounded)
{
  // Nests by parentheses, which add depth to the text but no operator.
  auto nested = [] (int k) {
    return std::string (k, '(') + "n" + std::string (k, ')');
  };
  // Nests without parentheses: with grouping from the left, each "+n" takes the whole sum so far
  // as its left operand, so k additions make a tree k levels deep.
  auto chain = [] (int k) {
    std::string s = "n";
    for (int i = 0; i < k; i++)
      s += "+n";
    return s;
  };
  auto nots = [] (int k) { return std::string (k, '!') + "n"; };

  for (auto [text, ok] : std::vector<std::pair<std::string, bool>> {
         { nested (50), true }, { nested (100000), false },
         { chain (50), true }, { chain (100000), false },
         { nots (50), true }, { nots (100000), false } })
    {
      expression *e = parse_plural_expression (text.c_str ());
      EXPECT_EQ (e != nullptr, ok) << text.size ();
      // Also reached with null for the refused texts, which the function has to accept.
      free_plural_expression (e);
    }
}

TEST (PluralExp, DivisionByZeroIsReported)
{
  // The operators &&, || and ?: evaluate only the side they need, so "n ? 5 / n : 7" gives 7 for n
  // = 0, while "n ? 7 : 5 / n" does reach the division.
  struct { const char *formula; unsigned long n; bool ok; unsigned long value; } cases[] = {
    { "1 / n", 0, false, 0 },
    { "1 % n", 0, false, 0 },
    { "1 / n", 1, true, 1 },
    { "n && 1 / n", 0, true, 0 },     /* not evaluated */
    { "!n || 1 % n", 0, true, 1 },
    { "n ? 5 / n : 7", 0, true, 7 },
    { "n ? 7 : 5 / n", 0, false, 0 },
  };
  for (auto &c : cases)
    {
      expression *e = parse_plural_expression (c.formula);
      ASSERT_NE (e, nullptr);
      // A failed evaluation must leave the result alone, so 99 has to survive it.
      unsigned long r = 99;
      EXPECT_EQ (plural_eval_checked (e, c.n, &r), c.ok) << c.formula;
      if (c.ok)
        EXPECT_EQ (r, c.value);
      else
        EXPECT_EQ (r, 99u);
      // The unchecked evaluator has no way to report the failure; the rows that fail list the 0 it
      // returns instead.
      EXPECT_EQ (plural_eval (e, c.n), c.value) << c.formula;
      free_plural_expression (e);
    }
}

TEST (PluralExp, ExtractFromHeader)
{
  // The last four columns are the form numbers for n = 0, 1, 2 and 5. Rows that end in 2, 1, 0, 1,
  // 1 expect the default: a bad formula discards its nplurals too, so "nplurals=3; plural=n %"
  // gives 2 forms, not 3. Both settings must stand on the same line, in either order.
  struct { const char *header; unsigned long nplurals; unsigned long at0, at1, at2, at5; } cases[] = {
    { "Content-Type: text/plain; charset=UTF-8\n"
      "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n",
      3, 2, 0, 1, 2 },
    { "Plural-Forms: nplurals=1; plural=0;\n", 1, 0, 0, 0, 0 },
    { "Plural-Forms: nplurals=2; plural=n>1;", 2, 0, 0, 1, 1 },
    { "Plural-Forms: plural=n>1; nplurals=2;\n", 2, 0, 0, 1, 1 },
    { "Plural-Forms:  nplurals = 2 ; plural=n>1 ;\n", 2, 0, 0, 1, 1 },
    /* Defaults: n != 1 with two forms.  */
    { "Content-Type: text/plain\n", 2, 1, 0, 1, 1 },
    { "", 2, 1, 0, 1, 1 },
    { "Plural-Forms: nplurals=3; plural=n %;\n", 2, 1, 0, 1, 1 },
    { "Plural-Forms: nplurals=0; plural=0;\n", 2, 1, 0, 1, 1 },
    { "Plural-Forms: nplurals=x; plural=0;\n", 2, 1, 0, 1, 1 },
    { "Plural-Forms: plural=0;\n", 2, 1, 0, 1, 1 },
    { "Plural-Forms: nplurals=3;\nX: plural=0;\n", 2, 1, 0, 1, 1 },
    { "Plural-Forms: nplurals=99999999999999999999999; plural=0;\n", 2, 1, 0, 1, 1 },
    { "X-Plural-Forms: nplurals=1; plural=0;\n", 2, 1, 0, 1, 1 },
    { "Plural-Forms: nplurals=2; xplural=0;\n", 2, 1, 0, 1, 1 },
    { "Plural-Forms: nplurals=2; plural=0; junk\n", 2, 1, 0, 1, 1 },
  };
  for (auto &c : cases)
    {
      const expression *e = nullptr;
      unsigned long np = 0;
      extract_plural_expression (c.header, &e, &np);
      ASSERT_NE (e, nullptr) << c.header;
      EXPECT_EQ (np, c.nplurals) << c.header;
      EXPECT_EQ (plural_eval (e, 0), c.at0) << c.header;
      EXPECT_EQ (plural_eval (e, 1), c.at1) << c.header;
      EXPECT_EQ (plural_eval (e, 2), c.at2) << c.header;
      EXPECT_EQ (plural_eval (e, 5), c.at5) << c.header;
      // Rows that fall back are freed as well, so the call must cope with being given the default
      // expression.
      free_plural_expression (e);
    }
  const expression *e = nullptr;
  unsigned long np = 0;
  extract_plural_expression (nullptr, &e, &np);
  // A null header yields the shared default object itself, not a copy.
  EXPECT_EQ (e, &germanic_plural);
  EXPECT_EQ (np, 2u);
}

TEST (HashString, KnownValues)
{
  EXPECT_EQ (hash_string (""), 0u);
  // Each byte is added to the hash shifted left by four bits: 97, then 97 * 16 + 98 = 1650, then
  // 1650 * 16 + 99 = 26499.
  EXPECT_EQ (hash_string ("abc"), 26499u);
  EXPECT_EQ (hash_string ("a"), 97u);
  /* Long keys fold the top four bits back in; bytes count as unsigned.  */
  EXPECT_EQ (hash_string ("abcdefgh"), 144358056u);
  EXPECT_EQ (hash_string ("Hello, world!"), 153469889u);
  // The literal is split because "a" is a hex digit and would otherwise be read as part of the
  // \x80 escape.
  EXPECT_EQ (hash_string ("\xff\x80" "abcdefg"), 126397607u);
}

}
