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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench_clock = std::chrono::steady_clock;

double
seconds_since (bench_clock::time_point t0)
{
  return std::chrono::duration<double> (bench_clock::now () - t0).count ();
}

std::string
random_word (std::mt19937 &rng)
{
  std::string w;
  size_t n = 2 + rng () % 9;
  for (size_t i = 0; i < n; i++)
    w += static_cast<char> ('a' + rng () % 26);
  return w;
}

std::string
random_sentence (std::mt19937 &rng, size_t words)
{
  std::string s;
  for (size_t i = 0; i < words; i++)
    {
      if (i > 0)
        s += ' ';
      s += random_word (rng);
    }
  return s;
}

const char *const widget_classes[] = {
  "GtkBox", "GtkLabel", "GtkButton", "GtkEntry", "GtkGrid", "GtkCheckButton",
  "GtkSpinButton", "GtkComboBoxText", "GtkScrolledWindow", "GtkImage",
};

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
  const char *cls = widget_classes[rng () % (sizeof widget_classes / sizeof *widget_classes)];
  std::string in = indent (depth);
  const char *element = glade2 ? "widget" : "object";
  out += in + "<" + element + " class=\"" + cls + "\" id=\"" + random_word (rng)
         + std::to_string (id++) + "\">\n";
  size_t nprops = 3 + rng () % 5;
  for (size_t k = 0; k < nprops; k++)
    {
      std::string name = random_word (rng);
      switch (rng () % 8)
        {
        case 0:
          out += in + "  <!-- TRANSLATORS: " + random_sentence (rng, 6) + " -->\n";
          [[fallthrough]];
        case 1:
          out += in + "  <property name=\"label\" translatable=\"yes\">"
                 + messages[rng () % messages.size ()] + "</property>\n";
          break;
        case 2:
          if (glade2)
            out += in + "  <property name=\"tooltip\" translatable=\"yes\" context=\"yes\">"
                   + random_word (rng) + "|" + messages[rng () % messages.size ()]
                   + "</property>\n";
          else
            out += in + "  <property name=\"tooltip-text\" translatable=\"yes\" context=\""
                   + random_word (rng) + "\" comments=\"" + random_sentence (rng, 4) + "\">"
                   + messages[rng () % messages.size ()] + "</property>\n";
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
  if (depth < 12)
    {
      size_t nchildren = rng () % 4;
      for (size_t k = 0; k < nchildren; k++)
        {
          out += in + "  <child>\n";
          append_widget (out, depth + 2, rng, messages, glade2, id);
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

std::string
interface_file (std::mt19937 &rng, const std::vector<std::string> &messages, bool glade2)
{
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += glade2 ? "<glade-interface>\n" : "<interface>\n  <requires lib=\"gtk\" version=\"4.0\"/>\n";
  size_t id = 0;
  while (out.size () < 50000)
    {
      append_widget (out, 1, rng, messages, glade2, id);
      if (!glade2 && rng () % 4 == 0)
        {
          out += "  <menu id=\"menu" + std::to_string (id++) + "\">\n    <section>\n";
          for (int k = 0; k < 4; k++)
            out += "      <item>\n        <attribute name=\"label\" translatable=\"yes\" "
                   "context=\"menu\">" + messages[rng () % messages.size ()]
                   + "</attribute>\n        <attribute name=\"action\">app."
                   + random_word (rng) + "</attribute>\n      </item>\n";
          out += "    </section>\n  </menu>\n";
        }
    }
  out += glade2 ? "</glade-interface>\n" : "</interface>\n";
  return out;
}

std::string
schema_file (std::mt19937 &rng, const std::vector<std::string> &messages)
{
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schemalist>\n"
                    "  <schema id=\"org.example." + random_word (rng) + "\" path=\"/org/example/\">\n";
  while (out.size () < 50000)
    {
      out += "    <key name=\"" + random_word (rng) + "\" type=\"s\">\n";
      if (rng () % 3 == 0)
        out += "      <!-- TRANSLATORS: " + random_sentence (rng, 5) + " -->\n"
               "      <default l10n=\"messages\" context=\"" + random_word (rng) + "\">'"
               + random_word (rng) + "'</default>\n";
      else
        out += "      <default>'" + random_word (rng) + "'</default>\n";
      out += "      <summary>" + messages[rng () % messages.size ()] + "</summary>\n";
      out += "      <description>\n        " + random_sentence (rng, 10) + "\n        "
             + random_sentence (rng, 8) + "\n      </description>\n    </key>\n";
    }
  out += "  </schema>\n</schemalist>\n";
  return out;
}

std::string
desktop_file (std::mt19937 &rng, const std::vector<std::string> &messages)
{
  static const char *const locales[] = { "de", "fr", "es", "it", "ja", "pt_BR", "ru", "zh_CN" };
  std::string out;
  while (out.size () < 50000)
    {
      out += "[Desktop Action " + random_word (rng) + "]\n";
      out += "# TRANSLATORS: " + random_sentence (rng, 5) + "\n";
      out += "Name=" + messages[rng () % messages.size ()] + "\n";
      for (const char *l : locales)
        out += std::string ("Name[") + l + "]=" + random_sentence (rng, 3) + "\n";
      out += "Comment=" + messages[rng () % messages.size ()] + "\n";
      for (const char *l : locales)
        out += std::string ("Comment[") + l + "]=" + random_sentence (rng, 5) + "\n";
      out += "Keywords=" + random_word (rng) + ";" + random_word (rng) + ";\n";
      out += "Exec=" + random_word (rng) + " --" + random_word (rng) + " %U\n\n";
    }
  return out;
}

struct kind
{
  const char *title;
  const char *suffix;
  const char *language;
  std::vector<std::string> files;
  size_t bytes;
};

bool
write_file (const std::string &name, const std::string &text)
{
  FILE *fp = fopen (name.c_str (), "w");
  if (fp == nullptr || fwrite (text.data (), 1, text.size (), fp) != text.size ()
      || fclose (fp) != 0)
    {
      perror (name.c_str ());
      return false;
    }
  return true;
}

} // namespace

int
main (int argc, char **argv)
{
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  std::mt19937 rng (20240817);

  std::vector<std::string> messages;
  for (size_t i = 0; i < 5000; i++)
    messages.push_back (random_sentence (rng, 1 + rng () % 8));

  bool keep = argc > 2;
  std::string dir;
  if (keep)
    dir = argv[2];
  else
    {
      const char *tmpdir = getenv ("TMPDIR");
      std::string pattern = std::string (tmpdir ? tmpdir : "/tmp") + "/bench_x_xml.XXXXXX";
      std::vector<char> dir_buf (pattern.begin (), pattern.end ());
      dir_buf.push_back ('\0');
      if (mkdtemp (dir_buf.data ()) == nullptr)
        {
          perror ("mkdtemp");
          return 1;
        }
      dir = dir_buf.data ();
    }

  kind kinds[] = {
    { "GtkBuilder .ui", ".ui", "glade", {}, 0 },
    { "Glade 2 .glade", ".glade", "glade", {}, 0 },
    { "settings schemas", ".gschema.xml", "gsettings", {}, 0 },
    { "desktop entries", ".desktop", "Desktop", {}, 0 },
  };
  for (size_t k = 0; k < sizeof kinds / sizeof *kinds; k++)
    {
      kind &kd = kinds[k];
      while (kd.bytes < megabytes * 1000000)
        {
          std::string text = k == 0 ? interface_file (rng, messages, false)
                             : k == 1 ? interface_file (rng, messages, true)
                             : k == 2 ? schema_file (rng, messages)
                                      : desktop_file (rng, messages);
          std::string name = dir + "/f" + std::to_string (k) + "_" + std::to_string (kd.files.size ())
                             + kd.suffix;
          if (!write_file (name, text))
            return 1;
          kd.files.push_back (name);
          kd.bytes += text.size ();
        }
    }

  add_all_comments = true;
  for (kind &kd : kinds)
    {
      extractor ex = language_to_extractor (kd.language);
      msgdomain_list *mdlp = msgdomain_list_alloc (true);
      auto t0 = bench_clock::now ();
      for (const std::string &name : kd.files)
        extract_from_file (name.c_str (), ex, mdlp);
      double secs = seconds_since (t0);
      double mb = kd.bytes / 1e6;
      printf ("%-17s %3zu files %5.1f MB: %6.2f s %8.1f MB/s  %zu messages\n", kd.title,
              kd.files.size (), mb, secs, mb / secs, mdlp->item[0]->messages->nitems);
    }

  if (keep)
    {
      std::string list;
      for (const std::string &name : kinds[0].files)
        list += name + "\n";
      return write_file (dir + "/files", list) ? 0 : 1;
    }
  for (const kind &kd : kinds)
    for (const std::string &name : kd.files)
      unlink (name.c_str ());
  rmdir (dir.c_str ());
  return 0;
}
