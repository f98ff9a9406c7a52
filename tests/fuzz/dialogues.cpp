// Types the input at the main menu, of a new project or of one that has a study.

#include "fuzz/playground.h"

using namespace tavelind;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    seed_corpus(*argc, *argv, "new", "N" + typing_statements + typing_sorts + "4\n\n6\n2\nn\np\n\n*\n7\n\nx\n");
    seed_corpus(*argc, *argv, "wide", "N2\nT\n20\n-6\n13\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\na\nA\n1 2\n3\n");
    seed_corpus(*argc, *argv, "edit",
                "O1\n2\nnew\nquit\n2\nc\n3\ny\nid\ny\n0\n1 2\n-1\n\nq\nn\nd\n2\ny\ns\n1\n\nq\n\nx\n8\n\n");
    seed_corpus(*argc, *argv, "turn", "O3\n4\n\n\n\n5\nn\n1 2\n1-4,7-*\n2\n-12.5\n0\n\nn\n\n1\n3 4\n\n2 1\n7\ny\n50\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Playground& ground = playground();
    ground.folder.reset(data[0] % 2 == 0 ? Files{} : ground.files);
    ground.menu({data + 1, data + size});
    // Whatever was typed, what has been stored can be read again.
    if (RecordReader stored(read_file("q.dat")); !stored.at_end()) read_raw_data(stored);
    return 0;
}
