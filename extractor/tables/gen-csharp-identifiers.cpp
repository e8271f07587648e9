/* Writes the C# scanner's identifier bitmaps as a C++ source file, from
   the character database of the ICU library that the build links.

   C# identifiers are defined by the Unicode 4.0 general categories: a
   start character is a letter (Lu, Ll, Lt, Lm, Lo), a letter number (Nl)
   or "_"; a part character is also a mark (Mn, Mc), a decimal digit (Nd),
   a connector (Pc) or a format character (Cf).  ICU knows each character's
   age, so the characters assigned after 4.0 are left out; the few whose
   category changed since 4.0 are put back as 4.0 had them (list below).

   Layout of each table (32-bit words), a three-level lookup of code point
   uc: word 0 holds the count of level-1 entries (one per plane); then, for
   plane uc >> 16, the word index of its level-2 block or -1; a level-2
   block of 128 words gives, for (uc >> 9) & 127, the word index of a
   level-3 block or -1; a level-3 block of 16 words holds the bits, bit
   (uc & 31) of word (uc >> 5) & 15.  Empty blocks are -1 and equal blocks
   are stored once.

   Usage: gen-csharp-identifiers OUTPUT.cpp  */
#include <unicode/uchar.h>
#include <unicode/uclean.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace {

/* Characters whose general category differs between Unicode 4.0 and the
   database ICU brings, with their category in 4.0.  */
struct category_change
{
  UChar32 first;
  UChar32 last;
  UCharCategory category_4_0;
};

const category_change changes_since_4_0[] = {
  /* ETHIOPIC DIGIT ONE..NINE: decimal digits until 4.1 made them No.  */
  { 0x1369, 0x1371, U_DECIMAL_DIGIT_NUMBER },
  /* KATAKANA MIDDLE DOT and its halfwidth form: connectors until 4.1
     made them Po.  */
  { 0x30FB, 0x30FB, U_CONNECTOR_PUNCTUATION },
  { 0xFF65, 0xFF65, U_CONNECTOR_PUNCTUATION },
  /* TURNED CAPITAL F: a symbol until 5.0 made it Lu.  */
  { 0x2132, 0x2132, U_OTHER_SYMBOL },
  /* MONGOLIAN LETTER ALI GALI BALUDA and THREE BALUDA: letters until 9.0
     made them Mn.  */
  { 0x1885, 0x1886, U_OTHER_LETTER },
  /* MODIFIER LETTER VOICING and GREEK NUMERAL SIGN: modifier symbols
     until they became Lm.  */
  { 0x02EC, 0x02EC, U_MODIFIER_SYMBOL },
  { 0x0374, 0x0374, U_MODIFIER_SYMBOL },
  /* ZERO WIDTH SPACE (Cf from 4.0.1) and MONGOLIAN VOWEL SEPARATOR (Cf
     from 6.3): spaces in 4.0.  */
  { 0x200B, 0x200B, U_SPACE_SEPARATOR },
  { 0x180E, 0x180E, U_SPACE_SEPARATOR },
};

bool
assigned_by_4_0 (UChar32 uc)
{
  UVersionInfo age;
  u_charAge (uc, age);
  if (age[0] == 0 && age[1] == 0 && age[2] == 0 && age[3] == 0)
    return false;               /* unassigned */
  return age[0] < 4 || (age[0] == 4 && age[1] == 0);
}

UCharCategory
category_4_0 (UChar32 uc)
{
  for (const category_change &change : changes_since_4_0)
    if (uc >= change.first && uc <= change.last)
      return change.category_4_0;
  return (UCharCategory) u_charType (uc);
}

bool
is_start_category (UCharCategory cat)
{
  return cat == U_UPPERCASE_LETTER || cat == U_LOWERCASE_LETTER
         || cat == U_TITLECASE_LETTER || cat == U_MODIFIER_LETTER
         || cat == U_OTHER_LETTER || cat == U_LETTER_NUMBER;
}

bool
is_part_category (UCharCategory cat)
{
  return is_start_category (cat) || cat == U_NON_SPACING_MARK
         || cat == U_COMBINING_SPACING_MARK || cat == U_DECIMAL_DIGIT_NUMBER
         || cat == U_CONNECTOR_PUNCTUATION || cat == U_FORMAT_CHAR;
}

