# Real data: Solaar, a Python application, with the template its project
# committed and the command its project runs (see the corpus README).
# The file list is sorted: with --sort-by-file the order of the list does
# not matter to the project's extractor, which also sorts the references
# inside an entry; the catalog library orders entries by their first
# reference as found.  The template's --indent layout comes from the
# project's own tools, and the catalog writer keeps the lines of the
# strings it reads, so both sides go through it without wrapping before
# they are compared; the header is the template header's own business.

=== the project's command reproduces the entries, references, flags and comments of its template
skip-unless test -d "$CORPUS/sources/solaar/lib"
$ d=$PWD; cd "$CORPUS/sources/solaar" && find lib -name '*.py' | LC_ALL=C sort > "$d/FILELIST" && xvoxlate --package-name "solaar" --package-version "1.1.19" --default-domain="" --language=Python --from-code=UTF-8 --files-from="$d/FILELIST" --no-escape --indent --add-location --sort-by-file --add-comments=I18N --output="$d/solaar.pot"
$ voxjoin --no-wrap -o expected.pot "$CORPUS/sources/solaar/template.pot" && voxjoin --no-wrap -o got.pot solaar.pot && sed '1,/^$/d' expected.pot > want && sed '1,/^$/d' got.pot > got && diff want got && grep -c '^msgid ' got && grep -c '^#: ' got && grep -c '^msgid_plural' got && grep -c 'python-format' got && grep -c 'python-brace-format' got
> 426
> 474
> 5
> 20
> 1
$ grep -e Project-Id-Version -e Content-Type: solaar.pot
>        "Project-Id-Version: solaar 1.1.19\n"
>        "Content-Type: text/plain; charset=CHARSET\n"
