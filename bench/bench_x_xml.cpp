/* Speed of the XML and desktop entry scanners as xvoxlate runs them: a
   seeded tree of generated files (20 MB of each kind by default) with the
   density of real GTK applications: GtkBuilder .ui files of about 50 KB
   (nested objects, packing children, menus, about one translatable
   property in four, some with contexts, comments and XML comments), the
   same interfaces in Glade 2 form, settings schemas and desktop entries
   with their translations.  Prints MB/s per scanner on one core; the goal
   for the .ui files is 30 MB/s or more.
   Usage: bench_x_xml [MEGABYTES [DIR]]
   With DIR, the tree is written there and kept, with a list of the .ui
   files in DIR/files, so that the program itself can be timed on it:
     time xvoxlate -o /dev/null -f DIR/files  */
#include "extractor/x-desktop.h"
#include "extractor/x-glade.h"
#include "extractor/x-gsettings.h"
#include "extractor/xvoxlate.h"

#include "bench-common.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const char *const widget_classes[] = {
  "GtkBox", "GtkLabel", "GtkButton", "GtkEntry", "GtkGrid", "GtkCheckButton",
  "GtkSpinButton", "GtkComboBoxText", "GtkScrolledWindow", "GtkImage",
};

// Two spaces per level: depth 3 gives six.
std::string
indent (int depth)
{
  return std::string (2 * depth, ' ');
}

/* One widget with its properties and, below the nesting limit of a real
   interface, its children.  GLADE2 selects the Glade 2 vocabulary.  */
void
append_widget (std::string &out, int depth, std::mt19937 &rng,
               const std::vector<std::string> &messages, bool glade2, size_t &id)
{
  // The division yields the number of entries, so the table can grow without a change here.
  const char *cls = widget_classes[rng () % (sizeof widget_classes / sizeof *widget_classes)];
  std::string in = indent (depth);
  const char *element = glade2 ? "widget" : "object";
  // The running number keeps ids apart when the random word repeats. The counter is passed by
  // reference through the recursion, so children continue the count of their parent.
  out += in + "<" + element + " class=\"" + cls + "\" id=\"" + random_word (rng)
         + std::to_string (id++) + "\">\n";
  // Gives 3 to 7 properties.
  size_t nprops = 3 + rng () % 5;
  for (size_t k = 0; k < nprops; k++)
    {
      std::string name = random_word (rng);
      // Cases 0 to 2 yield a translatable property, three draws in eight. Cases 3 and up are plain
      // values that the scanner must read and pass over.
      switch (rng () % 8)
        {
        case 0:
          // The comment must stand directly before the property it describes, so this case falls
          // through to the label instead of ending.
          out += in + "  <!-- TRANSLATORS: " + random_sentence (rng, 6) + " -->\n";
          [[fallthrough]];
        case 1:
          out += in + "  <property name=\"label\" translatable=\"yes\">"
                 + pick_message (rng, messages) + "</property>\n";
          break;
        case 2:
          // The two formats carry a context differently. In Glade 2, context="yes" only announces
          // that the text starts with it, as in "word|message"; in GtkBuilder the attribute holds
          // the context itself and the text is the bare message.
          if (glade2)
            out += in + "  <property name=\"tooltip\" translatable=\"yes\" context=\"yes\">"
                   + random_word (rng) + "|" + pick_message (rng, messages)
                   + "</property>\n";
          else
            out += in + "  <property name=\"tooltip-text\" translatable=\"yes\" context=\""
                   + random_word (rng) + "\" comments=\"" + random_sentence (rng, 4) + "\">"
                   + pick_message (rng, messages) + "</property>\n";
          break;
        case 3:
          out += in + "  <property name=\"visible\">True</property>\n";
          break;
        case 4:
          out += in + "  <property name=\"margin-" + name + "\">" + std::to_string (rng () % 24)
                 + "</property>\n";
          break;
        default:
          out += in + "  <property name=\"" + name + "\">" + random_word (rng) + "</property>\n";
          break;
        }
    }
  // Top widgets start at depth 1 and each nesting adds 2, so widgets at depths 1 to 11 may have
  // children and those at 13 may not: seven levels at most. The limit is needed, since 0 to 3
  // children average 1.5 and the tree would tend to grow without end. With it, a top widget brings
  // about 32 widgets on average.
  if (depth < 12)
    {
      size_t nchildren = rng () % 4;
      for (size_t k = 0; k < nchildren; k++)
        {
          out += in + "  <child>\n";
          append_widget (out, depth + 2, rng, messages, glade2, id);
          // Both forms say how the parent places the child, after the child's own element: fixed
          // packing properties in Glade 2, a column equal to the child's position in GtkBuilder.
          if (glade2)
            out += in + "    <packing>\n" + in + "      <property name=\"expand\">False</property>\n"
                   + in + "      <property name=\"fill\">True</property>\n" + in
                   + "    </packing>\n";
          else
            out += in + "    <layout>\n" + in + "      <property name=\"column\">"
                   + std::to_string (k) + "</property>\n" + in + "    </layout>\n";
          out += in + "  </child>\n";
        }
    }
  out += in + "</" + element + ">\n";
}

