#!/bin/sh
# After interface texts changed: lupdate collects every tr() text of the
# windows into translations/*.ts, then translate-ts.py fills in Traditional
# script what no reviewer finished (--all: everything). Needs a configured
# build, build/debug unless JX_BUILD names another.
set -e
cd "$(dirname "$0")/.."
cmake --build "${JX_BUILD:-build/debug}" --target update_translations
python3 tools/translate-ts.py --build "${JX_BUILD:-build/debug}" "$@"
