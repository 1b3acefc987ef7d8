#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// One entry of a text VDF/ACF file (Steam's key-value format): a key with either a text value
// or a block of entries.
struct VdfNode
{
    QString key;
    QString value;            // the text of a key-value entry; empty for a block
    QList<VdfNode> children;  // the entries of a block
    bool isBlock = false;

    // The first entry with this key, compared without case (Steam writes "AppState" and "appstate"
    // alike), or nullptr.
    const VdfNode *child(QStringView name) const;
    // The text of the first key-value entry with this key, or empty.
    QString text(QStringView name) const;

    bool operator==(const VdfNode &other) const = default;
};

// A reader of text VDF/ACF that trusts nothing in its input. Quoted and bare tokens, the escapes
// \n \t \\ \" (any other backslash stays as written), // comments and [$CONDITION] tags. Bounded:
// the text, the depth of blocks, the length of a token and the number of entries; beyond any
// bound, or on damaged text, it gives no entries and a failure.
namespace VdfReader {

constexpr qsizetype maxBytes = 16 * 1024 * 1024;
constexpr int maxDepth = 32;
constexpr qsizetype maxTokenLength = 8192;  // characters of one key or value, escapes resolved
constexpr qsizetype maxEntries = 500000;

struct Reading {
    VdfNode root;     // a block holding the top-level entries
    QString failure;  // empty when the whole text was read
};

Reading read(QByteArrayView text);
// Reads the file at path; a missing or unreadable file, or one over maxBytes, is a failure.
Reading readFile(const QString &path);

}
