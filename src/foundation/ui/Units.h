#pragma once

/** The grid that every editor is laid out on, in pixels. */
namespace kerv::units
{

/** The height of a row or a label, and the side of a square button. */
inline constexpr int row = 18;
inline constexpr int column = 30;

} // namespace kerv::units
