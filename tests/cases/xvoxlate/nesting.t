# Deeply nested argument lists: 100,000 levels are scanned; beyond the
# limit of 200,000 levels the run fails with the place and writes nothing.

=== 100,000 nested parentheses around a call
$ python3 -c "n=100000; print('(' * n + 'voxlate(\"deep\")' + ')' * n + ';')" > deep.c
$ xvoxlate --omit-header -o - deep.c
> #: deep.c:1
> msgid "deep"
> msgstr ""

=== 100,000 nested keyword calls
$ python3 -c "n=100000; print('voxlate(' * n + '\"inner\"' + ')' * n)" > calls.c
$ xvoxlate --omit-header -o - calls.c
> #: calls.c:1
> msgid "inner"
> msgstr ""

=== one level more than the limit
$ python3 -c "n=200001; print('x;'); print('(' * n + ')' * n)" > deeper.c
$ xvoxlate deeper.c; ls
2> deeper.c:2: too deeply nested: more than 200000 levels
> deeper.c
$ python3 -c "n=200000; print('(' * n + ')' * n)" > limit.c
$ xvoxlate --force-po --omit-header -o - limit.c
