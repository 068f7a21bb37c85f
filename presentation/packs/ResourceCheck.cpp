/*
 * Checks the bytes of a Qt binary resource file: first the header and its three section offsets,
 * then every tree node reachable from the root, each with its name or data entry. Every multi-byte
 * number is read big-endian through one helper whose callers check the bounds first.
 */
#include "presentation/packs/ResourceCheck.h"

#include <cstdint>
#include <vector>

namespace corvane {

namespace {

constexpr int kDirectoryFlag = 0x02;

class BigEndianBytes {
public:
    explicit BigEndianBytes(QByteArrayView bytes)
        : bytes_(bytes)
    {
    }

    std::int64_t size() const { return bytes_.size(); }
    bool Has(std::int64_t at, std::int64_t count) const
    {
        // The 64-bit arithmetic keeps at + count from overflowing when both come from 32-bit
        // fields.
        return at >= 0 && count >= 0 && at + count <= size();
    }

    std::uint32_t At(std::int64_t at, int width) const
    {
        // The value is built from up to four bytes, most significant first. Has must already cover
        // them.
        std::uint32_t v = 0;
        for (int i = 0; i < width; ++i)
            v = (v << 8) | static_cast<std::uint8_t>(bytes_[at + i]);
        return v;
    }

private:
    QByteArrayView bytes_;
};

struct Sections {
    std::int64_t tree = 0, data = 0, names = 0;
    int nodeSize = 0;
};

// Reads the header; false when it is not one of the formats Qt reads (versions 1 to 3).
bool ReadHeader(const BigEndianBytes& b, Sections& s)
{
    if (!b.Has(0, 16) || b.At(0, 4) != 0x71726573u) // "qres"
        return false;
    const std::uint32_t version = b.At(4, 4);
    if (version < 1 || version > 3) return false;
    // Version 3 headers are 20 bytes and older ones 16. Nodes are 22 bytes from version 2 on and
    // 14 in version 1.
    const std::int64_t headerSize = version >= 3 ? 20 : 16;
    if (!b.Has(0, headerSize)) return false;
    s.tree = b.At(8, 4);
    s.data = b.At(12, 4);
    s.names = b.At(16, 4);
    s.nodeSize = version >= 2 ? 22 : 14;
    // Each section must start after the header and inside the file.
    for (const std::int64_t at : {s.tree, s.data, s.names})
        if (at < headerSize || at >= b.size()) return false;
    return true;
}

bool NameFits(const BigEndianBytes& b, const Sections& s, std::uint32_t offset)
{
    const std::int64_t at = s.names + offset;
    // A name entry has a 6-byte head, whose first two bytes give the length in 2-byte units.
    return b.Has(at, 6) && b.Has(at + 6, std::int64_t(b.At(at, 2)) * 2);
}

bool DataFits(const BigEndianBytes& b, const Sections& s, std::uint32_t offset)
{
    const std::int64_t at = s.data + offset;
    // A data entry is a 4-byte length followed by that many bytes.
    return b.Has(at, 4) && b.Has(at + 4, b.At(at, 4));
}

} // namespace

// Walks the tree from the root, visiting each node once, so loops and wild indices are caught too.
bool IsResourceFile(QByteArrayView bytes)
{
    const BigEndianBytes b(bytes);
    Sections s;
    if (!ReadHeader(b, s)) return false;
    // Only whole nodes count: 100 bytes after the tree start at 22 bytes a node give 4 nodes.
    const std::int64_t nodeCount = (b.size() - s.tree) / s.nodeSize;
    if (nodeCount < 1) return false;
    std::vector<bool> seen(static_cast<std::size_t>(nodeCount), false);
    std::vector<std::int64_t> pending {0};
    seen[0] = true;
    while (!pending.empty()) {
        const std::int64_t node = pending.back();
        pending.pop_back();
        const std::int64_t at = s.tree + node * s.nodeSize;
        // The root node is not checked for a name.
        if (node != 0 && !NameFits(b, s, b.At(at, 4))) return false;
        // A node without the flag is a file, and its data entry is checked.
        if (!(b.At(at + 4, 2) & kDirectoryFlag)) {
            if (!DataFits(b, s, b.At(at + 10, 4))) return false;
            continue;
        }
        const std::int64_t count = b.At(at + 6, 4), first = b.At(at + 10, 4);
        // Children are consecutive from first and can never include the root. For example, first 1
        // and count 3 need at least 4 nodes.
        if (first < 1 || first + count > nodeCount) return false;
        for (std::int64_t child = first; child < first + count; ++child) {
            // A node reached twice is refused, which rules out cycles and shared children.
            if (seen[static_cast<std::size_t>(child)]) return false;
            seen[static_cast<std::size_t>(child)] = true;
            pending.push_back(child);
        }
    }
    return true;
}

} // namespace corvane
