# voxfetch with the real curl against a local HTTP server (serve-status.py
# on 127.0.0.1, a port the system picks) that answers every request with
# one status.  Only curl is on PATH and VOXLATEJAR names a missing archive,
# so that curl is the one fetcher tried.  The server's log of requests
# follows the command's standard error.

=== a page the server has is the result
skip-unless command -v curl
file local.txt <<TXT
local copy
TXT
$ mkdir bin && ln -s "$(command -v curl)" bin/curl && python3 "$SRCDIR/tests/cases/runtime/serve-status.py" 200 sh -c 'VOXLATEJAR="$PWD/missing.jar" PATH="$PWD/bin:$BINDIR" voxfetch "${SERVER}po/de.po" local.txt' 2> err; echo "status $?"; sed 's/127\.0\.0\.1:[0-9]*/127.0.0.1:PORT/' err
> page of status 200
> status 0
> Retrieving http://127.0.0.1:PORT/po/de.po... done.
> GET /po/de.po -> 200

=== an error answer (404, 500) is a failed fetch: the local file is used
skip-unless command -v curl
file local.txt <<TXT
local copy
TXT
$ mkdir bin && ln -s "$(command -v curl)" bin/curl && for code in 404 500; do python3 "$SRCDIR/tests/cases/runtime/serve-status.py" $code sh -c 'VOXLATEJAR="$PWD/missing.jar" PATH="$PWD/bin:$BINDIR" voxfetch "${SERVER}po/de.po" local.txt' 2> err; echo "status $?"; sed 's/127\.0\.0\.1:[0-9]*/127.0.0.1:PORT/' err; done
> local copy
> status 0
> Retrieving http://127.0.0.1:PORT/po/de.po... failed.
> GET /po/de.po -> 404
> local copy
> status 0
> Retrieving http://127.0.0.1:PORT/po/de.po... failed.
> GET /po/de.po -> 500
