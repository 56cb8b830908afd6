#pragma once
// Hands web pages and files to the Windows shell.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace quillory {

// The reference pages, wherever a window opens them. The paths are passed as they stand: their
// percent-encoding and fragments are part of the address.
inline constexpr std::string_view kItemNamesPage =
    "https://zh.minecraft.wiki/Minecraft_Wiki:%E8%AF%91%E5%90%8D%E6%A0%87%E5%87%86%E5%8C%96";
inline constexpr std::string_view kEnchantmentPage =
    "https://hub.spigotmc.org/javadocs/spigot/org/bukkit/enchantments/Enchantment.html";
inline constexpr std::string_view kDyeColourPage = "https://hub.spigotmc.org/javadocs/bukkit/org/bukkit/DyeColor.html";
inline constexpr std::string_view kBannerPatternPage =
    "https://hub.spigotmc.org/javadocs/bukkit/org/bukkit/block/banner/PatternType.html";
// The two pages that explain banner patterns, opened together.
inline constexpr std::array<std::string_view, 2> kBannerPages = {kDyeColourPage, kBannerPatternPage};
inline constexpr std::string_view kPlaceholderListPage =
    "https://www.spigotmc.org/wiki/placeholderapi-placeholders/#wikiContent";
inline constexpr std::string_view kPlaceholderExpansionPage = "https://api.extendedclip.com/all/";

// Opens target (a web address or a file name) with the verb "open" in a normal window and
// ignores the outcome. Tests put a recorder here instead of the real shell.
extern std::function<void(std::string_view target)> ShellOpen;

void OpenWebPage(std::string_view address);

// Writes picture unchanged to the hidden file "ID.png" in the current directory and hands that
// file to the shell; a file that holds those bytes already is opened as it is. A write that fails
// leaves an older copy as it was and opens nothing.
void ShowItemIdPicture(std::span<const std::byte> picture);

}  // namespace quillory
