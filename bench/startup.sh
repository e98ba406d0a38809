#!/bin/sh
# The program's start-up to its first painted main window, in 简体, 繁體（台灣）
# and 繁體（香港）, chosen by the locale as a user's desktop would (hyperfine,
# offscreen). Usage: bench/startup.sh [build folder, build/bench by default]
set -e
build=${1:-build/bench}
settings=$(mktemp -d)  # no script remembered from an earlier session
trap 'rm -rf "$settings"' EXIT
export QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$PWD/$build/bench-plugins"
export QT_QPA_GENERIC_PLUGINS=jxstarted XDG_CONFIG_HOME="$settings" HOME="$settings"
unset LC_ALL LC_MESSAGES
hyperfine --warmup 3 --runs "${RUNS:-30}" -N \
  --command-name 简体 "env LANG=zh_CN.UTF-8 $build/bin/jixing" \
  --command-name 台灣 "env LANG=zh_TW.UTF-8 $build/bin/jixing" \
  --command-name 香港 "env LANG=zh_HK.UTF-8 $build/bin/jixing"
