// A resource container read from memory: signature check, signature text,
// member list, member lookup and member reads. No reader may raise; a member
// read gives exactly bytes that are in the input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/resources.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    TMemoryStream in = FuzzStream(Data, Size);

    OUORSValidSig(in);
    const std::string sig = OUORSReadSig(in);
    FUZZ_CHECK(sig.size() <= Size);

    TOUArrayOfString names;
    const bool any = OUORSGetFileList(in, names);
    FUZZ_CHECK(any == !names.empty());

    // Every listed member, at most a few, then names that are not there.
    std::size_t tried = 0;
    for (const std::string& name : names) {
        if (++tried > 8) break;
        OUORSHasFile(in, name, true);
        TMemoryStream member;
        const uint8_t mark = 0x5A;
        member.WriteBuffer(&mark, 1);
        if (OUORSLoadBinFile(in, name, member)) {
            FUZZ_CHECK(member.Size() <= static_cast<int64_t>(Size));
            FUZZ_CHECK(member.Position() == member.Size());
        } else {
            // Target unchanged on failure.
            FUZZ_CHECK(member.Size() == 1 && member.Bytes()[0] == mark);
        }
    }
    for (const char* name : {"logo", "logo.bmp", "a.txt", ""}) {
        OUORSHasFile(in, name, true);
        TMemoryStream member;
        OUORSLoadBinFile(in, name, member);
    }

    FuzzResetLog();
    return 0;
}
