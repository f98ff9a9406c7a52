// Presses the input as keys in zenik. Bytes from 128 on are extended keys by scan code, and 255 closes the window.

#include "fuzz/playground.h"

using namespace tavelind;

namespace {

// Bytes below this are plain keys. Extended keys have Key values from 256 on, so one byte holds
// them after 128 is taken off.
constexpr int extended = 128;

// The inverse of the decoding in LLVMFuzzerTestOneInput: key 258 becomes byte 130, and 130 + 128
// is 258 again.
std::string as_input(const Keys& keys) {
    std::string bytes;
    for (const Key key : keys.presses) {
        bytes += static_cast<char>(static_cast<int>(key) - (is_plain(key) ? 0 : extended));
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    seed_corpus(*argc, *argv, "turn",
                as_input(Keys(Key::f4, "12+", Key::right, Key::insert, "3\r\x1B\r", Key::f8, "21\r")));
    seed_corpus(*argc, *argv, "flag",
                as_input(Keys(Key::f6, Key::f7, Key::down, "\r", Key::del, "y", Key::end, Key::f5, "1")));
    seed_corpus(*argc, *argv, "load",
                as_input(Keys(Key::f2, "big\rn2", Key::end, Key::f3, Key::down, "\r", Key::end, Key::f2, "nq.dat\ry")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Playground& ground = playground();
    ground.folder.reset(ground.files);
    // More sorts than a table shows at once, with one loading far outside the usual range. It is
    // written for each input because the reset has removed it; the "load" seed opens it by name.
    write_file("big.unr", matrix_file(2, std::vector<std::string>(60, "  0.50000 -99.00000")));
    Keys keys;
    for (const std::uint8_t byte : std::span(data, size)) {
        // 255 has to be tested first, or it would be decoded as extended key 383.
        keys.presses.push_back(byte == 255 ? Key::close_window
                                           : static_cast<Key>(byte < extended ? byte : byte + extended));
    }
    ground.zenik("q.rot", keys);
    return 0;
}
