# An error number's reason as the system words it in the test's locale and LANGUAGE; the
# export passes such reasons on as they are.   system_reason ERRNO
system_reason() {
  PERL_BADLANG=0 perl -MPOSIX -e 'setlocale(LC_ALL, ""); use locale; binmode STDOUT, ":utf8"; $! = $ARGV[0]; print "$!"' "$1"
}
