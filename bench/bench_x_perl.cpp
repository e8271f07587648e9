/* Speed of the Perl scanner as xvoxlate runs it: a seeded tree of
   generated Perl modules (20 MB by default, about 100 KB per file) with
   the density of a real application: POD before every method, comments,
   hash and array accesses, method calls, patterns, substitutions, divisions,
   here-documents, qw lists, and calls of the keywords __, __x and __n with
   and without parentheses (about two marked strings per kilobyte) beside
   plain strings that are not extracted.  Prints the extraction speed in
   MB/s on one core (the goal is 30 MB/s or more).
   Usage: bench_x_perl [MEGABYTES [DIR]]
   With DIR, the tree is written there and kept, with a list of its files
   in DIR/files, so that the program itself can be timed on it:
     time xvoxlate -k__ -k__x -k__n:1,2 -o /dev/null -f DIR/files  */
#include "catalog/po-charset.h"
#include "extractor/x-perl.h"
#include "extractor/xv-encoding.h"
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

/* A word that is not one of Perl's quote-like operators, which would
   start a quoted text where the generated code uses it as a name.  */
std::string
random_word (std::mt19937 &rng)
{
  for (;;)
    {
      std::string w;
      size_t n = 2 + rng () % 9;
      for (size_t i = 0; i < n; i++)
        w += static_cast<char> ('a' + rng () % 26);
      if (w != "tr" && w != "qq" && w != "qx" && w != "qw" && w != "qr")
        return w;
    }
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

/* One documented method of a module, about 1.5 KB.  */
void
append_method (std::string &out, size_t index, std::mt19937 &rng,
               const std::vector<std::string> &messages)
{
  const std::string &m1 = messages[rng () % messages.size ()];
  const std::string &m2 = messages[rng () % messages.size ()];
  const std::string &m3 = messages[rng () % messages.size ()];
  std::string name = "method_" + std::to_string (index);
  std::string a = random_word (rng), b = random_word (rng), c = random_word (rng);

  out += "=head3 C<" + name + ">\n\n  my $" + a + " = $obj->" + name + "(%params);\n\n";
  out += random_sentence (rng, 12) + ".\nIt's " + random_sentence (rng, 9) + ".\n\n=cut\n\n";
  out += "# " + random_sentence (rng, 7) + "\n";
  out += "sub " + name + " {\n";
  out += "    my ( $self, %p ) = @_;\n";
  out += "    my $" + a + " = $p{" + b + "} // '" + random_word (rng) + "';\n";
  out += "    my $list = $self->{" + c + "}[0]{value} || [];\n";
  out += "    hurl " + a + " => __x(\n        '" + m1 + ": {file}',\n        file  => $file,\n"
         "        error => $!,\n    ) unless -e $file;\n";
  out += "    $self->info( __ '" + m2 + "' );\n";
  out += "    # TRANSLATORS: " + random_sentence (rng, 5) + "\n";
  out += "    $self->warn( __n( '" + m3 + "', '{count} " + m3 + "s', $n, count => $n ) );\n";
  out += "    if ( $" + a + " =~ /^(\\w+)\\s*=\\s*(.+)$/ ) {\n        $" + b + "{$1} = $2;\n    }\n";
  out += "    ( my $" + c + " = $" + a + " ) =~ s{\\s+}{ }g;\n";
  out += "    my $size = length($" + a + ") / 2 + $#{$list} * $self->" + b + " / 3;\n";
  out += "    my @parts = split /,/, $line;\n";
  out += "    printf STDERR \"%s: %d " + random_word (rng) + "\\n\", $" + a + ", scalar @parts;\n";
  switch (rng () % 3)
    {
    case 0:
      out += "    my $sql = <<\"SQL\";\n        SELECT " + a + ", " + b + " FROM " + c
             + "\n         WHERE id = ?\nSQL\n";
      break;
    case 1:
      out += "    my @names = qw(" + a + " " + b + " " + c + ");\n";
      break;
    default:
      out += "    $self->{" + a + "} = { map { $_ => 1 } @{ $p{" + b + "} || [] } };\n";
      break;
    }
  out += "    return join ', ', map { lc $_ } grep { defined && length } @parts;\n}\n\n";
}

} // namespace

int
main (int argc, char **argv)
{
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  std::mt19937 rng (20240807);

  std::vector<std::string> messages;
  for (size_t i = 0; i < 20000; i++)
    messages.push_back (random_sentence (rng, 2 + rng () % 10));

  bool keep = argc > 2;
  std::string dir;
  if (keep)
    dir = argv[2];
  else
    {
      const char *tmpdir = getenv ("TMPDIR");
      std::string pattern = std::string (tmpdir ? tmpdir : "/tmp") + "/bench_x_perl.XXXXXX";
      std::vector<char> dir_buf (pattern.begin (), pattern.end ());
      dir_buf.push_back ('\0');
      if (mkdtemp (dir_buf.data ()) == nullptr)
        {
          perror ("mkdtemp");
          return 1;
        }
      dir = dir_buf.data ();
    }

  std::vector<std::string> files;
  size_t total = 0, index = 0;
  while (total < megabytes * 1000000)
    {
      std::string module = "App::" + random_word (rng);
      std::string text = "package " + module + ";\n\nuse 5.010;\nuse strict;\nuse warnings;\n"
                         "use utf8;\nuse Locale::TextDomain qw(App-" + random_word (rng)
                         + ");\n\nour $VERSION = 'v1.0.0';\n\n";
      while (text.size () < 100000)
        append_method (text, index++, rng, messages);
      text += "1;\n\n__END__\n\n=head1 Author\n\n" + random_sentence (rng, 4) + "\n";
      std::string name = dir + "/mod" + std::to_string (files.size ()) + ".pm";
      FILE *fp = fopen (name.c_str (), "w");
      if (fp == nullptr || fwrite (text.data (), 1, text.size (), fp) != text.size ()
          || fclose (fp) != 0)
        {
          perror (name.c_str ());
          return 1;
        }
      files.push_back (name);
      total += text.size ();
    }
  double mb = total / 1e6;
  printf ("%zu files, %.1f MB of Perl\n", files.size (), mb);

  xvoxlate_global_source_encoding = po_charset_ascii;
  init_flag_table_perl ();
  x_perl_keyword ("__");
  x_perl_keyword ("__x");
  x_perl_keyword ("__n:1,2");
  add_all_comments = true;
  extractor ex = language_to_extractor ("perl");

  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  auto t0 = bench_clock::now ();
  for (const std::string &file : files)
    extract_from_file (file.c_str (), ex, mdlp);
  double secs = seconds_since (t0);
  printf ("perl: %5.1f MB in %6.2f s  %8.1f MB/s  %zu messages\n", mb, secs, mb / secs,
          mdlp->item[0]->messages->nitems);

  if (keep)
    {
      std::string list = dir + "/files";
      FILE *fp = fopen (list.c_str (), "w");
      if (fp == nullptr)
        {
          perror (list.c_str ());
          return 1;
        }
      for (const std::string &name : files)
        fprintf (fp, "%s\n", name.c_str ());
      fclose (fp);
      return 0;
    }
  for (const std::string &name : files)
    unlink (name.c_str ());
  rmdir (dir.c_str ());
  return 0;
}
