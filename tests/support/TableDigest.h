#pragma once
// A whole text table pinned by the SHA-256 of its UTF-8 text: the digest is
// computed once from the text the table was transcribed from, so a changed
// character anywhere in the table changes it. Link Qt6::Core to use it.
#include <QByteArray>
#include <QCryptographicHash>
#include <string>
#include <string_view>

namespace jx::test {

inline std::string Sha256Hex(std::string_view text) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                                 QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}

// The rows' texts joined by line feeds, each row built by `row`.
template <class Rows, class Row>
std::string JoinLines(const Rows& rows, Row&& row) {
    std::string text;
    bool first = true;
    for (const auto& item : rows) {
        if (!first) text += '\n';
        first = false;
        text += row(item);
    }
    return text;
}

}  // namespace jx::test
