# voxfetch: the fetchers are stub programs in the case's own bin/, which is
# with the programs' directory the whole PATH, so that no real virtual
# machine or downloader is found and nothing reaches the network.  Each
# stub records its command line in the file "calls"; a stub's real run
# writes a text and exits with the status its name's variable gives.

=== with no fetcher at all the local file is written
file local.txt <<TXT
local copy
TXT
$ mkdir empty && PATH="$PWD/empty:$BINDIR" voxfetch http://example.test/a local.txt
> local copy
2> Retrieving http://example.test/a... failed.
$ PATH="$PWD/empty:$BINDIR" voxfetch -q http://example.test/a local.txt
> local copy
$ PATH="$PWD/empty:$BINDIR" voxfetch http://example.test/a --silent local.txt
> local copy

=== the Java helper: class, class path, URL; its output on success
file local.txt <<TXT
local copy
TXT
file bin/java <<SH
#!/bin/sh
echo "java $* CLASSPATH=$CLASSPATH" >> calls
echo "from java"
exit ${JAVA_STATUS:-0}
SH
file bin/curl <<SH
#!/bin/sh
echo "curl $*" >> calls
case $1 in --version) exit 0;; esac
echo "from curl"
SH
$ chmod +x bin/*
$ CLASSPATH=/user/classes VOXLATEJAR=/opt/helpers.jar PATH="$PWD/bin:$BINDIR" voxfetch http://example.test/a local.txt && cat calls
> from java
> java brenx.voxlate.GetURL http://example.test/a CLASSPATH=/opt/helpers.jar
2> Retrieving http://example.test/a... done.
$ rm calls && VOXLATEJAR= PATH="$PWD/bin:$BINDIR" voxfetch -q http://example.test/b local.txt && grep -c 'CLASSPATH=/.*/voxlate/voxlate.jar$' calls
> from java
> 1
$ rm calls && mv bin/java java-vm && JAVA="$PWD/java-vm" VOXLATEJAR=/opt/helpers.jar PATH="$PWD/bin:$BINDIR" voxfetch -q http://example.test/c local.txt && cat calls
> from java
> java brenx.voxlate.GetURL http://example.test/c CLASSPATH=/opt/helpers.jar

