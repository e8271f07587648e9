# voxdecompile.tcl: prints the messages of a Tcl message file as a PO
# catalog on standard output.  voxdecompile runs it as
#   tclsh voxdecompile.tcl FILE.msg
# A message file is Tcl code.  It is evaluated in a safe interpreter in
# which ::msgcat::mcset and ::msgcat::mcmset only record translations and
# ::msgcat::header holds the header entry, so that the file can neither
# run programs nor touch files, and a time limit stops endless loops.
# Exit status: 0 on success, 2 when the file cannot be opened or read, 1
# when its evaluation fails.

if {[llength $argv] != 1} {
    puts stderr "usage: tclsh voxdecompile.tcl FILE.msg"
    exit 1
}
set msgfile [lindex $argv 0]

if {[catch {
    set channel [open $msgfile r]
    fconfigure $channel -encoding utf-8
    set script [read $channel]
    close $channel
}]} {
    exit 2
}

# The translations in the order of their first registration; a second
# registration of the same text replaces the translation in place.
set messages [dict create]

proc record_mcset {locale src {translation ""}} {
    global messages
    if {[llength [info level 0]] < 4} {
        set translation $src
    }
    dict set messages $src $translation
    return $translation
}

proc record_mcmset {locale pairs} {
    if {[llength $pairs] % 2 != 0} {
        error "bad translation list: should be \"mcmset locale {src-string dest-string ...}\""
    }
    foreach {src translation} $pairs {
        record_mcset $locale $src $translation
    }
    return [expr {[llength $pairs] / 2}]
}

set safe [interp create -safe]
$safe eval {
    namespace eval ::msgcat {
        namespace export mcset mcmset
    }
    package provide msgcat 1.6
}
interp alias $safe ::msgcat::mcset {} record_mcset
interp alias $safe ::msgcat::mcmset {} record_mcmset
# Evaluating even a large catalog takes a fraction of a second: five
# seconds, and one more per megabyte, bound a file that loops.
set deadline [expr {[clock milliseconds] + 5000 + [string length $script] / 1000}]
interp limit $safe time -seconds [expr {$deadline / 1000}] \
    -milliseconds [expr {$deadline % 1000}]

if {[catch {$safe eval $script} problem]} {
    puts stderr "voxdecompile.tcl: $msgfile: $problem"
    exit 1
}

set have_header 0
if {[catch {
    if {[$safe eval {info exists ::msgcat::header}]} {
        set header [$safe eval {set ::msgcat::header}]
        set have_header 1
    }
} problem]} {
    puts stderr "voxdecompile.tcl: $msgfile: $problem"
    exit 1
}
interp delete $safe

# A PO string literal: backslash, double quote and control characters
# escaped.
set po_escapes [list \\ \\\\ \" \\\" \a \\a \b \\b \f \\f \n \\n \r \\r \t \\t \v \\v]
for {set c 0} {$c < 32} {incr c} {
    set ch [format %c $c]
    if {[lsearch -exact {7 8 9 10 11 12 13} $c] < 0} {
        lappend po_escapes $ch [format "\\%03o" $c]
    }
}
lappend po_escapes \x7f \\177

proc po_string {s} {
    global po_escapes
    return "\"[string map $po_escapes $s]\""
}

fconfigure stdout -encoding utf-8 -translation lf

if {$have_header} {
    puts "msgid \"\""
    puts "msgstr [po_string $header]"
    puts ""
}
dict for {src translation} $messages {
    # A registration of the empty text is the header, unless the header
    # variable gave one already.
    if {$src eq "" && $have_header} {
        continue
    }
    puts "msgid [po_string $src]"
    puts "msgstr [po_string $translation]"
    puts ""
}
