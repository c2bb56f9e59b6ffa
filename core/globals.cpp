/*
 * Gives the shared variables their storage and start values, and picks the watermark text from a
 * signature's ending. Strings may be constructed in any order relative to other source files, so
 * another file's static initialiser must not rely on them.
 */
#include "core/globals.h"

std::string GAppVersion = "2024.06.26";
std::string GAppDir;
std::string GAppCfgDir;
std::string GDataDir;
bool GNoAppConfig = false;
TOUArrayOfString GAppCfgLines;
TOUAttrArray GAppInfo;
std::string GAppCfgVer;
TIniFile* GSettingsIni = nullptr;
std::string GLogFileName = "log/log.txt";
std::string GLangName;
TOUArrayOfString GViewLines;
bool GSimInitialised = false;
bool GUpdateHalted = false;
std::string GServerIP;
int32_t GServerPort = 6014;
std::string GClientID;
std::string GPostFile;
TOUArrayOfString GPostLines;
TOUAttrArray GPostInfo;
std::string GPostVer;
std::string GPostID;
bool GPostWorkVersion = false;
std::string GTimetableFile;
std::string GScenarioFile;
TOUArrayOfString GTimetableLines;
TOUArrayOfString GScenarioLines;
TOUAttrArray GTimetableInfo;
TOUAttrArray GScenarioInfo;
double GSimTime = 0.0;
double GSimTimePrev = 0.0;
double GSimStartTime = 0.0;
int32_t GSimDay = 0;
float GSimTempo = 0.0f;
std::string GFolderApp = "app";
std::string GFolderConfig = "config";
std::string GFolderLang = "lang";
std::string GFolderPost = "post";
std::string GFolderTimetable = "roz";

std::string GWatermarkText;

void SetWatermarkFromSignature(const std::string& Signature) {
    static const std::string kSuffix = "_rob";
    // A text already set wins, so a later signature can neither replace nor remove it.
    if (!GWatermarkText.empty()) return;
    // The length test must come first: for a shorter signature the subtraction would wrap round
    // and compare would throw.
    if (Signature.size() >= kSuffix.size() &&
        Signature.compare(Signature.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
        GWatermarkText = kWorkVersionWatermark;
    }
}
