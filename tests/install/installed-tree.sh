#!/bin/sh
# Checks of an installed tree, one step per test:
#   installed-tree.sh stage   STAGE BUILD CMAKE install BUILD into STAGE (DESTDIR, prefix /usr, stripped)
#   installed-tree.sh layout  STAGE APP_ID      every file in its place, executables stripped
#   installed-tree.sh cli     STAGE BUILD_BIN   the installed jixing-cli answers as the built one
#   installed-tree.sh gui     STAGE PLUGINS     the installed program opens a day view
#   installed-tree.sh missing STAGE PLUGINS WORK  no data file anywhere: the usual message
set -u
step=$1
stage=$2
usr=$stage/usr
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

# Runs the installed program with the probe plug-in typing DATE; prints what it saw.
# In Simplified whatever the desktop's locale, with settings of its own (the
# script chosen in the menu is one).
probe() {
  XDG_CONFIG_HOME=$stage/config LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$2 \
    QT_QPA_GENERIC_PLUGINS=jxprobe:$3 "$1/bin/jixing"
}

case $step in
stage)
  rm -rf "$stage"
  DESTDIR=$stage "$4" --install "$3" --prefix /usr --strip >/dev/null || exit 1
  ;;
layout)
  app=$3
  for f in bin/jixing bin/jixing-cli \
    share/jixing/SanBirth.dll share/jixing/dream.dll share/jixing/SanFile.dll \
    share/jixing/opencc/jixing-s2tw.json share/jixing/opencc/jixing-s2hk.json \
    share/jixing/opencc/jixing-t2s.json share/jixing/opencc/jixing-phrases.txt \
    share/jixing/opencc/jixing-characters.txt share/jixing/opencc/jixing-simplified.txt \
    share/jixing/translations/jixing_zh_TW.qm share/jixing/translations/jixing_zh_HK.qm \
    share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
    share/man/man1/jixing.1.gz share/man/man1/jixing-cli.1.gz \
    share/man/zh_TW/man1/jixing.1.gz share/man/zh_TW/man1/jixing-cli.1.gz \
    share/man/zh_HK/man1/jixing.1.gz share/man/zh_HK/man1/jixing-cli.1.gz \
    share/doc/jixing/copyright share/doc/jixing/changelog.gz; do
    [ -f "$usr/$f" ] || fail "missing $f"
  done
  for size in 16 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/$app.png
    [ -f "$icon" ] || { fail "missing icon $icon"; continue; }
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "not a $size px PNG: $icon"
  done
  leftovers=$(find "$usr/bin" -name '*.dll')
  [ -z "$leftovers" ] || fail "data files beside the installed executables: $leftovers"
  for exe in jixing jixing-cli; do
    readelf -S --wide "$usr/bin/$exe" | grep -q '\.symtab' && fail "$exe is not stripped"
  done
  ;;
cli)
  built=$3
  # One command per data file, and one without any.
  # The scripts' conversion files are found in share/jixing/opencc/.
  for args in "day 2010 5 1" "day 1901 1 1 --no-hours" "find 结婚 --from 2027-01-01 --to 2027-01-20" \
    "pair 鼠 牛" "phone 13800138000" "lunar 2024 2 10" "--script tw day 2010 5 1" \
    "--script hk find 結婚 --from 2027-01-01 --to 2027-01-20 --animal 豬"; do
    # shellcheck disable=SC2086
    expected=$("$built/jixing-cli" $args 2>&1; echo "exit $?")
    # shellcheck disable=SC2086
    got=$("$usr/bin/jixing-cli" $args 2>&1; echo "exit $?")
    [ "$got" = "$expected" ] || fail "jixing-cli $args: installed tree says
$got
build folder says
$expected"
  done
  "$usr/bin/jixing-cli" day 2010 5 1 | grep -q '^宜:' || fail "no 宜 line from the installed jixing-cli"
  LC_ALL= LC_MESSAGES= LANG=zh_TW.UTF-8 "$usr/bin/jixing-cli" day 2010 5 1 | grep -q '^沖:' ||
    fail "no 沖 line from the installed jixing-cli under LANG=zh_TW.UTF-8"
  ;;
gui)
  out=$(probe "$usr" "$3" 2010-5-1)
  code=$?
  echo "$out"
  [ $code -eq 0 ] || fail "the program ended with $code"
  echo "$out" | head -1 | grep -qx '黄道吉日' || fail "no day view"
  # The day view shows what the terminal tool prints for the same day.
  expected=$(LC_ALL=C.UTF-8 "$usr/bin/jixing-cli" day 2010 5 1)
  [ "$(echo "$out" | tail -n +2)" = "$expected" ] || fail "the day view differs from jixing-cli day 2010 5 1:
$expected"
  ;;
missing)
  work=$4
  rm -rf "$work"
  cp -a "$stage" "$work" || exit 1
  rm -f "$work/usr/share/jixing/SanBirth.dll"
  message="无法打开数据文件 $work/usr/bin/SanBirth.dll：文件不存在."
  err=$(LC_ALL=C.UTF-8 "$work/usr/bin/jixing-cli" day 2010 5 1 2>&1 >/dev/null)
  code=$?
  [ $code -eq 3 ] || fail "jixing-cli day ended with $code, not 3"
  [ "$err" = "$message" ] || fail "jixing-cli day said \"$err\", not \"$message\""
  out=$(probe "$work/usr" "$3" 2010-5-1)
  code=$?
  [ $code -eq 3 ] || fail "the program ended with $code, not 3 (a message box)"
  [ "$out" = "消息框 吉星择日：$message" ] || fail "the program said \"$out\", not \"$message\""
  rm -rf "$work"
  ;;
*)
  echo "unknown step $step"
  exit 2
  ;;
esac
[ $failed -eq 0 ] && echo "passed: $step"
exit $failed
