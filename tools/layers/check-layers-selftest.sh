#!/usr/bin/env bash
# The layer check on small made-up trees: what it must let pass, and what it must refuse by name.
set -uo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree that follows the graph.
base()
{
    rm -rf "$work/src"
    mkdir -p "$work/src"/{engine,flow,lan,words,storage/tests,presentation/table,windows,app,tools/probe,tests/support}
    cd "$work/src" || exit 1
    echo '#pragma once' >engine/Card.h
    printf '#include "Card.h"\n#include <vector>\n' >engine/Card.cpp
    printf '#include "engine/Card.h"\n' >flow/TableFlow.h
    printf '#include "engine/Card.h"\n#include "flow/TableFlow.h"\n' >lan/TableMessage.h
    echo '#pragma once' >words/Words.h
    printf '#include <QString>\n#include "words/Words.h"\n' >words/Texts.h
    echo '#pragma once' >storage/Settings.h
    printf '#include <gtest/gtest.h>\n#include "storage/Settings.h"\n' >storage/tests/SettingsTest.cpp
    echo '#pragma once' >presentation/Layout.h
    printf '#include <QWidget>\n#include "../Layout.h"\n#include "flow/TableFlow.h"\n' >presentation/table/TableScreen.h
    printf '#include "engine/Card.h"\n#include "words/Texts.h"\n' >windows/TFormLink.h
    printf '#include "windows/TFormLink.h"\n#include "presentation/table/TableScreen.h"\n' >app/main.cpp
    printf '#include "presentation/table/TableScreen.h"\n' >tests/support/AutoPlayer.h
    printf '#include "tests/support/AutoPlayer.h"\n#include "windows/TFormLink.h"\n' >tools/probe/main.cpp
}

expect_pass()
{
    local name=$1
    if ! out=$(bash "$check" "$work/src" 2>&1); then
        echo "FAIL $name: refused a tree that follows the graph:"
        echo "$out"
        failures=$((failures + 1))
    fi
}

# name, file, line to add, text the report must contain
expect_refusal()
{
    local name=$1 file=$2 line=$3 wanted=$4
    base
    mkdir -p "$(dirname "$file")"
    echo "$line" >>"$file"
    if out=$(bash "$check" "$work/src" 2>&1); then
        echo "FAIL $name: $file with '$line' passed"
        failures=$((failures + 1))
    elif ! grep -qF -- "$wanted" <<<"$out"; then
        echo "FAIL $name: the report does not name '$wanted':"
        echo "$out"
        failures=$((failures + 1))
    fi
}

base
expect_pass "clean tree"

expect_refusal "engine uses flow" engine/Card.cpp '#include "flow/TableFlow.h"' \
    'engine/Card.cpp:3: #include "flow/TableFlow.h"'
expect_refusal "relative climb" engine/Card.cpp '#include "../presentation/Layout.h"' \
    'engine/Card.cpp:3: #include "../presentation/Layout.h"'
expect_refusal "flow uses lan" flow/TableFlow.h '#include "lan/TableMessage.h"' 'flow/TableFlow.h:2'
expect_refusal "Qt in flow" flow/TableFlow.h '#include <QObject>' 'flow/TableFlow.h:2: #include <QObject>'
expect_refusal "Qt in lan" lan/TableMessage.h '#include <QtNetwork/QTcpSocket>' 'lan/TableMessage.h:3'
expect_refusal "Qt in storage" storage/Settings.h '#include <QFile>' 'storage/Settings.h:2'
expect_refusal "widgets in words" words/Texts.h '#include <QWidget>' 'words/Texts.h:3: #include <QWidget>'
expect_refusal "Qt in a words file other than Texts.h" words/Words.h '#include <QString>' 'words/Words.h:2'
expect_refusal "words uses storage" words/Words.h '#include "storage/Settings.h"' 'words/Words.h:2'
expect_refusal "windows uses a presentation internal" windows/TFormLink.h \
    '#include "presentation/table/TableScreen.h"' 'windows/TFormLink.h:3'
expect_refusal "windows uses presentation" windows/TFormLink.h '#include "presentation/Layout.h"' \
    'windows/TFormLink.h:3'
expect_refusal "presentation uses windows" presentation/Layout.h '#include "windows/TFormLink.h"' \
    'presentation/Layout.h:2'
expect_refusal "presentation uses the program" presentation/Layout.h '#include "app/Prompts.h"' \
    'presentation/Layout.h:2'
expect_refusal "angle brackets for our own header" flow/TableFlow.h '#include <presentation/Layout.h>' \
    'flow/TableFlow.h:2'
expect_refusal "tool uses the program" tools/probe/main.cpp '#include "app/DialogPrompts.h"' \
    'tools/probe/main.cpp:3'
expect_refusal "GTest outside tests" storage/Settings.h '#include <gtest/gtest.h>' 'storage/Settings.h:2'
expect_refusal "a test uses a layer above" storage/tests/SettingsTest.cpp '#include "flow/TableFlow.h"' \
    'storage/tests/SettingsTest.cpp:3'
expect_refusal "missing header" flow/TableFlow.h '#include "Missing.h"' 'flow/TableFlow.h:2: #include "Missing.h"'
expect_refusal "folder without a rule" online/Client.h '#include "engine/Card.h"' 'online/'

if [ "$failures" -gt 0 ]; then
    echo "$failures layer check case(s) failed"
    exit 1
fi
echo "layer check: every case as expected"
