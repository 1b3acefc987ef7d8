#include "import/VdfReader.h"

#include "platform/FileNameBytes.h"

#include <QFile>
#include <algorithm>

const VdfNode *VdfNode::child(QStringView name) const
{
    for (const VdfNode &entry : children) {
        if (entry.key.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

QString VdfNode::text(QStringView name) const
{
    for (const VdfNode &entry : children) {
        if (!entry.isBlock && entry.key.compare(name, Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return {};
}

namespace VdfReader {
namespace {

struct Damage {
    QString text;
};

class Parser
{
public:
    explicit Parser(QByteArrayView text) : m_begin(text.data()), m_p(text.data()), m_end(text.data() + text.size())
    {
        if (text.startsWith("\xEF\xBB\xBF"))
            m_p += 3;
    }

    VdfNode document()
    {
        VdfNode root;
        root.isBlock = true;
        readEntries(root, 0);
        return root;
    }

private:
    // Entries up to the end of the text (depth 0) or up to the closing brace of a block.
    void readEntries(VdfNode &block, int depth)
    {
        while (true) {
            skipSpaceAndComments();
            if (m_p == m_end) {
                if (depth > 0)
                    fail(QStringLiteral("the text ends inside a block"));
                return;
            }
            if (*m_p == '}') {
                if (depth == 0)
                    fail(QStringLiteral("a closing brace without a block"));
                ++m_p;
                return;
            }
            if (*m_p == '{')
                fail(QStringLiteral("a block without a key"));
            if (++m_entries > maxEntries)
                fail(QStringLiteral("more than %1 entries").arg(maxEntries));
            VdfNode entry;
            entry.key = token();
            skipSpaceAndComments();
            skipCondition();
            if (m_p == m_end)
                fail(QStringLiteral("a key without a value"));
            if (*m_p == '{') {
                if (depth + 1 > maxDepth)
                    fail(QStringLiteral("blocks nested deeper than %1").arg(maxDepth));
                ++m_p;
                entry.isBlock = true;
                readEntries(entry, depth + 1);
            } else if (*m_p == '}') {
                fail(QStringLiteral("a key without a value"));
            } else {
                entry.value = token();
            }
            skipSpaceAndComments();
            skipCondition();
            block.children.append(std::move(entry));
        }
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

    void skipSpaceAndComments()
    {
        while (m_p != m_end) {
            if (isSpace(*m_p)) {
                ++m_p;
            } else if (*m_p == '/' && m_end - m_p > 1 && m_p[1] == '/') {
                while (m_p != m_end && *m_p != '\n')
                    ++m_p;
            } else {
                return;
            }
        }
    }

    // A platform condition after a key or value ("[$WIN32]"), which this reader ignores.
    void skipCondition()
    {
        if (m_p == m_end || *m_p != '[')
            return;
        const char *close = m_p;
        while (close != m_end && *close != ']' && *close != '\n' && close - m_p <= maxTokenLength)
            ++close;
        if (close == m_end || *close != ']')
            fail(QStringLiteral("an unclosed condition"));
        m_p = close + 1;
        skipSpaceAndComments();
    }

    QString token()
    {
        QByteArray bytes;
        const auto tooLong = [this] { fail(QStringLiteral("a token longer than %1 characters").arg(maxTokenLength)); };
        const auto append = [&](char c) {
            if (bytes.size() == 4 * maxTokenLength)  // no character takes more than four bytes
                tooLong();
            bytes.append(c);
        };
        if (*m_p == '"') {
            ++m_p;
            while (true) {
                if (m_p == m_end)
                    fail(QStringLiteral("an unclosed quotation"));
                char c = *m_p++;
                if (c == '"')
                    break;
                if (c == '\\' && m_p != m_end) {
                    const char escaped = *m_p;
                    const char meant = escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == '\\' || escaped == '"' ? escaped : 0;
                    if (meant) {
                        c = meant;
                        ++m_p;
                    }
                }
                append(c);
            }
        } else {
            while (m_p != m_end && !isSpace(*m_p) && *m_p != '{' && *m_p != '}' && *m_p != '"')
                append(*m_p++);
        }
        // A byte-order mark at the start of a token is part of its text. Bytes that are not UTF-8
        // are kept as they are: a folder named by them is found by its exact name.
        QString text = FileNameBytes::fromBytes(bytes);
        if (text.size() > maxTokenLength)
            tooLong();
        return text;
    }

    [[noreturn]] void fail(const QString &what)
    {
        const qsizetype line = QByteArrayView(m_begin, m_p - m_begin).count('\n') + 1;
        throw Damage{what + QStringLiteral(" (line %1)").arg(line)};
    }

    const char *m_begin;
    const char *m_p;
    const char *m_end;
    qsizetype m_entries = 0;
};

}

Reading read(QByteArrayView text)
{
    if (text.size() > maxBytes)
        return {{}, QStringLiteral("more than %1 bytes").arg(maxBytes)};
    try {
        return {Parser(text).document(), {}};
    } catch (const Damage &damage) {
        return {{}, damage.text};
    }
}

Reading readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // At most one byte over the bound; a file's size is not taken as its length (it may grow).
    return read(file.read(std::min(file.size(), maxBytes) + 1));
}

}
