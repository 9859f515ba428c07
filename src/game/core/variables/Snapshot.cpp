/*
 * Turns a list of named values into a compact byte block and back. Writing appends name, kind byte
 * and content to one string, then deflates the whole. Reading tries to inflate the block, falls
 * back to the raw bytes if that fails, and consumes them from the front until none are left. The
 * append and take functions mirror each other, so a change of width or order on one side needs the
 * same change on the other.
 */
#include "game/core/variables/Snapshot.h"

#include "common/Error.h"

#include <fmt/core.h>
#include <zlib.h>

#include <array>
#include <bit>
#include <limits>
#include <memory>
#include <optional>

namespace game {

namespace {

using Kind = GameValue::Kind;

/// A small block can inflate to gigabytes.
constexpr std::size_t MAX_INFLATED_SIZE = 64 << 20;

template <typename Unsigned>
void append(std::string& bytes, Unsigned number) {
    // Runs from the highest byte down, so the 16-bit number 258 becomes the bytes 1 and 2.
    for (std::size_t i = sizeof number; i-- > 0;) {
        bytes += static_cast<char>(number >> (8 * i));
    }
}

template <typename Length>
void appendText(std::string& bytes, std::string_view text) {
    // Without this test the cast below would drop the high bits: a name of 65536 bytes would get
    // the length 0, and its bytes would be read back as further fields.
    if (text.size() > std::numeric_limits<Length>::max()) {
        throw common::Error(fmt::format("a text of {} bytes does not fit into a snapshot", text.size()));
    }
    append(bytes, static_cast<Length>(text.size()));
    bytes += text;
}

void appendValue(std::string& bytes, const GameValue& value) {
    // The enumerator's numeric value goes into the block, so renumbering GameValue::Kind changes
    // what existing snapshots mean.
    append(bytes, static_cast<std::uint8_t>(value.kind()));
    switch (value.kind()) {
    case Kind::Absent:
    case Kind::Null:
        return;
    case Kind::Boolean:
        return append<std::uint8_t>(bytes, value.toBoolean());
    case Kind::Integer:
        return append(bytes, static_cast<std::uint32_t>(value.toInteger()));
    case Kind::Number:
        return append(bytes, std::bit_cast<std::uint64_t>(value.toNumber()));
    case Kind::Text:
        return appendText<std::uint32_t>(bytes, value.toText());
    }
}

// Moves the caller's view past the bytes it returns. The result points into the same buffer and
// must not outlive it.
std::string_view take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) {
        throw common::Error("the snapshot is cut short");
    }
    const auto taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <typename Unsigned>
Unsigned take(std::string_view& bytes) {
    std::uint64_t number = 0;
    for (const char byte : take(bytes, sizeof(Unsigned))) {
        // Where char is signed, a byte of 128 or more would be sign-extended without the cast and
        // set all the higher bits.
        number = number << 8 | static_cast<unsigned char>(byte);
    }
    return static_cast<Unsigned>(number);
}

template <typename Length>
std::string takeText(std::string_view& bytes) {
    const auto length = take<Length>(bytes);
    return std::string(take(bytes, length));
}

GameValue takeValue(std::string_view& bytes) {
    switch (static_cast<Kind>(take<std::uint8_t>(bytes))) {
    case Kind::Absent:
        return {};
    case Kind::Null:
        return nullptr;
    case Kind::Boolean:
        return take<std::uint8_t>(bytes) != 0;
    case Kind::Integer:
        return static_cast<std::int32_t>(take<std::uint32_t>(bytes));
    case Kind::Number:
        return std::bit_cast<double>(take<std::uint64_t>(bytes));
    case Kind::Text:
        return takeText<std::uint32_t>(bytes);
    }
    throw common::Error("the snapshot holds a value of an unknown kind");
}

std::string deflated(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string block(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(block.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        throw common::Error("the snapshot could not be compressed");
    }
    block.resize(size);
    return block;
}

/// None when `block` is no whole zlib stream.
std::optional<std::string> inflated(std::string_view block) {
    z_stream stream{};
    if (block.size() > MAX_INFLATED_SIZE || inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    // Made only after inflateInit has succeeded; it frees zlib's state on every way out, including
    // the throw below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> guard(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
    stream.avail_in = static_cast<uInt>(block.size());

    std::string bytes;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        // Z_OK means there may be more. Input that ends too early gives Z_BUF_ERROR once no
        // progress is possible, so the loop ends without a result.
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
        if (bytes.size() > MAX_INFLATED_SIZE) {
            throw common::Error("the snapshot is too large");
        }
    }
    return status == Z_STREAM_END ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace

std::string encodeSnapshot(const NamedValues& values) {
    std::string bytes;
    for (const auto& [name, value] : values) {
        appendText<std::uint16_t>(bytes, name);
        appendValue(bytes, value);
    }
    return deflated(bytes);
}

NamedValues decodeSnapshot(std::string_view block) {
    const auto plain = inflated(block);
    std::string_view bytes = plain ? std::string_view(*plain) : block;
    NamedValues values;
    while (!bytes.empty()) {
        // Read in a statement of its own: the evaluation order of function arguments is
        // unspecified, and the name must be taken before the value.
        auto name = takeText<std::uint16_t>(bytes);
        values.emplace_back(std::move(name), takeValue(bytes));
    }
    return values;
}

} // namespace game
