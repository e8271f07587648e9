# voxfetch with the real Java helper class from the build's helper archive,
# fetching file: URLs; no downloader is on PATH.

=== a file URL is fetched by the helper class
skip-unless test -f "$BINDIR/../share/voxlate.jar" && command -v java
file page.txt <<TXT
the page
second line
TXT
file local.txt <<TXT
local copy
TXT
$ mkdir empty && JAVA=$(command -v java) VOXLATEJAR="$BINDIR/../share/voxlate.jar" PATH="$PWD/empty:$BINDIR" voxfetch "file://$PWD/page.txt" local.txt 2> err; sed "s|$PWD|DIR|" err
> the page
> second line
> Retrieving file://DIR/page.txt... done.

=== a URL the helper cannot fetch gives the local file
skip-unless test -f "$BINDIR/../share/voxlate.jar" && command -v java
file local.txt <<TXT
local copy
TXT
$ mkdir empty && JAVA=$(command -v java) VOXLATEJAR="$BINDIR/../share/voxlate.jar" PATH="$PWD/empty:$BINDIR" voxfetch "file://$PWD/missing.txt" local.txt 2> err; sed "s|$PWD|DIR|" err
> local copy
> Retrieving file://DIR/missing.txt... failed.
$ JAVA=$(command -v java) VOXLATEJAR="$BINDIR/../share/voxlate.jar" PATH="$PWD/empty:$BINDIR" voxfetch -q "nosuchscheme:x" local.txt
> local copy

=== a fetch that does not finish in time gives the local file
skip-unless test -f "$BINDIR/../share/voxlate.jar" && command -v java && command -v mkfifo
file local.txt <<TXT
local copy
TXT
$ mkdir empty && mkfifo never && JAVA_TOOL_OPTIONS=-Dbrenx.voxlate.GetURL.timeout=1 JAVA=$(command -v java) VOXLATEJAR="$BINDIR/../share/voxlate.jar" PATH="$PWD/empty:$BINDIR" voxfetch "file://$PWD/never" local.txt 2> err; sed "s|$PWD|DIR|" err
> local copy
> Retrieving file://DIR/never...Picked up JAVA_TOOL_OPTIONS: -Dbrenx.voxlate.GetURL.timeout=1
>  timed out.
