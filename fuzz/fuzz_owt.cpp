// The timetable editor's ".owt" track lists: the posts and their track
// rows read, written and read again to the same, and every post's rows
// scaled for the track-occupancy diagram.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "editor/tod_pliki.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const TTODArrOfPost posty = RJWczytajTory(FuzzLines(Data, Size));
    const std::string zapis = RJZapiszTory(posty);
    const std::vector<uint8_t> bajty(zapis.begin(), zapis.end());
    const TTODArrOfPost posty2 = RJWczytajTory(FuzzLines(bajty.data(), bajty.size()));
    FUZZ_CHECK(RJZapiszTory(posty2) == zapis);
    for (const TTODPost& p : posty) {
        const TTODArrOfTrack skalowane = RJSkalujTory(p.Tracks);
        FUZZ_CHECK(skalowane.size() == p.Tracks.size());
        ToryZTekstu(ToryDoTekstu(p.Tracks));
    }
    FuzzResetLog();
    return 0;
}
