#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace orrel
{
    /** A fixed text that is kept out of the program's readable strings.

        The compiler stores the text's bytes mixed with a key stream, and
        toString undoes the mixing at run time, so a look at the binary's
        strings does not show the text. This is obfuscation, not security:
        anyone with the binary and a debugger reads the text in a moment, so
        never keep a secret in it.

        Declare each one constexpr, so that the mixing is done while compiling
        and the plain text never reaches the binary:

            inline constexpr orrel::ScrambledText marker { "vl-upd" };
    */
    template <std::size_t size>
    class ScrambledText
    {
    public:
        constexpr ScrambledText (const char (&text)[size]) noexcept
        {
            for (std::size_t i = 0; i < size; ++i)
                bytes[i] = static_cast<char> (static_cast<unsigned char> (text[i]) ^ keyAt (i));
        }

        juce::String toString() const
        {
            std::array<char, size> plain {};

            for (std::size_t i = 0; i < size; ++i)
                plain[i] = static_cast<char> (static_cast<unsigned char> (bytes[i]) ^ keyAt (i));

            return juce::String::fromUTF8 (plain.data(), static_cast<int> (size - 1));
        }

        /** The bytes as the binary holds them. */
        constexpr const std::array<char, size>& getStoredBytes() const noexcept { return bytes; }

    private:
        // A key byte per position from a small integer hash. Every key byte has
        // its top bit set, so no ASCII character is stored as a readable one.
        static constexpr unsigned char keyAt (std::size_t position) noexcept
        {
            auto x = static_cast<std::uint32_t> (position) * 0x9e3779b1u + 0x7f4a7c15u;
            x ^= x >> 15;
            x *= 0x2c1b3c6du;
            x ^= x >> 12;
            return static_cast<unsigned char> ((x & 0x7fu) | 0x80u);
        }

        std::array<char, size> bytes {};
    };
}