// Adds whole top-level widgets until the text reaches 50,000 bytes, so the document is always well
// formed but may exceed that size by a full widget tree and a menu.
std::string
interface_file (std::mt19937 &rng, const std::vector<std::string> &messages, bool glade2)
{
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += glade2 ? "<glade-interface>\n" : "<interface>\n  <requires lib=\"gtk\" version=\"4.0\"/>\n";
  // Starts again at 0 in each file and is shared by widgets and menus.
  size_t id = 0;
  while (out.size () < 50000)
    {
      append_widget (out, 1, rng, messages, glade2, id);
      // About one widget in four is followed by a menu. The order of the test matters: for Glade 2
      // the random number is not drawn at all.
      if (!glade2 && rng () % 4 == 0)
        {
          // Menus mark text on attribute elements rather than property elements, which takes the
          // scanner through another rule. Of the two attributes in an item, only the label is
          // translatable.
          out += "  <menu id=\"menu" + std::to_string (id++) + "\">\n    <section>\n";
          for (int k = 0; k < 4; k++)
            out += "      <item>\n        <attribute name=\"label\" translatable=\"yes\" "
                   "context=\"menu\">" + pick_message (rng, messages)
                   + "</attribute>\n        <attribute name=\"action\">app."
                   + random_word (rng) + "</attribute>\n      </item>\n";
          out += "    </section>\n  </menu>\n";
        }
    }
  out += glade2 ? "</glade-interface>\n" : "</interface>\n";
  return out;
}

// Each key has a summary and a description, and about one key in three also has a translatable
// default with a comment and a context.
std::string
schema_file (std::mt19937 &rng, const std::vector<std::string> &messages)
{
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schemalist>\n"
                    "  <schema id=\"org.example." + random_word (rng) + "\" path=\"/org/example/\">\n";
  while (out.size () < 50000)
    {
      out += "    <key name=\"" + random_word (rng) + "\" type=\"s\">\n";
      // The single quotes inside the default element belong to the value, which is a string in
      // GVariant notation; they are not XML quoting.
      if (rng () % 3 == 0)
        out += "      <!-- TRANSLATORS: " + random_sentence (rng, 5) + " -->\n"
               "      <default l10n=\"messages\" context=\"" + random_word (rng) + "\">'"
               + random_word (rng) + "'</default>\n";
      else
        out += "      <default>'" + random_word (rng) + "'</default>\n";
      // Summaries come from the shared pool and so can repeat between files, which exercises the
      // merging of equal messages. Descriptions are drawn afresh and span two indented lines.
      out += "      <summary>" + pick_message (rng, messages) + "</summary>\n";
      out += "      <description>\n        " + random_sentence (rng, 10) + "\n        "
             + random_sentence (rng, 8) + "\n      </description>\n    </key>\n";
    }
  out += "  </schema>\n</schemalist>\n";
  return out;
}

