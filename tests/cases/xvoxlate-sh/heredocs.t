# Here-documents: the body after <<WORD or <<-WORD, quoted or not, is
# data up to its terminator line and its quotes open nothing; only the
# command substitutions of a body whose delimiter is not quoted are read
# as commands.

=== bodies of every form are skipped; the script goes on after the terminator
file h.sh <<EOF
cat <<END
Don't stop
voxlate 'in a body'
END
voxlate 'after plain'
cat <<'END'
it's "quoted" $(voxlate 'x')
END
voxlate 'after quoted'
cat <<"E O"
E O x
E O
voxlate 'after spaced'
	cat <<-\END
	tab's
	END
voxlate 'after tabs'
cat <<END >out; voxlate 'same line'
body's
END
voxlate 'last'
EOF
$ xvoxlate --omit-header -o - h.sh
> #: h.sh:5
> msgid "after plain"
> msgstr ""
>
> #: h.sh:9
> msgid "after quoted"
> msgstr ""
>
> #: h.sh:13
> msgid "after spaced"
> msgstr ""
>
> #: h.sh:17
> msgid "after tabs"
> msgstr ""
>
> #: h.sh:18
> msgid "same line"
> msgstr ""
>
> #: h.sh:21
> msgid "last"
> msgstr ""

=== two here-documents on one line, one inside $(...), one after a comment
file t.sh <<EOF
paste <<A - <<B
a's
A
b's
B
voxlate 'after two'
x=$(cat <<EOT
it's
EOT
)
voxlate 'after substitution'
cat <<EOT # it's a comment
it's
EOT
voxlate 'after comment'
EOF
$ xvoxlate --omit-header --no-location -o - t.sh
> msgid "after two"
> msgstr ""
>
> msgid "after substitution"
> msgstr ""
>
> msgid "after comment"
> msgstr ""

=== <<- only strips tabs; a terminator with leading blanks ends a plain body only when it matches exactly
file s.sh <<EOF
cat <<END
  END
END
voxlate 'found'
EOF
$ xvoxlate --omit-header --no-location -o - s.sh
> msgid "found"
> msgstr ""

=== a here-string is no here-document
file w.sh <<EOF
cat <<< 'x'
voxlate 'next line'
EOF
$ xvoxlate --omit-header --no-location -o - w.sh
> msgid "next line"
> msgstr ""

=== a body without its terminator runs to the end of the file, silently
file u.sh <<EOF
voxlate 'before'
cat <<END
voxlate 'never'
EOF
$ xvoxlate --omit-header --no-location -o - u.sh
> msgid "before"
> msgstr ""

=== in a body whose delimiter is not quoted, command substitutions are read as commands
# A line that holds a substitution never ends the body, even when the
# rest of it is the delimiter.
file v.sh <<EOF
usage() {
	cat <<END
$(voxlate 'Usage: prog [OPTION]...')
Don't stop: \$(voxlate 'escaped') \`voxlate 'escaped too'\`
  `voxlate 'in backquotes'` and $((1 + (2))) $(printf "$(voxlate '%s files')"
  )END
$(voxlate "two \
lines")
END
}
cat <<'END'
$(voxlate 'quoted: data')
END
cat <<\END
$(voxlate 'escaped: data')
END
	cat <<-END
	$(voxlate 'after tabs')
	END
voxlate 'after the bodies'
EOF
$ xvoxlate --omit-header -o - v.sh
> #: v.sh:3
> msgid "Usage: prog [OPTION]..."
> msgstr ""
>
> #: v.sh:5
> msgid "in backquotes"
> msgstr ""
>
> #: v.sh:5
> msgid "%s files"
> msgstr ""
>
> #: v.sh:7
> msgid "two lines"
> msgstr ""
>
> #: v.sh:18
> msgid "after tabs"
> msgstr ""
>
> #: v.sh:20
> msgid "after the bodies"
> msgstr ""
