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

#include "bench-common.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

/* A word that is not one of Perl's quote-like operators, which would
   start a quoted text where the generated code uses it as a name.  */
std::string
perl_word (std::mt19937 &rng)
{
  for (;;)
    {
      std::string w = random_word (rng);
      if (w != "tr" && w != "qq" && w != "qx" && w != "qw" && w != "qr")
        return w;
    }
}

std::string
perl_sentence (std::mt19937 &rng, size_t words)
{
  return random_sentence (rng, words, perl_word);
}

/* One documented method of a module, about 1.5 KB.  */
void
append_method (std::string &out, size_t index, std::mt19937 &rng,
               const std::vector<std::string> &messages)
{
  const std::string &m1 = pick_message (rng, messages);
  const std::string &m2 = pick_message (rng, messages);
  const std::string &m3 = pick_message (rng, messages);
  std::string name = "method_" + std::to_string (index);
  std::string a = perl_word (rng), b = perl_word (rng), c = perl_word (rng);

  out += "=head3 C<" + name + ">\n\n  my $" + a + " = $obj->" + name + "(%params);\n\n";
  out += perl_sentence (rng, 12) + ".\nIt's " + perl_sentence (rng, 9) + ".\n\n=cut\n\n";
  out += "# " + perl_sentence (rng, 7) + "\n";
  out += "sub " + name + " {\n";
  out += "    my ( $self, %p ) = @_;\n";
  out += "    my $" + a + " = $p{" + b + "} // '" + perl_word (rng) + "';\n";
  out += "    my $list = $self->{" + c + "}[0]{value} || [];\n";
  out += "    hurl " + a + " => __x(\n        '" + m1 + ": {file}',\n        file  => $file,\n"
         "        error => $!,\n    ) unless -e $file;\n";
  out += "    $self->info( __ '" + m2 + "' );\n";
  out += "    # TRANSLATORS: " + perl_sentence (rng, 5) + "\n";
  out += "    $self->warn( __n( '" + m3 + "', '{count} " + m3 + "s', $n, count => $n ) );\n";
  out += "    if ( $" + a + " =~ /^(\\w+)\\s*=\\s*(.+)$/ ) {\n        $" + b + "{$1} = $2;\n    }\n";
  out += "    ( my $" + c + " = $" + a + " ) =~ s{\\s+}{ }g;\n";
  out += "    my $size = length($" + a + ") / 2 + $#{$list} * $self->" + b + " / 3;\n";
  out += "    my @parts = split /,/, $line;\n";
  out += "    printf STDERR \"%s: %d " + perl_word (rng) + "\\n\", $" + a + ", scalar @parts;\n";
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
  std::vector<std::string> messages = random_messages (rng, 20000, 2, 11, perl_word);

  bench_dir dir (argc > 2 ? argv[2] : nullptr, "bench_x_perl");
  if (dir.path.empty ())
    return 1;

  bench_tree tree;
  size_t index = 0;
  if (!write_tree (tree, dir.path + "/mod", ".pm", megabytes, [&] {
        std::string module = "App::" + perl_word (rng);
        std::string text = "package " + module + ";\n\nuse 5.010;\nuse strict;\nuse warnings;\n"
                           "use utf8;\nuse Locale::TextDomain qw(App-" + perl_word (rng)
                           + ");\n\nour $VERSION = 'v1.0.0';\n\n";
        while (text.size () < 100000)
          append_method (text, index++, rng, messages);
        text += "1;\n\n__END__\n\n=head1 Author\n\n" + perl_sentence (rng, 4) + "\n";
        return text;
      }))
    return 1;
  double mb = tree.bytes / 1e6;
  printf ("%zu files, %.1f MB of Perl\n", tree.files.size (), mb);

  xvoxlate_global_source_encoding = po_charset_ascii;
  init_flag_table_perl ();
  x_perl_keyword ("__");
  x_perl_keyword ("__x");
  x_perl_keyword ("__n:1,2");
  add_all_comments = true;

  extraction_run run = time_extraction (tree.files, "perl");
  printf ("perl: %5.1f MB in %6.2f s  %8.1f MB/s  %zu messages\n", mb, run.seconds,
          mb / run.seconds, run.messages);

  if (dir.keep && !write_file_list (dir.path + "/files", tree.files))
    return 1;
  return 0;
}
