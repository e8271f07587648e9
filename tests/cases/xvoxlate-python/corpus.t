# Real data: Solaar, a Python application, with the template its project
# committed and the command its project runs (see the corpus README).  The
# template comes back byte for byte but for what is not the extractor's:
# the creation date, the charset that the project's script fills in, and
# the package name in the header comment, which this extractor leaves as
# the placeholder.  (427 msgid lines: the 426 entries and the header.)

=== the project's command reproduces its template
skip-unless test -d "$CORPUS/sources/solaar/lib"
$ d=$PWD; cd "$CORPUS/sources/solaar" && find lib -name '*.py' > "$d/FILELIST" && xvoxlate --package-name "solaar" --package-version "1.1.19" --default-domain="" --language=Python --from-code=UTF-8 --files-from="$d/FILELIST" --no-escape --indent --add-location --sort-by-file --add-comments=I18N --output="$d/solaar.pot"
$ sed -e 's/charset=CHARSET/charset=UTF-8/' -e '/POT-Creation-Date/d' -e '3s/PACKAGE package/solaar package/' solaar.pot > got && sed '/POT-Creation-Date/d' "$CORPUS/sources/solaar/template.pot" > want && cmp want got && grep -c '^msgid ' got && grep -c '^#: ' got && grep -c '^msgid_plural' got && grep -c 'python-format' got && grep -c 'python-brace-format' got
> 427
> 474
> 5
> 20
> 1
