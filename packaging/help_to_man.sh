#!/usr/bin/env bash
# Makes the manual page of zelbanje-export from its own --help, so the two never drift:
#   help_to_man.sh PROGRAM VERSION > zelbanje-export.1
set -euo pipefail
program=$1
version=$2
# The Slovenian help, whatever language the build runs in.
help=$(env -u DISPLAY QT_QPA_PLATFORM=offscreen LANGUAGE=sl "$program" --help)

cat <<ROFF
.TH ZELBANJE-EXPORT 1 "" "Zelbanje $version" "Uporabniški ukazi"
.SH IME
zelbanje-export \\- pretvarja, izrisuje in preverja risbe in kotiranja brez zaslona
.SH OPIS
Ukaz je spremljevalec namiznega programa
.BR zelbanje (1)
za učitelje in skripte. Spodnje besedilo je njegova pomoč
.RB ( "zelbanje-export \-\-help" ).
.PP
.nf
ROFF
# Backslashes and leading dots or apostrophes would be read as requests.
sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/" <<<"$help"
cat <<ROFF
.fi
.SH GLEJTE TUDI
.BR zelbanje (1)
ROFF
