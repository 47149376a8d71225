#pragma once
// The building blocks of every record format: fixed-length CP932 text fields that keep their raw
// bytes, and the little-endian codec that walks a record's fields in their stored order.
//
// A record type lists its fields once, in file order, in a static `Fields(self, visit)` template;
// decoding and encoding both walk that list, so the byte layout lives in one place.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace records {

// A record decoded from, or encoded into, a byte run of the wrong length.
class RecordLengthError : public std::length_error {
public:
    RecordLengthError(std::string_view recordType, std::size_t expected, std::size_t given);
    std::size_t expected() const { return expected_; }
    std::size_t given() const { return given_; }
private:
    std::size_t expected_;
    std::size_t given_;
};

// How a text is padded to its field's width when it is set.
enum class Pad {
    Blank,      // half-width blanks (0x20), the rule of every field unless its format says otherwise
    WideBlank,  // full-width blanks (0x81 0x40); a last odd byte becomes a half-width blank
};

namespace detail {
std::string FixedTextGet(const char* bytes, std::size_t n);
std::string FixedTextStored(const char* bytes, std::size_t n);
void FixedTextSet(char* bytes, std::size_t n, std::string_view utf8, Pad pad);
}  // namespace detail

// N bytes of CP932 text. The raw bytes are kept as read, so a field nobody sets is written back
// byte for byte (NUL bytes of a never-written field, leading blanks and all).
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t Width = N;

    FixedText() { bytes_.fill('\0'); }   // a never-written field: NUL bytes
    explicit FixedText(std::string_view utf8, Pad pad = Pad::Blank) { set(utf8, pad); }

    // The text: the bytes up to the first NUL, decoded, half-width blanks trimmed at both ends.
    std::string get() const { return detail::FixedTextGet(bytes_.data(), N); }
    // The text as stored: the bytes up to the first NUL, decoded, blanks kept (the padding of a
    // field that was set, the leading blanks of an aligned text).
    std::string stored() const { return detail::FixedTextStored(bytes_.data(), N); }

    // Stores the text: encoded in CP932, cut to N bytes without splitting a double-byte character,
    // padded to N bytes.
    void set(std::string_view utf8, Pad pad = Pad::Blank) { detail::FixedTextSet(bytes_.data(), N, utf8, pad); }
    // The field filled with blanks (a "blank" field of the formats).
    void clear(Pad pad = Pad::Blank) { set({}, pad); }

    // The raw bytes.
    std::string_view raw() const { return {bytes_.data(), N}; }
    std::array<char, N>& bytes() { return bytes_; }
    const std::array<char, N>& bytes() const { return bytes_; }
    // Copies raw bytes in: the first N of them; a shorter run is padded with half-width blanks.
    void setRaw(std::string_view raw) {
        std::size_t k = raw.size() < N ? raw.size() : N;
        std::memcpy(bytes_.data(), raw.data(), k);
        std::memset(bytes_.data() + k, ' ', N - k);
    }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::array<char, N> bytes_;
};

// Raw bytes that carry no meaning (reserved parts of a record), written back as read.
template <std::size_t N>
using ReservedBytes = std::array<std::uint8_t, N>;

namespace detail {

// Reads fields in order from a byte run of the right length.
class Decoder {
public:
    explicit Decoder(const char* p) : p_(reinterpret_cast<const unsigned char*>(p)) {}
    std::size_t position() const { return pos_; }

    void operator()(std::uint8_t& v) { v = p_[pos_++]; }
    void operator()(std::int16_t& v) {
        v = static_cast<std::int16_t>(static_cast<std::uint16_t>(p_[pos_] | (p_[pos_ + 1] << 8)));
        pos_ += 2;
    }
    void operator()(std::int32_t& v) { v = static_cast<std::int32_t>(u32()); }
    void operator()(float& v) { v = std::bit_cast<float>(u32()); }
    void operator()(double& v) {
        std::uint64_t lo = u32();
        std::uint64_t hi = u32();
        v = std::bit_cast<double>(lo | (hi << 32));
    }
    template <std::size_t N>
    void operator()(FixedText<N>& t) {
        std::memcpy(t.bytes().data(), p_ + pos_, N);
        pos_ += N;
    }
    template <std::size_t N>
    void operator()(std::array<std::uint8_t, N>& a) {
        std::memcpy(a.data(), p_ + pos_, N);
        pos_ += N;
    }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& a) {
        for (T& e : a) (*this)(e);
    }
    template <class T>
        requires requires(T& t, Decoder& d) { T::Fields(t, d); }
    void operator()(T& part) {
        T::Fields(part, *this);
    }

private:
    std::uint32_t u32() {
        std::uint32_t v = static_cast<std::uint32_t>(p_[pos_]) | (static_cast<std::uint32_t>(p_[pos_ + 1]) << 8) |
                          (static_cast<std::uint32_t>(p_[pos_ + 2]) << 16) |
                          (static_cast<std::uint32_t>(p_[pos_ + 3]) << 24);
        pos_ += 4;
        return v;
    }
    const unsigned char* p_;
    std::size_t pos_ = 0;
};

