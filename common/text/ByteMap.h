#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include <QByteArray>

namespace text {

// A byte-for-byte conversion: each of the 256 bytes becomes one byte or is
// dropped (-1). The conversions of the code-page routines are such maps.
class ByteMap {
public:
    // Every byte copied unchanged.
    static constexpr ByteMap identity()
    {
        ByteMap map;
        for (int i = 0; i < 256; ++i)
            map.to_[i] = static_cast<std::int16_t>(i);
        return map;
    }
    // Every byte copied unchanged, except the listed ones.
    static constexpr ByteMap withPairs(std::initializer_list<std::pair<int, int>> pairs)
    {
        ByteMap map = identity();
        for (const auto& [from, to] : pairs)
            map.to_[from] = static_cast<std::int16_t>(to);
        return map;
    }

    constexpr void set(int from, int to) { to_[from] = static_cast<std::int16_t>(to); }
    constexpr void drop(int from) { to_[from] = -1; }
    // The byte that `from` becomes, -1 when it is dropped.
    constexpr int operator[](int from) const { return to_[from & 0xFF]; }

    QByteArray apply(const QByteArray& input) const
    {
        QByteArray out;
        out.reserve(input.size());
        for (char c : input) {
            const int b = to_[static_cast<unsigned char>(c)];
            if (b >= 0)
                out.append(static_cast<char>(b));
        }
        return out;
    }

private:
    std::array<std::int16_t, 256> to_{};
};

}  // namespace text
