#pragma once
// Cell and frame colours. Colours are compared as exact values, so a colour
// is kept as its index in the classic 16-colour palette, never as RGB.

#include <array>
#include <cstdint>

namespace plivarel {

// The five palette entries that the board uses.
enum class Couleur : std::uint8_t {
    Noir = 0,
    VertClair = 10,
    RougeClair = 12,
    JauneClair = 14,
    BlancBrillant = 15,
};

struct Rgb {
    std::uint8_t r, g, b;
    constexpr bool operator==(const Rgb&) const = default;
};

// The classic 16-colour palette (black, blue, green, cyan, red, magenta,
// brown, light grey, then their bright forms), by index. Painting a cell or
// a frame looks its colour up here and nowhere else.
inline constexpr std::array<Rgb, 16> palette{{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};

constexpr Rgb rgb(Couleur c) { return palette[static_cast<std::uint8_t>(c)]; }

// Fixed colours of the window that are not cell colours.
inline constexpr Rgb orange{255, 128, 0};   // model frames and their captions
inline constexpr Rgb rouge{255, 0, 0};      // axes, frame borders, banner text
inline constexpr Rgb bleuFonce{0, 0, 192};  // banner background

} // namespace plivarel