// Writes fields in order into a byte run of the right length.
class Encoder {
public:
    explicit Encoder(char* p) : p_(reinterpret_cast<unsigned char*>(p)) {}
    std::size_t position() const { return pos_; }

    void operator()(const std::uint8_t& v) { p_[pos_++] = v; }
    void operator()(const std::int16_t& v) {
        auto u = static_cast<std::uint16_t>(v);
        p_[pos_] = static_cast<unsigned char>(u & 0xFF);
        p_[pos_ + 1] = static_cast<unsigned char>(u >> 8);
        pos_ += 2;
    }
    void operator()(const std::int32_t& v) { u32(static_cast<std::uint32_t>(v)); }
    void operator()(const float& v) { u32(std::bit_cast<std::uint32_t>(v)); }
    void operator()(const double& v) {
        auto u = std::bit_cast<std::uint64_t>(v);
        u32(static_cast<std::uint32_t>(u & 0xFFFFFFFFu));
        u32(static_cast<std::uint32_t>(u >> 32));
    }
    template <std::size_t N>
    void operator()(const FixedText<N>& t) {
        std::memcpy(p_ + pos_, t.bytes().data(), N);
        pos_ += N;
    }
    template <std::size_t N>
    void operator()(const std::array<std::uint8_t, N>& a) {
        std::memcpy(p_ + pos_, a.data(), N);
        pos_ += N;
    }
    template <class T, std::size_t N>
    void operator()(const std::array<T, N>& a) {
        for (const T& e : a) (*this)(e);
    }
    template <class T>
        requires requires(const T& t, Encoder& e) { T::Fields(t, e); }
    void operator()(const T& part) {
        T::Fields(part, *this);
    }

private:
    void u32(std::uint32_t v) {
        p_[pos_] = static_cast<unsigned char>(v & 0xFF);
        p_[pos_ + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
        p_[pos_ + 2] = static_cast<unsigned char>((v >> 16) & 0xFF);
        p_[pos_ + 3] = static_cast<unsigned char>(v >> 24);
        pos_ += 4;
    }
    unsigned char* p_;
    std::size_t pos_ = 0;
};

[[noreturn]] void ThrowLength(std::string_view recordType, std::size_t expected, std::size_t given);

// The decode and encode of a record type R with `Length`, `TypeName` and `Fields`.
template <class R>
R Decode(std::string_view bytes) {
    if (bytes.size() != R::Length) ThrowLength(R::TypeName, R::Length, bytes.size());
    R r;
    Decoder d(bytes.data());
    R::Fields(r, d);
    return r;
}

template <class R>
void Encode(const R& r, std::span<char> out) {
    if (out.size() != R::Length) ThrowLength(R::TypeName, R::Length, out.size());
    Encoder e(out.data());
    R::Fields(r, e);
}

// The number of bytes a record type's field list covers (tests hold it against `Length`).
template <class R>
std::size_t FieldBytes() {
    std::string scratch(R::Length * 2, '\0');   // room for a field list longer than the record
    R r;
    Encoder e(scratch.data());
    R::Fields(r, e);
    return e.position();
}

}  // namespace detail

// The codec every record type R gets by deriving from RecordCodec<R> (R has `Length`, `TypeName`
// and the field list `Fields`).
template <class R>
struct RecordCodec {
    // Exactly R::Length bytes, else RecordLengthError.
    static R decode(std::string_view bytes) { return detail::Decode<R>(bytes); }
    // Into exactly R::Length bytes, else RecordLengthError.
    void encode(std::span<char> out) const { detail::Encode(static_cast<const R&>(*this), out); }
    std::string encode() const {
        std::string out(R::Length, '\0');
        detail::Encode(static_cast<const R&>(*this), out);
        return out;
    }
    friend bool operator==(const RecordCodec&, const RecordCodec&) = default;
};

}  // namespace records
