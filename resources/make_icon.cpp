// Build tool: packs PNG pictures into a Windows icon file, one entry per
// picture, each kept as PNG (as Windows reads them since Vista).
//   make_icon OUTPUT.ico INPUT.png...
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string bytes;
    std::uint32_t width = 0, height = 0;
};

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The picture's size from its header chunk; none when it is not a PNG an icon can hold.
bool read(const char* path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    picture.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    if (picture.bytes.size() < 24 || picture.bytes.compare(0, 8, kSignature) != 0 ||
        picture.bytes.compare(12, 4, "IHDR") != 0)
        return false;
    picture.width = bigEndian(picture.bytes, 16);
    picture.height = bigEndian(picture.bytes, 20);
    return picture.width >= 1 && picture.width <= 256 && picture.height >= 1 && picture.height <= 256;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_icon OUTPUT.ico INPUT.png...\n";
        return 2;
    }
    std::vector<Picture> pictures(static_cast<std::size_t>(argc - 2));
    for (int i = 2; i < argc; ++i) {
        if (!read(argv[i], pictures[static_cast<std::size_t>(i - 2)])) {
            std::cerr << "make_icon: " << argv[i] << " is not a PNG picture of at most 256 x 256 pixels\n";
            return 1;
        }
    }
    // The header, then one directory entry per picture, then the pictures;
    // a side of 256 is written as 0.
    std::string icon;
    put(icon, 0, 2);
    put(icon, 1, 2);
    put(icon, static_cast<std::uint32_t>(pictures.size()), 2);
    auto offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (const Picture& p : pictures) {
        put(icon, p.width % 256, 1);
        put(icon, p.height % 256, 1);
        put(icon, 0, 2);   // no palette, reserved
        put(icon, 1, 2);   // planes
        put(icon, 32, 2);  // bits per pixel
        put(icon, static_cast<std::uint32_t>(p.bytes.size()), 4);
        put(icon, offset, 4);
        offset += static_cast<std::uint32_t>(p.bytes.size());
    }
    for (const Picture& p : pictures) icon += p.bytes;
    std::ofstream out(argv[1], std::ios::binary);
    out.write(icon.data(), static_cast<std::streamsize>(icon.size()));
    return out ? 0 : 1;
}
