#pragma once

#include <array>
#include <cstdint>

/** What hosts know the plug-in by. Saved projects find it through these values, so the codes and the name are fixed. */
namespace kerv::identity
{

[[nodiscard]] constexpr std::uint32_t fourCharacterCode (const char (&text)[5])
{
    return static_cast<std::uint32_t> (text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3]);
}

inline constexpr char name[] = "vantoril";
inline constexpr char vendor[] = "Kervworks";
inline constexpr char website[] = "https://kervworks.example";
inline constexpr char email[] = "support@kervworks.example";

inline constexpr auto vendorCode = fourCharacterCode ("KERV");
inline constexpr auto pluginCode = fourCharacterCode ("VaTo");

inline constexpr char versionText[] = "1.7";
inline constexpr int versionMajor = 1;
inline constexpr int versionMinor = 7;
inline constexpr int versionPatch = 0;

/** One byte for each part of the version. */
inline constexpr int versionCode = versionMajor << 16 | versionMinor << 8 | versionPatch;

/** One decimal digit for each part, which is how VST 2.4 hosts read it. */
inline constexpr int decimalVersion = versionMajor * 100 + versionMinor * 10 + versionPatch;

/** Mono and stereo, each with as many outputs as inputs. */
inline constexpr std::array channelCounts { 1, 2 };

} // namespace kerv::identity