/* The three-level table of the characters for which MEMBER is true.  */
std::vector<int32_t>
build_table (bool (*member) (UChar32 uc, UCharCategory cat))
{
  std::vector<std::vector<uint32_t>> level3_blocks;
  std::map<std::vector<uint32_t>, int> level3_index;
  std::vector<std::vector<int>> level2_blocks;
  std::map<std::vector<int>, int> level2_index;
  std::vector<int> level1;

  for (int plane = 0; plane <= 16; plane++)
    {
      std::vector<int> level2 (128, -1);
      bool any2 = false;
      for (int i2 = 0; i2 < 128; i2++)
        {
          std::vector<uint32_t> bits (16, 0);
          bool any3 = false;
          for (int k = 0; k < 512; k++)
            {
              UChar32 uc = (plane << 16) | (i2 << 9) | k;
              if (assigned_by_4_0 (uc) && member (uc, category_4_0 (uc)))
                {
                  bits[k >> 5] |= (uint32_t) 1 << (k & 31);
                  any3 = true;
                }
            }
          if (!any3)
            continue;
          auto found = level3_index.find (bits);
          if (found == level3_index.end ())
            {
              found = level3_index.emplace (bits, (int) level3_blocks.size ()).first;
              level3_blocks.push_back (bits);
            }
          level2[i2] = found->second;
          any2 = true;
        }
      if (!any2)
        {
          level1.push_back (-1);
          continue;
        }
      auto found = level2_index.find (level2);
      if (found == level2_index.end ())
        {
          found = level2_index.emplace (level2, (int) level2_blocks.size ()).first;
          level2_blocks.push_back (level2);
        }
      level1.push_back (found->second);
    }
  /* Only the planes up to the last one in use get a level-1 entry.  */
  while (!level1.empty () && level1.back () == -1)
    level1.pop_back ();

  std::vector<int32_t> table;
  size_t level2_start = 1 + level1.size ();
  size_t level3_start = level2_start + 128 * level2_blocks.size ();
  table.push_back ((int32_t) level1.size ());
  for (int i : level1)
    table.push_back (i < 0 ? -1 : (int32_t) (level2_start + 128 * i));
  for (const std::vector<int> &block : level2_blocks)
    for (int i : block)
      table.push_back (i < 0 ? -1 : (int32_t) (level3_start + 16 * i));
  for (const std::vector<uint32_t> &block : level3_blocks)
    for (uint32_t w : block)
      table.push_back ((int32_t) w);
  return table;
}

bool
start_member (UChar32 uc, UCharCategory cat)
{
  return uc == 0x5F || is_start_category (cat);
}

bool
part_member (UChar32 uc, UCharCategory cat)
{
  return uc == 0x5F || is_part_category (cat);
}

bool
write_table (FILE *out, const char *name, const std::vector<int32_t> &table)
{
  fprintf (out, "const int32_t %s[%zu] = {", name, table.size ());
  for (size_t i = 0; i < table.size (); i++)
    {
      if (i % 6 == 0)
        fprintf (out, "\n ");
      fprintf (out, " %d,", (int) table[i]);
    }
  fprintf (out, "\n};\nconst size_t %s_words = %zu;\n\n", name, table.size ());
  return !ferror (out);
}

} // namespace

int
main (int argc, char **argv)
{
  if (argc != 2)
    {
      fprintf (stderr, "Usage: %s OUTPUT.cpp\n", argv[0]);
      return 1;
    }
  FILE *out = fopen (argv[1], "w");
  if (out == nullptr)
    {
      perror (argv[1]);
      return 1;
    }
  fprintf (out,
           "/* The C# scanner's identifier bitmaps (Unicode 4.0 categories), written\n"
           "   by gen-csharp-identifiers from the ICU character database.  */\n"
           "#include \"extractor/x-csharp.h\"\n\n");
  bool ok = write_table (out, "table_identifier_start", build_table (start_member))
            && write_table (out, "table_identifier_part", build_table (part_member));
  if (fclose (out) != 0)
    ok = false;
  u_cleanup ();
  if (!ok)
    {
      perror (argv[1]);
      remove (argv[1]);
      return 1;
    }
  return 0;
}
