#pragma once
// Application-wide variables of the module framework: the program's version
// and folders, the loaded application configuration, post, timetable and
// scenario, the server address, and the simulated clock. The module manager
// writes most of them; the main window, the log and the modules read them.
//
// Folders end with "/" when set; an empty folder means the working folder.

#include <cstdint>
#include <string>

#include "core/attributes.h"
#include "core/types.h"

// The settings file object; the module manager creates, owns and frees it.
class TIniFile;

// The program's version, a date "rrrr.mm.dd"; the main window puts its own.
extern std::string GAppVersion;
// The program's folder (read-only data such as the application configuration).
extern std::string GAppDir;
// GAppDir + GFolderApp + "/".
extern std::string GAppCfgDir;
// The data root under which the writable folders (log, saved states, settings)
// live; empty: the working folder.
extern std::string GDataDir;
// The application configuration archive is missing: its loading is skipped.
extern bool GNoAppConfig;
extern TOUArrayOfString GAppCfgLines;
extern TOUAttrArray GAppInfo;
extern std::string GAppCfgVer;
// Not owned here: the module manager sets it and frees the object.
extern TIniFile* GSettingsIni;
extern std::string GLogFileName;
extern std::string GLangName;
extern TOUArrayOfString GViewLines;
extern bool GSimInitialised;
extern bool GUpdateHalted;
extern std::string GServerIP;
extern int32_t GServerPort;
extern std::string GClientID;
extern std::string GPostFile;
extern TOUArrayOfString GPostLines;
extern TOUAttrArray GPostInfo;
extern std::string GPostVer;
extern std::string GPostID;
extern bool GPostWorkVersion;
extern std::string GTimetableFile;
extern std::string GScenarioFile;
extern TOUArrayOfString GTimetableLines;
extern TOUArrayOfString GScenarioLines;
extern TOUAttrArray GTimetableInfo;
extern TOUAttrArray GScenarioInfo;
// Simulated time in days from the Monday of the week in which the clock was
// set; the fraction is the time of day. Date and time: GSimDay + GSimTime.
extern double GSimTime;
// GSimTime of the previous step: the main window's step handler moves
// GSimTime here before it publishes the new time.
extern double GSimTimePrev;
// GSimTime when the clock was last set.
extern double GSimStartTime;
// Day number of that Monday.
extern int32_t GSimDay;
// Time factor of the simulation.
extern float GSimTempo;
// Sub-folders of the program's folder.
extern std::string GFolderApp;
extern std::string GFolderConfig;
extern std::string GFolderLang;
extern std::string GFolderPost;
extern std::string GFolderTimetable;

// ---- Work-version watermark ----

// The text drawn in the corner of every view of a post; empty: none.
extern std::string GWatermarkText;

// The warning shown on every view of a post that is still a work version.
inline constexpr const char* kWorkVersionWatermark = "Wersja robocza posterunku, nieprzeznaczona do publikacji";

// Sets the watermark to the work-version warning when it is still empty and
// the post archive's signature ends with "_rob" (exact case).
void SetWatermarkFromSignature(const std::string& Signature);