=== a Java time-out falls back to the local file, without trying the downloaders
file local.txt <<TXT
local copy
TXT
file bin/java <<SH
#!/bin/sh
echo "java $*" >> calls
echo "partial"
exit 2
SH
file bin/curl <<SH
#!/bin/sh
echo "curl $*" >> calls
echo "from curl"
SH
$ chmod +x bin/*
$ PATH="$PWD/bin:$BINDIR" voxfetch http://example.test/a local.txt && cat calls
> local copy
> java brenx.voxlate.GetURL http://example.test/a
2> Retrieving http://example.test/a... timed out.

=== a failing Java helper's output is dropped and the downloaders follow
file local.txt <<TXT
local copy
TXT
file bin/java <<SH
#!/bin/sh
echo "partial from java"
exit 1
SH
file bin/curl <<SH
#!/bin/sh
echo "curl $*" >> calls
case $1 in --version) exit 0;; esac
echo "from curl"
SH
$ chmod +x bin/*
$ PATH="$PWD/bin:$BINDIR" voxfetch http://example.test/a local.txt && cat calls
> from curl
> curl --version
> curl --silent --fail --max-time 30 http://example.test/a
2> Retrieving http://example.test/a... done.

=== the downloaders in order, each probed with --version
file local.txt <<TXT
local copy
TXT
file bin/netpull <<SH
#!/bin/sh
echo "netpull $*" >> calls
case $1 in --version) exit ${NETPULL_PROBE:-0};; esac
echo "from netpull"
exit ${NETPULL_STATUS:-0}
SH
file bin/lynx <<SH
#!/bin/sh
echo "lynx $*" >> calls
case $1 in --version) exit ${LYNX_PROBE:-0};; esac
echo "from lynx"
exit ${LYNX_STATUS:-0}
SH
file bin/curl <<SH
#!/bin/sh
echo "curl $*" >> calls
case $1 in --version) exit ${CURL_PROBE:-0};; esac
echo "from curl"
exit ${CURL_STATUS:-0}
SH
$ chmod +x bin/*
$ PATH="$PWD/bin:$BINDIR" voxfetch -q http://example.test/a local.txt && cat calls
> from netpull
> netpull --version
> netpull -q -O - -T 30 http://example.test/a
$ rm calls; NETPULL_PROBE=1 PATH="$PWD/bin:$BINDIR" voxfetch -q http://example.test/a local.txt && cat calls
> from lynx
> netpull --version
> lynx --version
> lynx -source http://example.test/a
$ rm calls; NETPULL_STATUS=127 LYNX_STATUS=127 PATH="$PWD/bin:$BINDIR" voxfetch -q http://example.test/a local.txt && cat calls
> from curl
> netpull --version
> netpull -q -O - -T 30 http://example.test/a
> lynx --version
> lynx -source http://example.test/a
> curl --version
> curl --silent --fail --max-time 30 http://example.test/a
$ rm calls; NETPULL_PROBE=1 LYNX_PROBE=3 CURL_PROBE=2 PATH="$PWD/bin:$BINDIR" voxfetch -q http://example.test/a local.txt && cat calls
> from curl
> netpull --version
> lynx --version
> curl --version
> curl --silent --fail --max-time 30 http://example.test/a

=== a downloader that ran and failed leads straight to the local file
file local.txt <<TXT
local copy
TXT
file bin/netpull <<SH
#!/bin/sh
echo "netpull $*" >> calls
case $1 in --version) exit ${NETPULL_PROBE:-0};; esac
echo "partial from netpull"
exit ${NETPULL_STATUS:-0}
SH
file bin/lynx <<SH
#!/bin/sh
echo "lynx $*" >> calls
case $1 in --version) exit ${LYNX_PROBE:-0};; esac
echo "partial from lynx"
exit ${LYNX_STATUS:-0}
SH
file bin/curl <<SH
#!/bin/sh
echo "curl $*" >> calls
case $1 in --version) exit ${CURL_PROBE:-0};; esac
echo "partial from curl"
exit ${CURL_STATUS:-0}
SH
$ chmod +x bin/*
$ NETPULL_STATUS=4 PATH="$PWD/bin:$BINDIR" voxfetch http://example.test/a local.txt && cat calls
> local copy
> netpull --version
> netpull -q -O - -T 30 http://example.test/a
2> Retrieving http://example.test/a... failed.
$ rm calls; NETPULL_PROBE=1 LYNX_STATUS=1 PATH="$PWD/bin:$BINDIR" voxfetch -q http://example.test/a local.txt && cat calls
> local copy
> netpull --version
> lynx --version
> lynx -source http://example.test/a
$ rm calls; NETPULL_PROBE=1 LYNX_PROBE=1 CURL_STATUS=127 PATH="$PWD/bin:$BINDIR" voxfetch -q http://example.test/a local.txt && cat calls
> local copy
> netpull --version
> lynx --version
> curl --version
> curl --silent --fail --max-time 30 http://example.test/a

=== a large fetch passes whole
file local.txt <<TXT
local copy
TXT
file bin/curl <<SH
#!/bin/sh
case $1 in --version) exit 0;; esac
exec /usr/bin/head -c 300000 /dev/zero
SH
$ chmod +x bin/*
$ PATH="$PWD/bin:$BINDIR" voxfetch -q http://example.test/a local.txt | wc -c
> 300000

=== a URL that begins with '-' is refused and nothing is started
file local.txt <<TXT
local copy
TXT
file bin/curl <<SH
#!/bin/sh
echo "curl $*" >> calls
SH
$ chmod +x bin/*
$ PATH="$PWD/bin:$BINDIR" voxfetch -- -o local.txt
2> voxfetch: invalid URL "-o": it begins with '-'
? 1
$ test -e calls || echo nothing started
> nothing started

=== failures with the local file
file empty/.keep <<TXT
TXT
$ PATH="$PWD/empty:$BINDIR" voxfetch http://example.test/a missing.txt
2> Retrieving http://example.test/a... failed.
2> voxfetch: error while opening "missing.txt" for reading: No such file or directory
? 1
$ mkdir d && PATH="$PWD/empty:$BINDIR" voxfetch -q http://example.test/a d
2> voxfetch: error reading "d": Is a directory
? 1

=== a write error on standard output
skip-unless test -w /dev/full
file local.txt <<TXT
local copy
TXT
$ mkdir empty && PATH="$PWD/empty:$BINDIR" voxfetch -q http://example.test/a local.txt > /dev/full
2> voxfetch: error writing stdout: No space left on device
? 1

=== operand errors and invalid options
$ voxfetch http://example.test/a
2> voxfetch: expected two arguments
? 1
$ voxfetch a b c
2> voxfetch: expected two arguments
? 1
$ voxfetch
2> voxfetch: expected two arguments
? 1
$ voxfetch -x a b
2> voxfetch: invalid option -- 'x'
2> Try 'voxfetch --help' for more information.
? 1

=== --version and --help
$ voxfetch --help --version
> voxfetch (BRENX voxlate-tools) 0.1.0
> Copyright (C) 2026 The Voxlate authors.
> This is free software: you are free to change and redistribute it.
> There is NO WARRANTY, to the extent permitted by law.
> Written by Lena Varga.
$ voxfetch -h
> Usage: voxfetch [OPTION] URL FILE
>
> Fetches and outputs the contents of an URL.  If the URL cannot be accessed,
> the locally accessible FILE is used instead.
>
> Informative output:
>   -h, --help                  display this help and exit
>   -V, --version               output version information and exit
>   -q, --quiet, --silent       suppress progress indicators
>
> Report bugs to <bugs@voxlate.brenx.example>.
