// A keyed list's saved-state record. The first byte sets up the list (fixed or
// dynamic, owning or not, how many objects it holds); the rest is the record.
// The reader may raise only the project's errors (a refused record or the
// stream's failure).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base_obj.h"
#include "core/state_stream.h"
#include "fuzz/fuzz_common.h"

namespace {

// An object whose record is a number and a text.
class TFuzzObj : public TORVABaseObj {
public:
    std::string ClassName() const override { return "TFuzzObj"; }
    void LoadState(TStream& Stream, int32_t) override
    {
        StreamReadInt(Stream, Number);
        StreamReadStr(Stream, Text);
    }
    int32_t Number = 0;
    std::string Text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    const uint8_t mode = Data[0];
    TMemoryStream in = FuzzStream(Data + 1, Size - 1);

    // Objects the list does not own are freed here, after the list.
    std::vector<std::unique_ptr<TFuzzObj>> kept;
    {
        TORVABaseListOfObj list;
        list.DynamicList = (mode & 1) != 0;
        list.FreeObjects = (mode & 2) != 0;
        const bool create = (mode & 4) != 0;
        const int32_t initial = (mode >> 3) & 7;
        for (int32_t i = 0; i < initial; ++i) {
            auto obj = std::make_unique<TFuzzObj>();
            obj->UName = "o" + std::to_string(i);
            if (list.FreeObjects) {
                list.Add(std::move(obj));
            } else {
                list.Add(obj.get());
                kept.push_back(std::move(obj));
            }
        }
        if (create) {
            list.OnObjCreateRequest = [&list, &kept](TORVABaseObj*) -> TORVABaseObj* {
                auto obj = std::make_unique<TFuzzObj>();
                if (list.FreeObjects) return obj.release();
                kept.push_back(std::move(obj));
                return kept.back().get();
            };
        }
        try {
            list.LoadState(in, 1);
            FUZZ_CHECK(list.Items().size() <= Size + 8);
        } catch (const EORVAError&) {
        }
        // The list is still usable.
        list.CountAssigned();
        list.GetIDs();
        for (TORVABaseObj* obj : list) FUZZ_CHECK(obj != nullptr);
    }
    FuzzResetLog();
    return 0;
}
