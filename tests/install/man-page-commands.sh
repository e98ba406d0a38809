#!/bin/sh
# The manual page has an entry for exactly the commands "jixing-cli --help" lists,
# in the same order.
#   man-page-commands.sh JIXING_CLI PAGE
set -u
from_help=$("$1" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
# Under ".SH 命令" every ".TP" is followed by the command name in bold.
from_page=$(sed -n '/^\.SH 命令/,/^\.SH /{/^\.TP/{n;s/^\\fB\([a-z][a-z-]*\)\\fR.*/\1/p}}' "$2")
if [ -z "$from_help" ] || [ "$from_help" != "$from_page" ]; then
  echo "jixing-cli --help lists:"
  echo "$from_help"
  echo "the manual page $2 lists:"
  echo "$from_page"
  exit 1
fi
echo "both list:" $from_help
