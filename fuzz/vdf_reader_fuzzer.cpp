// Feeds arbitrary bytes to the VDF/ACF reader. Beyond not crashing:
//  - a failure gives no entries;
//  - no key or value is longer than the bound, no block deeper than the bound;
//  - what was read, written again as quoted VDF, reads back to the same entries.

#include "import/VdfReader.h"

#include <cstdint>
#include <string>

namespace {

[[noreturn]] void fail() { __builtin_trap(); }

void quote(const QString &text, QByteArray &out)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c == '\n' ? QByteArray("\\n") : c == '\t' ? QByteArray("\\t") : QByteArray(1, c);
    }
    out += '"';
}

void write(const VdfNode &block, int depth, QByteArray &out)
{
    if (depth > VdfReader::maxDepth)
        fail();
    for (const VdfNode &entry : block.children) {
        if (entry.key.size() > VdfReader::maxTokenLength || entry.value.size() > VdfReader::maxTokenLength)
            fail();
        if (entry.isBlock && !entry.value.isEmpty())
            fail();
        quote(entry.key, out);
        if (entry.isBlock) {
            out += "\n{\n";
            write(entry, depth + 1, out);
            out += "}\n";
        } else {
            out += '\t';
            quote(entry.value, out);
            out += '\n';
        }
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const VdfReader::Reading reading = VdfReader::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!reading.failure.isEmpty()) {
        if (!reading.root.children.isEmpty())
            fail();
        return 0;
    }
    QByteArray written;
    write(reading.root, 0, written);
    if (written.size() > VdfReader::maxBytes)
        return 0;
    const VdfReader::Reading again = VdfReader::read(written);
    if (!again.failure.isEmpty() || !(again.root == reading.root))
        fail();
    return 0;
}
