// Puts the input in place of one project file, chosen by its first byte, and runs everything that reads that file.

#include "factoring/kelbrun.h"
#include "fuzz/playground.h"
#include "htmlexport/export_programs.h"

using namespace tavelind;

namespace {

// The order matters: the first byte of an input, modulo six, is an index here, and the seeds are
// numbered the same way.
const std::array<std::string, 6> names{"q.sta", "q.dat", "q.raw", "q.cor", "q.unr", "q.rot"};

void run_readers(Playground& ground, const std::string& name) {
    const std::vector<std::string> project{"q"};
    ScriptedConsole console("q\n");
    if (name != "q.raw") ground.menu("7\n");
    if (name == "q.sta" || name == "q.dat") run_folzine(console, ground.disk, project);
    if (name == "q.sta") ground.menu("1\n");
    if (name == "q.cor") run_kelbrun(console, ground.disk);
    // Emptied before routine 2 is called below, so that it starts without stored sorts and has the
    // raw file to turn to.
    if (name == "q.raw") write_file("q.dat", "");
    // Flags automatically, then makes and accepts a small turn, so a file that loads is also
    // written.
    if (name == "q.dat" || name == "q.rot") ground.zenik("q.rot", Keys(Key::f6, Key::f4, "12", Key::right, Key::enter));
    if (name == "q.dat") {
        ground.menu("3\n0\n");
        ground.menu("4\n");
    }
    if (name == "q.dat" || name == "q.raw") ground.menu("2\nq\n\nc\n1\n");
    if (name == "q.unr") {
        ground.menu("6\n\nn\np\n\n*\n7\n");
        ground.menu("5\nn\n1 2\n*\n2\n30\n");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The prefix byte is the file's own index, so a seed puts the unchanged file back in its
        // place.
        seed_corpus(*argc, *argv, names[k], static_cast<char>(k) + playground().files[names[k]]);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Playground& ground = playground();
    const std::string& name = names[data[0] % names.size()];
    // Earlier inputs have left results behind; the reset comes before the write, which would
    // otherwise be undone.
    ground.folder.reset(ground.files);
    write_file(name, {data + 1, data + size});
    run_readers(ground, name);
    return 0;
}