std::string
desktop_file (std::mt19937 &rng, const std::vector<std::string> &messages)
{
  // Each group gets a Name and a Comment line for each of these locales, so 16 translated lines
  // stand beside the two source lines. This makes the file mostly text that is already translated,
  // as in installed desktop entries.
  static const char *const locales[] = { "de", "fr", "es", "it", "ja", "pt_BR", "ru", "zh_CN" };
  std::string out;
  while (out.size () < 50000)
    {
      out += "[Desktop Action " + random_word (rng) + "]\n";
      out += "# TRANSLATORS: " + random_sentence (rng, 5) + "\n";
      out += "Name=" + pick_message (rng, messages) + "\n";
      for (const char *l : locales)
        out += std::string ("Name[") + l + "]=" + random_sentence (rng, 3) + "\n";
      out += "Comment=" + pick_message (rng, messages) + "\n";
      for (const char *l : locales)
        out += std::string ("Comment[") + l + "]=" + random_sentence (rng, 5) + "\n";
      // A list value, with a semicolon after each item including the last.
      out += "Keywords=" + random_word (rng) + ";" + random_word (rng) + ";\n";
      out += "Exec=" + random_word (rng) + " --" + random_word (rng) + " %U\n\n";
    }
  return out;
}

// One row of the result table: how its files are named, which scanner reads them and, once main
// has written them, the tree itself.
struct kind
{
  const char *title;
  const char *suffix;
  // Passed to time_extraction to choose the scanner. Both interface formats use "glade", so one
  // scanner is timed on two vocabularies.
  const char *language;
  bench_tree tree;
};

} // namespace

int
main (int argc, char **argv)
{
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  std::mt19937 rng (20240817);
  std::vector<std::string> messages = random_messages (rng, 5000, 1, 8);

  // A null directory stands for no DIR argument. An empty path afterwards means there is no
  // directory to work in.
  bench_dir dir (argc > 2 ? argv[2] : nullptr, "bench_x_xml");
  if (dir.path.empty ())
    return 1;

  // The order is fixed by two other places: the lambda below picks the generator by the index k,
  // and the file list at the end takes entry 0 as the .ui files.
  kind kinds[] = {
    { "GtkBuilder .ui", ".ui", "glade", {} },
    { "Glade 2 .glade", ".glade", "glade", {} },
    { "settings schemas", ".gschema.xml", "gsettings", {} },
    { "desktop entries", ".desktop", "Desktop", {} },
  };
  // All trees are written before the first timing. They share one directory, and the index in the
  // prefix (f0_, f1_ and so on) separates the two interface kinds from each other and from the
  // rest.
  for (size_t k = 0; k < std::size (kinds); k++)
    if (!write_tree (kinds[k].tree, dir.path + "/f" + std::to_string (k) + "_", kinds[k].suffix,
                     megabytes, [&] {
                       return k == 0   ? interface_file (rng, messages, false)
                              : k == 1 ? interface_file (rng, messages, true)
                              : k == 2 ? schema_file (rng, messages)
                                       : desktop_file (rng, messages);
                     }))
      return 1;

  // Set before the first extraction, as it is a global of the extractor that applies to all four
  // kinds.
  add_all_comments = true;
  for (const kind &kd : kinds)
    {
      extraction_run run = time_extraction (kd.tree.files, kd.language);
      // Counts a million bytes as one megabyte, so 20,000,000 bytes read in 0.5 s print as 40
      // MB/s.
      double mb = kd.tree.bytes / 1e6;
      printf ("%-17s %3zu files %5.1f MB: %6.2f s %8.1f MB/s  %zu messages\n", kd.title,
              kd.tree.files.size (), mb, run.seconds, mb / run.seconds, run.messages);
    }

  // The list is written only when the tree is kept, because its entries would otherwise name files
  // that do not last. A failure to write it makes the exit status 1, although the results are
  // already printed.
  if (dir.keep && !write_file_list (dir.path + "/files", kinds[0].tree.files))
    return 1;
  return 0;
}
